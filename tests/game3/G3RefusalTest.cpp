// A gate whose record game 3 cannot play is refused on its ready panel: the message shows, the
// start button starts nothing.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "tests/game3/G3Fixture.h"
#include "tests/kit/TempDir.h"

namespace fs = std::filesystem;

namespace {

struct RefusalCase {
    const char* name;
    const char* levels;   // base/game3.json
    const char* colours;  // base/game3_1.json
    const char* message;
};

// A complete colour file, so a case that uses it is refused for its level entry alone.
const char* const kSevenColours =
    R"({"unit":{"color_black":"51,51,51,黑色,color_black.png","color_red":"226,54,54,红色,color_red.png",)"
    R"("color_yellow":"240,190,0,黄色,color_yellow.png","color_green":"46,160,67,绿色,color_green.png",)"
    R"("color_blue":"40,100,220,蓝色,color_blue.png","color_purple":"142,68,173,紫色,color_purple.png",)"
    R"("color_brown":"140,86,40,棕色,color_brown.png"}})";

// Each case breaks one thing for gate 1: the only entry belongs to gate 2; the red colour is cut
// to two fields and must not count, which leaves a single colour; the target of 6 exceeds 5 cards.
const RefusalCase kCases[] = {
    {"NoLevelEntry", R"({"map_data":[{"mapnumber":2,"maptype":1,"time":30,"task":10,"target":6}]})", kSevenColours,
     "本关数据缺失，无法开始"},
    {"OneColour", R"({"map_data":[{"mapnumber":1,"maptype":1,"time":30,"task":10,"target":6}]})",
     R"({"unit":{"color_black":"51,51,51,黑色,color_black.png","color_red":"226,54"}})", "颜色数据不足，无法开始"},
    {"TargetAboveTask", R"({"map_data":[{"mapnumber":1,"maptype":1,"time":30,"task":5,"target":6}]})",
     kSevenColours, "本关目标超过题目数量，无法开始"},
};

void PrintTo(const RefusalCase& c, std::ostream* out) { *out << c.name; }

// A content folder with the shipped images and the given level files.
class G3Refusal : public G3Fixture, public ::testing::WithParamInterface<RefusalCase> {
protected:
    void SetUp() override {
        const char* shipped = std::getenv("MG_RESOURCES");
        // Made absolute because a relative symlink target is resolved from the link's own folder,
        // where "Resources" would not be found.
        m_shipped = fs::absolute(shipped && *shipped ? shipped : "Resources");
        // Copied before setenv below, which may invalidate the pointer from getenv.
        m_saved = shipped ? shipped : "";
        // With an empty path the folders and files below would land in the working directory.
        ASSERT_FALSE(m_tmp.path().empty());
        m_dir = m_tmp.path();
        for (const char* folder : {"main", "game1", "game3", "game4"}) {
            fs::create_directory_symlink(m_shipped / folder, m_dir / folder);
        }
        // A real folder, not a link, so the level files written here never reach the shipped
        // content.
        fs::create_directory(m_dir / "base");
        // The temporary stream closes at the end of the statement, so the file is complete before
        // the game starts.
        std::ofstream(m_dir / "base" / "game3.json") << GetParam().levels;
        std::ofstream(m_dir / "base" / "game3_1.json") << GetParam().colours;
        setenv("MG_RESOURCES", m_dir.c_str(), 1);
    }
    // Not in TearDown: the harness runs TearDown at every start.
    ~G3Refusal() override {
        // Runs before the environment is restored and while m_tmp still exists, because members
        // are destroyed only after this body. The variable belongs to the whole process, so
        // leaving it set would send later tests to this folder.
        G3Fixture::TearDown();
        // An unset and an empty variable are both saved as "" and both end up unset, which SetUp
        // treats alike.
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

TEST_P(G3Refusal, PanelShowsWhyAndStartsNothing) {
    // startGate does not fit here: it presses start and waits for a first card, which a refused
    // gate never shows.
    ASSERT_TRUE(start(3, progressText({2})));
    ASSERT_TRUE(openGate(1));
    EXPECT_TRUE(hasText(GetParam().message));
    ASSERT_TRUE(tapText("开   始"));
    // Gives a level that was started by mistake time to appear before the checks.
    wait(4.f);
    EXPECT_TRUE(panelShown()) << "the panel stays";
    EXPECT_TRUE(hasText(GetParam().message));
    for (const engine::DumpNode& n : dump()) {
        EXPECT_NE(n.type, "G3_ColorMixture") << "no level was started";
    }
    EXPECT_TRUE(host().requests().empty());
}

INSTANTIATE_TEST_SUITE_P(Game3, G3Refusal, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<RefusalCase>& info) { return std::string(info.param.name); });
