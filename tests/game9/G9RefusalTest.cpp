// A gate whose record game 9 cannot play is refused on its ready panel: the first reason of
// G9Problems shows, the start button starts nothing.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "tests/kit/GameHarness.h"
#include "tests/kit/TempDir.h"

namespace fs = std::filesystem;

namespace {

// One refused gate: two level files as raw JSON, and the exact text its panel must show.
struct RefusalCase {
    const char* name;
    const char* stages;  // base/game9.json
    const char* maps;    // base/game9_1.json
    const char* message;
};

// Map 1 copies after step 1 of 2 and is playable. Map 2 has bace_map 2 equal to target_map 2, so
// its copy step is never reached.
const char* const kMaps =
    R"({"map_data":[{"mapnumber":1,"map_information":{"size":"3,3","units_size":"1,2","bace_map":1,)"
    R"("target_map":2,"units_number":4}},)"
    R"({"mapnumber":2,"map_information":{"size":"3,3","units_size":"1,2","bace_map":2,"target_map":2,)"
    R"("units_number":4}}]})";

// Each case breaks one rule for gate 1: the only entry is for stage 2; the pass mark 3 exceeds 2
// tasks; or the list "1,2" brings in map 2, which the message names by number.
const RefusalCase kCases[] = {
    {"NoStageEntry", R"({"stage_data":[{"stage_id":2,"stage_time":60,"stage_taget":1,"stage_task":1,)"
                     R"("stage_information":"1"}]})",
     kMaps, "本关数据缺失，无法开始"},
    {"PassAboveTask", R"({"stage_data":[{"stage_id":1,"stage_time":60,"stage_taget":3,"stage_task":2,)"
                      R"("stage_information":"1,1"}]})",
     kMaps, "本关目标与任务数量不符，无法开始"},
    {"MapThatNeverCopies", R"({"stage_data":[{"stage_id":1,"stage_time":60,"stage_taget":1,"stage_task":2,)"
                           R"("stage_information":"1,2"}]})",
     kMaps, "第2张地图步数设置有误，无法开始"},
};

void PrintTo(const RefusalCase& c, std::ostream* out) { *out << c.name; }

// A content folder with the shipped images and the given level files.
class G9Refusal : public mgtest::GameHarness, public ::testing::WithParamInterface<RefusalCase> {
protected:
    void SetUp() override {
        const char* shipped = std::getenv("MG_RESOURCES");
        // Made absolute because a relative symlink target would be resolved from the link's own
        // folder.
        m_shipped = fs::absolute(shipped && *shipped ? shipped : "Resources");
        // Copied before setenv below, which may invalidate the pointer from getenv, and before the
        // assertion, so the destructor restores the right value even if set-up stops there.
        m_saved = shipped ? shipped : "";
        ASSERT_FALSE(m_tmp.path().empty());
        m_dir = m_tmp.path();
        for (const char* folder : {"main", "game1", "game3", "game9"}) {
            fs::create_directory_symlink(m_shipped / folder, m_dir / folder);
        }
        // A real folder, not a link, so the two files written here never land in the shipped
        // content.
        fs::create_directory(m_dir / "base");
        std::ofstream(m_dir / "base" / "game9.json") << GetParam().stages;
        std::ofstream(m_dir / "base" / "game9_1.json") << GetParam().maps;
        setenv("MG_RESOURCES", m_dir.c_str(), 1);
    }
    // Not in TearDown: the harness runs TearDown at every start.
    ~G9Refusal() override {
        // Stopped first, while the variable and the members, m_tmp among them, still exist.
        stop();
        // Empty covers both an unset and an empty variable; either ends up unset.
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

TEST_P(G9Refusal, PanelShowsWhyAndStartsNothing) {
    ASSERT_TRUE(start(9, mgtest::progressText({2})));
    ASSERT_TRUE(openGate(1));
    EXPECT_TRUE(hasText(GetParam().message)) << dumpText();
    ASSERT_TRUE(tapText("开   始"));
    // Gives a wrongly started level time to appear before the checks below.
    wait(1.f);
    EXPECT_TRUE(panelShown()) << "the panel stays";
    for (const engine::DumpNode& n : dump()) {
        EXPECT_NE(n.type, "G9_BlockCrash") << "no level was started";
    }
    EXPECT_TRUE(host().requests().empty());
}

// The case name becomes part of the test name, so it must be unique and hold only letters, digits
// or underscores.
INSTANTIATE_TEST_SUITE_P(Game9, G9Refusal, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<RefusalCase>& info) { return std::string(info.param.name); });
