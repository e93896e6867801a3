// A gate whose record game 4 cannot play is refused on its ready panel: the message shows, the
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

// The two JSON texts are written to disk unchanged, so the record passes through the real loading
// code. The message is the full text expected on the panel.
struct RefusalCase {
    const char* name;
    const char* levels;     // base/game4.json
    const char* catalogue;  // base/game4_question.json
    const char* message;
};

// Shared by all rows. Its class 1 entry asks for three options, hence two different wrong views,
// which a level with one colour cannot supply.
const char* const kCatalogue =
    R"({"question_data_class1":[{"question_id":1,"question_information":{"units":3,"options":3}}],)"
    R"("question_data_class2":[{"question_id":2,"question_information":{"units":4,"options":2}}],)"
    R"("question_data_class3":[{"question_id":3,"question_information":{"units":4,"options":2}}]})";

// The test opens gate 1, so the first row offers only a stage 2 entry. The last row asks for two
// right answers from a single question.
const RefusalCase kCases[] = {
    {"NoLevelEntry",
     R"({"stage_data":[{"stage_id":2,"stage_class":1,"questions_index":"1","stage_time":60,"question_number":1,)"
     R"("stage_aim":1,"stage_color":3}]})",
     kCatalogue, "本关数据缺失，无法开始"},
    {"OneColourForThreeOptions",
     R"({"stage_data":[{"stage_id":1,"stage_class":1,"questions_index":"1,1","stage_time":60,"question_number":2,)"
     R"("stage_aim":1,"stage_color":1}]})",
     kCatalogue, "第1题无法生成，无法开始"},
    {"ClassTwoWithEveryColour",
     R"({"stage_data":[{"stage_id":1,"stage_class":2,"questions_index":"1","stage_time":60,"question_number":1,)"
     R"("stage_aim":1,"stage_color":7}]})",
     kCatalogue, "第1题无法生成，无法开始"},
    {"AimAboveQuestions",
     R"({"stage_data":[{"stage_id":1,"stage_class":3,"questions_index":"1","stage_time":60,"question_number":1,)"
     R"("stage_aim":2,"stage_color":3}]})",
     kCatalogue, "本关目标超过题目数量，无法开始"},
};

// GoogleTest finds this through the type's namespace, so it has to stay beside RefusalCase.
// Without it, failures would print the struct's raw bytes.
void PrintTo(const RefusalCase& c, std::ostream* out) { *out << c.name; }

// A content folder with the shipped images and the given level files.
class G4Refusal : public mgtest::GameHarness, public ::testing::WithParamInterface<RefusalCase> {
protected:
    void SetUp() override {
        const char* shipped = std::getenv("MG_RESOURCES");
        // Made absolute because a relative link target would be resolved from the temporary
        // folder, not from the working directory.
        m_shipped = fs::absolute(shipped && *shipped ? shipped : "Resources");
        // Empty stands for a variable that was unset or blank, and the destructor then unsets it.
        m_saved = shipped ? shipped : "";
        ASSERT_FALSE(m_tmp.path().empty());
        m_dir = m_tmp.path();
        for (const char* folder : {"main", "game1", "game3", "game4"}) {
            fs::create_directory_symlink(m_shipped / folder, m_dir / folder);
        }
        // A real folder, not a link, so the files written below cannot land in the shipped
        // content.
        fs::create_directory(m_dir / "base");
        // The unnamed stream closes at the end of the statement, so the file is complete before
        // the test starts the game.
        std::ofstream(m_dir / "base" / "game4.json") << GetParam().levels;
        std::ofstream(m_dir / "base" / "game4_question.json") << GetParam().catalogue;
        setenv("MG_RESOURCES", m_dir.c_str(), 1);
    }
    // Not in TearDown: the harness runs TearDown at every start.
    ~G4Refusal() override {
        // The game stops while its content folder still exists: m_tmp is destroyed only after this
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

TEST_P(G4Refusal, PanelShowsWhyAndStartsNothing) {
    ASSERT_TRUE(start(4, mgtest::progressText({2})));
    ASSERT_TRUE(openGate(1));
    EXPECT_TRUE(hasText(GetParam().message));
    ASSERT_TRUE(tapText("开   始"));
    // Longer than a start countdown, so a level that had started by mistake would be in the scene
    // by now.
    wait(4.f);
    EXPECT_TRUE(panelShown()) << "the panel stays";
    EXPECT_TRUE(hasText(GetParam().message));
    for (const engine::DumpNode& n : dump()) {
        EXPECT_NE(n.type, "G4_StackDisk") << "no level was started";
    }
    EXPECT_TRUE(host().requests().empty());
}

// The row names become part of the test names, so they must be unique and made of letters, digits
// or underscores.
INSTANTIATE_TEST_SUITE_P(Game4, G4Refusal, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<RefusalCase>& info) { return std::string(info.param.name); });
