// The shipped level content passes the checker, and deliberately broken copies of its files fail
// it with a line naming the game, the gate and what is wrong.
#include <gtest/gtest.h>
#include <rapidjson/document.h>
#include <rapidjson/pointer.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "tests/kit/Files.h"
#include "tests/kit/TempDir.h"
#include "tools/checklevels/ContentFiles.h"
#include "tools/checklevels/GameChecks.h"
#include "tools/checklevels/Violations.h"

namespace fs = std::filesystem;
using namespace levelcheck;

namespace {

using mgtest::readFile;

// The content root comes from MG_RESOURCES; unset or empty, it is "Resources" relative to the
// working directory.
std::string shippedRoot() {
    const char* env = std::getenv("MG_RESOURCES");
    return env && *env ? env : "Resources";
}

std::string allLines(const Violations& v) {
    std::string s;
    for (const std::string& line : v.lines()) s += line + "\n";
    return s;
}

// The old content is dropped first, so a shorter text leaves no tail of the former file behind.
void writeFile(const fs::path& p, const std::string& text) {
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out << text;
}

// A copy of the shipped level files (no images) in a folder of its own.
class BrokenCopy {
public:
    // The copy is flat: copy_file throws on a subfolder, so base/ may hold only files. A missing
    // base/ throws as well and fails the test.
    BrokenCopy() {
        m_root = m_dir.path();
        fs::create_directories(m_root / "base");
        for (const fs::directory_entry& e : fs::directory_iterator(fs::path(shippedRoot()) / "base"))
            fs::copy_file(e.path(), m_root / "base" / e.path().filename());
    }
    std::string root() const { return m_root.string(); }

    // Copies an image folder of the shipped content, so its art is checked too.
    void copyImages(const std::string& folder) {
        // Call it once per folder, since copy_file throws when the target exists, and before
        // removing an image from the copy.
        fs::create_directories(m_root / folder);
        for (const fs::directory_entry& e : fs::directory_iterator(fs::path(shippedRoot()) / folder))
            fs::copy_file(e.path(), m_root / folder / e.path().filename());
    }
    fs::path file(const std::string& name) const { return m_root / "base" / name; }

    // Edits the parsed JSON of base/<name> and writes it back.
    void edit(const std::string& name, const std::function<void(rapidjson::Document&)>& change) {
        rapidjson::Document doc;
        doc.Parse(readFile(file(name)).c_str());
        // A failed ASSERT returns from edit() alone: the file stays as it was and the calling test
        // goes on, already marked as failed.
        ASSERT_FALSE(doc.HasParseError()) << name;
        change(doc);
        rapidjson::StringBuffer buffer;
        rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
        doc.Accept(writer);
        // The whole file is written anew from the parsed tree, so its layout changes but the
        // values not touched by `change` stay.
        writeFile(file(name), buffer.GetString());
    }

private:
    mgtest::TempDir m_dir;
    fs::path m_root;
};

// Set() creates what the pointer does not find, so a misspelt key adds a member instead of failing
// here. Array indices count from 0 and gates from 1: /map_data/6 is gate 7.
void setString(rapidjson::Document& doc, const char* pointer, const char* value) {
    rapidjson::Pointer(pointer).Set(doc, value);
}

void setInt(rapidjson::Document& doc, const char* pointer, int value) { rapidjson::Pointer(pointer).Set(doc, value); }

}  // namespace

TEST(ShippedContent, EveryGateOfEveryGamePasses) {
    ContentFiles files(shippedRoot());
    Violations violations;
    // All games report into one list before the check, so a failure shows every fault at once.
    for (int game = 1; game <= kGames; ++game) checkGame(game, files, violations);
    EXPECT_TRUE(violations.empty()) << allLines(violations);
}

struct BrokenCase {
    const char* name;
    int game;
    // Gets a fresh copy of the shipped files and puts the one fault into it.
    std::function<void(BrokenCopy&)> breakIt;
    const char* expected;  // part of one reported line
};

