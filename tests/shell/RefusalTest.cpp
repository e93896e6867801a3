// A gate whose record its game cannot play is refused on its ready panel: the message shows, the
// start button starts nothing, the host hears nothing. Each row writes its game's level files
// into a content folder of the test's own; a row without a message is a record that plays.
#include <gtest/gtest.h>

#include <string>

#include "tests/kit/GameHarness.h"
#include "tests/kit/TestContent.h"

namespace {

// Runs one parameterised test over a table of level files, most of them broken in one respect. For
// each row the test writes the files into its own content folder, starts the game, opens gate 1
// and taps the start button. The row's message decides what is expected: with a message the panel
// stays and shows it, with null the level's layer appears. GameFiles links a row to its paths and
// layer type through the game number. The files must be written before the game starts.
struct RefusalCase {
    int game;
    const char* name;
    const char* first;    // the game's level file (see kFiles)
    const char* second;   // its second file (null: the game has one)
    const char* message;  // null: the record can be played and the level starts
};

// Per game: the layer's type in the dump, the two files a row fills, and a file every row shares.
struct GameFiles {
    int game;
    const char* layer;
    const char* first;
    const char* second;
    // Null when the game needs no further file, and then sharedText is not read either.
    const char* sharedPath;
    const char* sharedText;
};

// Game 3.
const char* const kSevenColours =
    R"({"unit":{"color_black":"51,51,51,黑色,color_black.png","color_red":"226,54,54,红色,color_red.png",)"
    R"("color_yellow":"240,190,0,黄色,color_yellow.png","color_green":"46,160,67,绿色,color_green.png",)"
    R"("color_blue":"40,100,220,蓝色,color_blue.png","color_purple":"142,68,173,紫色,color_purple.png",)"
    R"("color_brown":"140,86,40,棕色,color_brown.png"}})";

// Game 4.
const char* const kCatalogue =
    R"({"question_data_class1":[{"question_id":1,"question_information":{"units":3,"options":3}}],)"
    R"("question_data_class2":[{"question_id":2,"question_information":{"units":4,"options":2}}],)"
    R"("question_data_class3":[{"question_id":3,"question_information":{"units":4,"options":2}}]})";

// Game 5.
// Maps 1..4 of the list; every window of gate 1 takes all four.
const char* const kRow = R"({"map_row": [1, 2, 3, 4]})";

// Builds one map entry as a JSON object by joining string literals, so line1 has to be a literal;
// its commas are inside quotes and don't split the macro's arguments. Only the first line varies,
// the other three are the same in every map. G5_MAP(2, "a2,null,a4,b") gives mapnumber 2 with that
// text as line1.
#define G5_MAP(n, line1)                                            \
    "{\"mapnumber\":" #n ",\"map_information\":{\"line1\":\"" line1 \
    "\",\"line2\":\"b,l2,b,b\",\"line3\":\"b,b,b,b\",\"line4\":\"b,b,b,b\"}}"

// Supplies all four numbers that kRow lists; the ThreeMapsFound case leaves out number 4 and is
// refused.
const char* const kGoodMaps = "{\"map_data\":[" G5_MAP(1, "a2,null,a4,b") "," G5_MAP(2, "a2,null,a4,b") "," G5_MAP(
    3, "a2,null,a4,b") "," G5_MAP(4, "a2,null,a4,b") "]}";
// The key carries the gate number: stage1 serves gate 1, and the NoClock case offers only stage2.
const char* const kTime = R"({"map_data": {"stage1": "60"}})";

// Game 8.
const char* const kSymbols = R"({"odd":"1,3,5,7,9","double":"2,4,6,8","vowel":"A,E,I,O,U","consonant":"B,C,D"})";
// Time is positive and target 6 is within task 10, so a row using this entry can be refused only
// for its symbols.
const char* const kGateOne = R"({"map_data":[{"mapnumber":1,"maptype":3,"time":30,"task":10,"target":6}]})";

// Game 9.
const char* const kMaps =
    R"({"map_data":[{"mapnumber":1,"map_information":{"size":"3,3","units_size":"1,2","bace_map":1,)"
    R"("target_map":2,"units_number":4}},)"
    R"({"mapnumber":2,"map_information":{"size":"3,3","units_size":"1,2","bace_map":2,"target_map":2,)"
    R"("units_number":4}}]})";

// Needs a row for each game that occurs in kCases. Paths are relative to the content folder, and
// the order is free because rows are found by game number.
const GameFiles kFiles[] = {
    {3, "G3_ColorMixture", "base/game3.json", "base/game3_1.json", nullptr, nullptr},
    {4, "G4_StackDisk", "base/game4.json", "base/game4_question.json", nullptr, nullptr},
    {5, "G5_Plumber", "base/game5_1.json", "base/game5_2.json", "base/game5.json", kRow},
    {7, "G7_SymbolRec", "base/game7.json", nullptr, nullptr, nullptr},
    {8, "G8_NumberLetter", "base/game8.json", "base/game8_1.json", nullptr, nullptr},
    {9, "G9_BlockCrash", "base/game9.json", "base/game9_1.json", nullptr, nullptr},
};

const GameFiles& filesOf(int game) {
    for (const GameFiles& f : kFiles) {
        if (f.game == game) return f;
    }
    // A reference has to be returned even for an unknown game, so this yields the row of game 3;
    // the test compares the game numbers before using it.
    return kFiles[0];
}

// A refused row keeps its other values playable, so the message can be traced to one cause.
// Missing entries use id 2 while gate 1 is opened. In OneEndPipe map 2 has l2 where the good maps
// have a4. Game 7 asks for 60 symbols on 54 cells. In MapThatNeverCopies the stage lists maps 1
// and 2: map 1 goes from 1 to 2, but map 2 has 2 for both bace_map and target_map, hence the
// message about the second map.
const RefusalCase kCases[] = {
    {3, "NoLevelEntry", R"({"map_data":[{"mapnumber":2,"maptype":1,"time":30,"task":10,"target":6}]})", kSevenColours,
     "本关数据缺失，无法开始"},
    {3, "OneColour", R"({"map_data":[{"mapnumber":1,"maptype":1,"time":30,"task":10,"target":6}]})",
     R"({"unit":{"color_black":"51,51,51,黑色,color_black.png","color_red":"226,54"}})", "颜色数据不足，无法开始"},
    {3, "TargetAboveTask", R"({"map_data":[{"mapnumber":1,"maptype":1,"time":30,"task":5,"target":6}]})", kSevenColours,
     "本关目标超过题目数量，无法开始"},
    {4, "NoLevelEntry",
     R"({"stage_data":[{"stage_id":2,"stage_class":1,"questions_index":"1","stage_time":60,"question_number":1,)"
     R"("stage_aim":1,"stage_color":3}]})",
     kCatalogue, "本关数据缺失，无法开始"},
    {4, "OneColourForThreeOptions",
     R"({"stage_data":[{"stage_id":1,"stage_class":1,"questions_index":"1,1","stage_time":60,"question_number":2,)"
     R"("stage_aim":1,"stage_color":1}]})",
     kCatalogue, "第1题无法生成，无法开始"},
    {4, "ClassTwoWithEveryColour",
     R"({"stage_data":[{"stage_id":1,"stage_class":2,"questions_index":"1","stage_time":60,"question_number":1,)"
     R"("stage_aim":1,"stage_color":7}]})",
     kCatalogue, "第1题无法生成，无法开始"},
    {4, "AimAboveQuestions",
     R"({"stage_data":[{"stage_id":1,"stage_class":3,"questions_index":"1","stage_time":60,"question_number":1,)"
     R"("stage_aim":2,"stage_color":3}]})",
     kCatalogue, "本关目标超过题目数量，无法开始"},
    {5, "FourGoodMapsAndAClockPlay", kGoodMaps, kTime, nullptr},
    {5, "ThreeMapsFound",
     "{\"map_data\":[" G5_MAP(1, "a2,null,a4,b") "," G5_MAP(2, "a2,null,a4,b") "," G5_MAP(3, "a2,null,a4,b") "]}",
     kTime, "本关数据缺失，无法开始"},
    {5, "OneEndPipe",
     "{\"map_data\":[" G5_MAP(1, "a2,null,a4,b") "," G5_MAP(2, "a2,null,l2,b") "," G5_MAP(3, "a2,null,a4,b") "," G5_MAP(
         4, "a2,null,a4,b") "]}",
     kTime, "本关缺少目标管道，无法开始"},
    {5, "UnknownTile",
     "{\"map_data\":[" G5_MAP(1, "a2,null,a4,x7") "," G5_MAP(2, "a2,null,a4,b") "," G5_MAP(
         3, "a2,null,a4,b") "," G5_MAP(4, "a2,null,a4,b") "]}",
     kTime, "本关管道数据有误，无法开始"},
    {5, "NoClock", kGoodMaps, R"({"map_data": {"stage2": "60"}})", "本关时间设置有误，无法开始"},
    {7, "MoreSymbolsThanCells",
     R"({"map_data":[{"mapnumber":1,"map_information":{"time":60,"task":8,"aim":5,)"
     R"("units_kind":3,"units_number":60,"map_type":2}}]})",
     nullptr, "本关符号数量60超过棋盘的54个位置，无法开始"},
    {8, "NoLevelEntry", R"({"map_data":[{"mapnumber":2,"maptype":1,"time":30,"task":10,"target":6}]})", kSymbols,
     "本关数据缺失，无法开始"},
    {8, "NoVowels", kGateOne, R"({"odd":"1,3","double":"2,4","vowel":"","consonant":"B,C"})",
     "数字或字母数据不足，无法开始"},
    {8, "NoSymbolFile", kGateOne, "not json", "数字或字母数据不足，无法开始"},
    {8, "TargetAboveTask", R"({"map_data":[{"mapnumber":1,"maptype":1,"time":30,"task":5,"target":6}]})", kSymbols,
     "本关目标超过题目数量，无法开始"},
    {8, "NoTime", R"({"map_data":[{"mapnumber":1,"maptype":2,"time":0,"task":5,"target":3}]})", kSymbols,
     "本关时间设置有误，无法开始"},
    {9, "NoStageEntry",
     R"({"stage_data":[{"stage_id":2,"stage_time":60,"stage_taget":1,"stage_task":1,)"
     R"("stage_information":"1"}]})",
     kMaps, "本关数据缺失，无法开始"},
    {9, "PassAboveTask",
     R"({"stage_data":[{"stage_id":1,"stage_time":60,"stage_taget":3,"stage_task":2,)"
     R"("stage_information":"1,1"}]})",
     kMaps, "本关目标与任务数量不符，无法开始"},
    {9, "MapThatNeverCopies",
     R"({"stage_data":[{"stage_id":1,"stage_time":60,"stage_taget":1,"stage_task":2,)"
     R"("stage_information":"1,2"}]})",
     kMaps, "第2张地图步数设置有误，无法开始"},
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// RefusalCase. Without it a failing case would be printed as raw bytes.
void PrintTo(const RefusalCase& c, std::ostream* out) { *out << "game " << c.game << " " << c.name; }

// The harness already brings in the test base class, so only the parameter interface is added to
// it.
class Refusal : public mgtest::GameHarness, public ::testing::WithParamInterface<RefusalCase> {
protected:
    // Before the harness starts a game; put back after it has stopped (members go after TearDown).
    mgtest::TestContent m_content;
};

}  // namespace

TEST_P(Refusal, PanelShowsWhyAndStartsNothing) {
    const RefusalCase& c = GetParam();
    const GameFiles& files = filesOf(c.game);
    // Catches the fallback row of filesOf, which would otherwise write the case into another
    // game's files.
    ASSERT_EQ(files.game, c.game) << "no files row for the game";
    ASSERT_TRUE(m_content.valid()) << m_content.why();
    ASSERT_TRUE(m_content.write(files.first, c.first));
    // Game 7 has a single level file.
    if (files.second) {
        ASSERT_TRUE(m_content.write(files.second, c.second));
    }
    if (files.sharedPath) {
        ASSERT_TRUE(m_content.write(files.sharedPath, files.sharedText));
    }
    ASSERT_TRUE(start(c.game, mgtest::progressText({2})));
    ASSERT_TRUE(openGate(1));
    // Checked before the tap as well: the reason has to be there as soon as the panel opens, not
    // only after a refused start.
    if (c.message) {
        EXPECT_TRUE(hasText(c.message)) << dumpText();
    }
    // The button must be found and tapped even on a refusing panel; otherwise a level that doesn't
    // start would prove nothing.
    ASSERT_TRUE(tapText("开   始"));
    // Both outcomes get the same time, so that a level that starts late is not mistaken for a
    // refusal.
    wait(4.f);
    bool started = false;
    for (const engine::DumpNode& n : dump()) started = started || n.type == files.layer;
    // An equality covers both kinds of row: FourGoodMapsAndAClockPlay has a null message and must
    // start G5_Plumber, while NoClock has one and must not.
    EXPECT_EQ(started, c.message == nullptr) << "a level starts exactly when the record can be played";
    EXPECT_EQ(panelShown(), c.message != nullptr) << "the panel stays exactly when it refuses";
    if (c.message) {
        EXPECT_TRUE(hasText(c.message)) << "the reason stays on the panel";
    }
    // Holds for the playable row too: starting a level sends no request by itself during the wait.
    EXPECT_TRUE(host().requests().empty());
}

INSTANTIATE_TEST_SUITE_P(Gate, Refusal, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<RefusalCase>& info) {
                             // Test names must be unique within the suite, and NoLevelEntry occurs
                             // for games 3, 4 and 8; the prefix turns them into game3_NoLevelEntry
                             // and so on. Names may hold only letters, digits and underscores,
                             // which also binds the name field of each case.
                             return "game" + std::to_string(info.param.game) + "_" + info.param.name;
                         });
