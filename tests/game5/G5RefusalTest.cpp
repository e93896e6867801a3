// A gate whose record game 5 cannot play is refused on its ready panel: the message shows, the
// start button starts nothing.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "tests/kit/GameHarness.h"
#include "tests/kit/TempDir.h"

namespace fs = std::filesystem;

namespace {

// A null message marks the record as playable. The test derives both outcomes from it: with null
// the level must start and the panel must go, otherwise the text must show and the panel must
// stay.
struct RefusalCase {
    const char* name;
    const char* maps;   // base/game5_1.json
    const char* times;  // base/game5_2.json
    const char* message;
};

// Maps 1..4 of the list; every window of gate 1 takes all four.
const char* const kRow = R"({"map_row": [1, 2, 3, 4]})";

// #n turns the map number into text and adjacent literals are joined, so line1 has to be a string
// literal; its commas sit inside the quotes and do not split the macro's arguments. With
// "a2,null,a4,b" on top, the l2 in line2 lies straight below the gap.
#define G5_MAP(n, line1) \
    "{\"mapnumber\":" #n ",\"map_information\":{\"line1\":\"" line1 "\",\"line2\":\"b,l2,b,b\",\"line3\":\"b,b,b,b\",\"line4\":\"b,b,b,b\"}}"

const char* const kGoodMaps = "{\"map_data\":[" G5_MAP(1, "a2,null,a4,b") "," G5_MAP(2, "a2,null,a4,b") "," G5_MAP(
    3, "a2,null,a4,b") "," G5_MAP(4, "a2,null,a4,b") "]}";
const char* const kTime = R"({"map_data": {"stage1": "60"}})";

// Each refused case spoils one thing in the good data: map 4 is absent though kRow still lists it,
// map 2 keeps a single end pipe, map 1 holds the code x7, or the clock is filed under stage2 while
// gate 1 reads stage1.
const RefusalCase kCases[] = {
    {"FourGoodMapsAndAClockPlay", kGoodMaps, kTime, nullptr},
    {"ThreeMapsFound", "{\"map_data\":[" G5_MAP(1, "a2,null,a4,b") "," G5_MAP(2, "a2,null,a4,b") "," G5_MAP(
                           3, "a2,null,a4,b") "]}",
     kTime, "本关数据缺失，无法开始"},
    {"OneEndPipe", "{\"map_data\":[" G5_MAP(1, "a2,null,a4,b") "," G5_MAP(2, "a2,null,l2,b") "," G5_MAP(
                       3, "a2,null,a4,b") "," G5_MAP(4, "a2,null,a4,b") "]}",
     kTime, "本关缺少目标管道，无法开始"},
    {"UnknownTile", "{\"map_data\":[" G5_MAP(1, "a2,null,a4,x7") "," G5_MAP(2, "a2,null,a4,b") "," G5_MAP(
                        3, "a2,null,a4,b") "," G5_MAP(4, "a2,null,a4,b") "]}",
     kTime, "本关管道数据有误，无法开始"},
    {"NoClock", kGoodMaps, R"({"map_data": {"stage2": "60"}})", "本关时间设置有误，无法开始"},
};

// GoogleTest finds this overload through the parameter's namespace and prints the case name
// instead of the struct's raw bytes.
void PrintTo(const RefusalCase& c, std::ostream* out) { *out << c.name; }

// A content folder with the shipped images and the given level files.
class G5Refusal : public mgtest::GameHarness, public ::testing::WithParamInterface<RefusalCase> {
protected:
    void SetUp() override {
        const char* shipped = std::getenv("MG_RESOURCES");
        // Made absolute because a relative symlink target would be resolved from the temporary
        // folder, not from the working directory.
        m_shipped = fs::absolute(shipped && *shipped ? shipped : "Resources");
        // Copied before the setenv below, which may invalidate the pointer getenv returned. Empty
        // stands for "was not set" when the destructor restores the variable.
        m_saved = shipped ? shipped : "";
        ASSERT_FALSE(m_tmp.path().empty());
        m_dir = m_tmp.path();
        for (const char* folder : {"main", "game1", "game3", "game5"}) {
            fs::create_directory_symlink(m_shipped / folder, m_dir / folder);
        }
        // A real folder, not a link, so the files written here stay out of the shipped base
        // folder. Each temporary stream closes at the end of its statement, so the data is
        // complete before the test calls start().
        fs::create_directory(m_dir / "base");
        std::ofstream(m_dir / "base" / "game5.json") << kRow;
        std::ofstream(m_dir / "base" / "game5_1.json") << GetParam().maps;
        std::ofstream(m_dir / "base" / "game5_2.json") << GetParam().times;
        setenv("MG_RESOURCES", m_dir.c_str(), 1);
    }
    // Not in TearDown: the harness runs TearDown at every start.
    ~G5Refusal() override {
        // Stops the game while its content folder still exists: m_tmp is destroyed only after this
        // body has run.
        stop();
        if (m_saved.empty()) {
            unsetenv("MG_RESOURCES");
        } else {
            setenv("MG_RESOURCES", m_saved.c_str(), 1);
        }
    }

    fs::path m_shipped;
    mgtest::TempDir m_tmp;
    fs::path m_dir;
    std::string m_saved;
};

}  // namespace

TEST_P(G5Refusal, PanelShowsWhyAndStartsNothing) {
    ASSERT_TRUE(start(5, mgtest::progressText({2})));
    ASSERT_TRUE(openGate(1));
    const char* message = GetParam().message;
    if (message) {
        EXPECT_TRUE(hasText(message));
    }
    ASSERT_TRUE(tapText("开   始"));
    // Longer than the countdown, so a level that wrongly started would be in the dump by now.
    wait(4.f);
    bool started = false;
    for (const engine::DumpNode& n : dump()) started = started || n.type == "G5_Plumber";
    EXPECT_EQ(started, message == nullptr) << "a level starts exactly when the record can be played";
    EXPECT_EQ(panelShown(), message != nullptr);
    EXPECT_TRUE(host().requests().empty());
}

// The case names become part of the test names, so they must be unique and free of spaces and
// punctuation.
INSTANTIATE_TEST_SUITE_P(Game5, G5Refusal, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<RefusalCase>& info) { return std::string(info.param.name); });