// Each case makes one fault in an otherwise shipped set and looks for the line it should cause.
// Expected texts are often cut short, so they pin the game, the gate and the reason but not the
// rest of the wording. "(all gates)" stands where a file serves the whole game.
TEST(BrokenContent, EachFaultIsReportedWithGameGateAndReason) {
    const BrokenCase cases[] = {
        {"game 1 task asks for a combined mission it cannot draw", 1,
         [](BrokenCopy& c) {
             // Index 2 is gate 3 and map_3_2 its task 2, the numbers the expected line carries.
             // Both flags are set because the fault is in their combination.
             c.edit("game1.json", [](rapidjson::Document& d) {
                 setInt(d, "/map_data/2/map_3_2/mission/blank_green", 1);
                 setInt(d, "/map_data/2/map_3_2/mission/unit_green_round", 1);
             });
         },
         "game 1 gate 3: task 2: unit_green_round draws 1..m-1 blocks"},
        {"game 1 task with three unit counts", 1,
         [](BrokenCopy& c) {
             // The expected text ends after "reader: ", so the reader may word its own complaint
             // freely.
             c.edit("game1.json", [](rapidjson::Document& d) { setString(d, "/map_data/4/map_5_1/units", "2,1,0"); });
         },
         "game 1 gate 5: reader: "},
        {"game 2 spin list shorter than speed list", 2,
         [](BrokenCopy& c) {
             c.edit("game2_1.json",
                    [](rapidjson::Document& d) { setString(d, "/map_data/0/map_information/spin", "90"); });
         },
         "game 2 gate 1: reader: game 2 level 1: map 1: \"spin\" is shorter than \"speed\""},
        {"game 3 pass mark above the card count", 3,
         [](BrokenCopy& c) {
             // The task there is 15, as the folder test below shows, so a target of 99 is out of
             // reach.
             c.edit("game3.json", [](rapidjson::Document& d) { setInt(d, "/map_data/6/target", 99); });
         },
         "game 3 gate 7: target 99 is above task"},
        {"game 3 colour file with one colour", 3,
         [](BrokenCopy& c) {
             // The whole file is replaced, because a list with one colour is easier to write than
             // to cut down.
             writeFile(c.file("game3_1.json"), R"({"unit":{"color_black":"0,0,0,黑色,color_black.png"}})");
         },
         "game 3 (all gates): base/game3_1.json yields 1 colours"},
        {"game 4 class 2 with seven colours", 4,
         [](BrokenCopy& c) {
             c.edit("game4.json", [](rapidjson::Document& d) { setInt(d, "/stage_data/12/stage_color", 7); });
         },
         "game 4 gate 13: question 1: class 2 recolours with an unused colour"},
        {"game 4 class 1 with a single colour and three options", 4,
         [](BrokenCopy& c) {
             c.edit("game4.json", [](rapidjson::Document& d) { setInt(d, "/stage_data/9/stage_color", 1); });
         },
         "game 4 gate 10: question 1: a class 1 question with"},
        {"game 5 map that no slides can solve", 5,
         [](BrokenCopy& c) {
             // All four lines are replaced, so nothing of the shipped board is left to offer a
             // solution. The checker's search stops at 30 slides, hence the wording of the
             // expected line.
             c.edit("game5_1.json", [](rapidjson::Document& d) {
                 setString(d, "/map_data/0/map_information/line1", "a2,null,a4,b");
                 setString(d, "/map_data/0/map_information/line2", "b,l1,b,b");
                 setString(d, "/map_data/0/map_information/line3", "b,b,b,b");
                 setString(d, "/map_data/0/map_information/line4", "b,b,b,b");
             });
         },
         "game 5 (all gates): map 1 of game5_1.json has no sequence of at most 30 slides"},
        {"game 5 map list repeating a map inside a window", 5,
         [](BrokenCopy& c) {
             // Entry 101 now equals entry 100. With four maps to a window, the first window to
             // hold both is 98..101, so the expected line starts at 98.
             c.edit("game5.json", [](rapidjson::Document& d) { d["map_row"][101].SetInt(d["map_row"][100].GetInt()); });
         },
         "game 5 (all gates): map_row entries 98.."},
        {"game 5 tile without its lit image", 5,
         [](BrokenCopy& c) {
             // The images are copied first: art is checked only when the folder is there, and then
             // c2_1.png is the one picture missing.
             c.copyImages("game5");
             fs::remove(c.root() + "/game5/c2_1.png");
         },
         "game 5 (all gates): tile code \"c2\" has no image game5/c2_1.png"},
        {"game 3 colour naming a picture that is not there", 3,
         [](BrokenCopy& c) {
             c.copyImages("game3");
             fs::remove(c.root() + "/game3/color_green.png");
         },
         "game 3 (all gates): colour \"绿色\" names the picture game3/color_green.png"},
        {"game 6 more bombs than free blocks", 6,
         [](BrokenCopy& c) {
             // 15 bombs and a path of 4 need 19 blocks, and the board has 16.
             c.edit("game6_1.json", [](rapidjson::Document& d) { setInt(d, "/map_data/gate_1/bomb", 15); });
         },
         "game 6 gate 1: task 1: 15 bombs and a path of up to 4 blocks do not fit 16 blocks"},
        {"game 6 board wider than the screen", 6,
         [](BrokenCopy& c) {
             // One above the largest size allowed, so the upper limit itself is tested.
             c.edit("game6_1.json", [](rapidjson::Document& d) { setInt(d, "/map_data/gate_1/size", 8); });
         },
         "game 6 gate 1: task 1: board size 8 is outside 2..7"},
        {"game 7 more symbols than board places", 7,
         [](BrokenCopy& c) {
             c.edit("game7.json",
                    [](rapidjson::Document& d) { setInt(d, "/map_data/29/map_information/units_number", 60); });
         },
         "game 7 gate 30: units_number 60 exceeds the 54 board places"},
        {"game 7 split that can leave a lone symbol", 7,
         [](BrokenCopy& c) {
             // Both values are set because the fault is in how they relate: 8 symbols over 4 kinds
             // average 2, so if one kind takes 3, another can be left with 1.
             c.edit("game7.json", [](rapidjson::Document& d) {
                 setInt(d, "/map_data/3/map_information/units_kind", 4);
                 setInt(d, "/map_data/3/map_information/units_number", 8);
             });
         },
         "game 7 gate 4: units_number 8 over 4 kinds can leave a kind with 1 copies"},
        {"game 8 empty vowel list", 8,
         [](BrokenCopy& c) { c.edit("game8_1.json", [](rapidjson::Document& d) { setString(d, "/vowel", ""); }); },
         "game 8 (all gates): base/game8_1.json: symbol list \"vowel\""},
        {"game 9 map whose play board equals the target", 9,
         [](BrokenCopy& c) {
             // The target map is 2 as well, so only 0 and 1 are allowed; 2 is the first value out
             // of range.
             c.edit("game9_1.json",
                    [](rapidjson::Document& d) { setInt(d, "/map_data/0/map_information/bace_map", 2); });
         },
         "game 9 gate 1: map 1: bace_map 2 is not in 0..target_map-1 (target_map 2)"},
        {"game 10 one speed value", 10,
         [](BrokenCopy& c) {
             c.edit("game10.json", [](rapidjson::Document& d) { setString(d, "/map_data/11/speed", "0.5"); });
         },
         "game 10 gate 12: speed lists 1 values (needs 2: start and end)"},
        {"malformed file", 7,
         [](BrokenCopy& c) {
             // Half the text never closes its outer object, so it cannot parse. It is cut as text,
             // since edit() would write well-formed JSON again.
             std::string text = readFile(c.file("game7.json"));
             writeFile(c.file("game7.json"), text.substr(0, text.size() / 2));
         },
         "game 7 (all gates): base/game7.json is not valid JSON"},
        {"missing file", 6, [](BrokenCopy& c) { fs::remove(c.file("game6_1.json")); },
         "game 6 (all gates): base/game6_1.json is missing"},
    };

    for (const BrokenCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A new copy for each case keeps the faults from piling up. ContentFiles is made after the
        // break, so it cannot have read the unbroken files.
        BrokenCopy copy;
        c.breakIt(copy);
        ContentFiles files(copy.root());
        Violations violations;
        checkGame(c.game, files, violations);
        // One matching line is enough; a fault may set off further reports, which are allowed here
        // but not in the folder test below.
        bool found = false;
        for (const std::string& line : violations.lines())
            if (line.find(c.expected) != std::string::npos) found = true;
        EXPECT_TRUE(found) << "expected a line with \"" << c.expected << "\", got:\n" << allLines(violations);
    }
}

