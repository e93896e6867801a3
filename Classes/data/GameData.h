#pragma once

// Level records of the ten games. Each is a plain record, shared by the record store (one slot
// per game, RecordStore) and the game layer given it, which reads it and never changes it; a record
// owns what its lists point to and frees it in its destructor. Records are not copyable (they own
// raw pointers).
//
// A record the readers could not fill (missing level, malformed file) is left empty or zero;
// everything a reader did append is complete enough to be indexed as the play code expects
// (see the comment on each list).

#include <array>
#include <string>
#include <vector>

// Game 1, memory blocks.
class G1_Data {
public:
    // Block faces; 0..5 are also the mission kinds.
    enum BlockColor : int {
        Green = 0,
        Blue = 1,
        Circle = 2,
        Triangle = 3,
        GreenCircle = 4,
        GreenTriangle = 5,
        Normal = 6,
    };

    // One task.
    struct _data {
        int size[2] = {0, 0};                 // columns, rows
        std::vector<int> units;               // green, blue, circle, triangle counts (always at least four)
        int mission[6] = {0, 0, 0, 0, 0, 0};  // by BlockColor 0..5
    };

    G1_Data() = default;
    ~G1_Data();
    G1_Data(const G1_Data&) = delete;
    G1_Data& operator=(const G1_Data&) = delete;

    std::string map_name;
    int goat = 0;
    std::vector<_data*> listStep;  // tasks in file order; owned
};

// Game 2, rolling balls.
class G2_Data {
public:
    struct _data {
        int first_units = 0;
        int first_describe = 0;
        int second_units = 0;
        int second_describe = 0;
        std::vector<float> speed;  // never empty
        std::vector<float> spin;   // at least as long as speed
    };

    G2_Data() = default;
    ~G2_Data();
    G2_Data(const G2_Data&) = delete;
    G2_Data& operator=(const G2_Data&) = delete;

    std::vector<_data*> listStep;  // tasks in map-file order; owned
};

// Game 3, colour words.
class G3_Data {
public:
    // One colour of the colour table.
    struct _data {
        int r = 0;
        int g = 0;
        int b = 0;
        std::string name;   // the colour word
        std::string image;  // picture file name, relative to "game3/"
    };

    G3_Data() = default;
    ~G3_Data();
    G3_Data(const G3_Data&) = delete;
    G3_Data& operator=(const G3_Data&) = delete;

    std::vector<_data*> units;  // colour table in colour-file order; owned
    int mapnumber = 0;
    int maptype = 0;
    int time = 0;
    int task = 0;
    int target = 0;
    int colorkind = 0;
};

// Game 4, stacked disks.
class G4_Data {
public:
    // One catalogue entry.
    struct _question {
        int question_id = 0;
        int units = 0;
        int options = 0;
    };

    G4_Data() = default;
    ~G4_Data();
    G4_Data(const G4_Data&) = delete;
    G4_Data& operator=(const G4_Data&) = delete;

    int stage_id = 0;
    int stage_class = 0;
    // 1-based positions into `questions`; when the level loaded, every entry names an existing
    // position and there are at least `question_number` of them.
    std::vector<int> questions_index;
    int stage_time = 0;
    int question_number = 0;
    int stage_aim = 0;
    int stage_color = 0;
    std::vector<_question*> questions;  // catalogue of the level's class, file order; owned
};

// Game 5, pipes.
class G5_Data {
public:
    // One cell of a board (made by DataParse::getGame5Direction).
    struct _data {
        bool movable = true;
        std::string code;
        int dirA = 0;  // 0 none, 1 up, 2 right, 3 down, 4 left
        int dirB = 0;
    };
    using Row = std::vector<_data*>;
    using Map = std::vector<Row>;

    G5_Data() = default;
    ~G5_Data();
    G5_Data(const G5_Data&) = delete;
    G5_Data& operator=(const G5_Data&) = delete;

    int timeLimit = 0;
    // The four boards; when the level loaded, each has at least four rows of at least four cells.
    std::array<Map, 4> maps;  // cells owned
    int mapnumber = 0;
};

// Game 6, avoid the bombs.
class G6_Data {
public:
    enum BlockType : int {
        Empty = 0,
        Bomb = 1,
        Path = 2,
    };

    struct _data {
        int size = 0;  // n: an n x n board
        int bomb = 0;
        int d_max = 0;  // wanted path length in blocks
    };

    G6_Data() = default;
    ~G6_Data();
    G6_Data(const G6_Data&) = delete;
    G6_Data& operator=(const G6_Data&) = delete;

    int stage = 0;
    std::vector<_data*> listStep;  // tasks in the level's map-list order; owned
    int task = 0;
    int target = 0;
};

// Game 7, symbol recognition.
class G7_Data {
public:
    int mapnumber = 0;
    int time = 0;
    int task = 0;
    int aim = 0;
    int units_kind = 0;
    int units_number = 0;
    int map_type = 0;
};

// Game 8, numbers and letters.
class G8_Data {
public:
    std::vector<std::string> odds;
    std::vector<std::string> evens;
    std::vector<std::string> vowels;
    std::vector<std::string> consonants;
    int mapnumber = 0;
    int maptype = 0;
    int time = 0;
    int task = 0;
    int target = 0;
};

// Game 9, block elimination.
class G9_Data {
public:
    // One map.
    struct _data {
        int cols = 0;
        int rows = 0;
        int units_number = 0;
        int bace_map = 0;
        int target_map = 0;
        std::vector<int> units_size;  // only its length is used
    };

    G9_Data() = default;
    ~G9_Data();
    G9_Data(const G9_Data&) = delete;
    G9_Data& operator=(const G9_Data&) = delete;

    int time = 0;
    int target = 0;
    int task = 0;
    std::vector<_data*> maps;  // play order; may be shorter than `task`; owned
};

// Game 10, number blocks.
class G10_Data {
public:
    int mapnumber = 0;
    int task = 0;
    int target = 0;
    float speedStart = 0.f;  // seconds per row at the start
    float speedEnd = 0.f;    // seconds per row after 200 blocks
    int maptype = 0;
};