// A folder of changed files is checked the way the player reads it: laid over the built-in
// content, so the report names the changed file's fault and nothing the folder leaves out.
// A file that is not JSON at all is said once, not again for every gate.
TEST(BrokenContent, AFolderIsReadAsThePlayerLaysItOverTheBuiltInOne) {
    // This copy is only where the two files are broken; the overlay then receives those two and
    // nothing else.
    BrokenCopy copy;
    copy.edit("game3.json", [](rapidjson::Document& d) { setInt(d, "/map_data/6/target", 99); });
    std::string malformed = readFile(copy.file("game7.json"));
    writeFile(copy.file("game7.json"), malformed.substr(0, malformed.size() / 2));

    mgtest::TempDir overlay;
    fs::create_directories(fs::path(overlay.path()) / "base");
    for (const char* name : {"game3.json", "game7.json"})
        fs::copy_file(copy.file(name), fs::path(overlay.path()) / "base" / name);

    const struct {
        const char* name;
        int game;
        std::vector<std::string> lines;  // every line reported
    } cases[] = {
        {"a changed target", 3, {"game 3 gate 7: target 99 is above task 15"}},
        {"a file cut in half", 7, {"game 7 (all gates): base/game7.json is not valid JSON"}},
    };
    // The overlay is listed first and its files win; what it lacks, such as game3_1.json, comes
    // from the shipped root. Were the order turned round, the shipped files would hide both
    // faults.
    ContentFiles files(std::vector<std::string>{overlay.path(), shippedRoot()});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Violations violations;
        checkGame(c.game, files, violations);
        const std::vector<std::string> lines = violations.lines();
        // The exact count shows that nothing is reported for files the folder leaves out, and that
        // the halved file is named once. It has to be an ASSERT, because the loop below indexes
        // c.lines by the number of reported lines.
        ASSERT_EQ(lines.size(), c.lines.size()) << allLines(violations);
        // rfind at position 0 finds a match only at the start, so each line must begin with the
        // expected text but may go on after it.
        for (size_t i = 0; i < lines.size(); ++i) EXPECT_EQ(lines[i].rfind(c.lines[i], 0), 0u) << allLines(violations);
    }
}
