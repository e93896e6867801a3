// A gate whose record game 8 cannot play is refused on its ready panel: the message shows, the
// start button starts nothing.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "tests/game8/G8Fixture.h"

namespace fs = std::filesystem;

namespace {

struct RefusalCase {
    const char* name;
    // Both texts are written to the files unchanged, so a case can also supply something that is
    // not JSON.
    const char* levels;   // base/game8.json
    const char* symbols;  // base/game8_1.json
    const char* message;
};

const char* const kSymbols = R"({"odd":"1,3,5,7,9","double":"2,4,6,8","vowel":"A,E,I,O,U","consonant":"B,C,D"})";
const char* const kGateOne = R"({"map_data":[{"mapnumber":1,"maptype":3,"time":30,"task":10,"target":6}]})";

// Each row spoils one thing and keeps the rest playable, so the message can have only one cause: a
// target of 6 against 5 cards, or a time of 0.
const RefusalCase kCases[] = {
    {"NoLevelEntry", R"({"map_data":[{"mapnumber":2,"maptype":1,"time":30,"task":10,"target":6}]})", kSymbols,
     "本关数据缺失，无法开始"},
    {"NoVowels", kGateOne, R"({"odd":"1,3","double":"2,4","vowel":"","consonant":"B,C"})",
     "数字或字母数据不足，无法开始"},
    {"NoSymbolFile", kGateOne, "not json", "数字或字母数据不足，无法开始"},
    {"TargetAboveTask", R"({"map_data":[{"mapnumber":1,"maptype":1,"time":30,"task":5,"target":6}]})", kSymbols,
     "本关目标超过题目数量，无法开始"},
    {"NoTime", R"({"map_data":[{"mapnumber":1,"maptype":2,"time":0,"task":5,"target":3}]})", kSymbols,
     "本关时间设置有误，无法开始"},
};

void PrintTo(const RefusalCase& c, std::ostream* out) { *out << c.name; }

// A content folder with the shipped images and the given level files.
class G8Refusal : public G8Fixture, public ::testing::WithParamInterface<RefusalCase> {
protected:
    void SetUp() override {
        const char* shipped = std::getenv("MG_RESOURCES");
        // The path is made absolute because a relative link target would be resolved from the
        // temporary folder, not from the working directory.
        m_shipped = fs::absolute(shipped && *shipped ? shipped : "Resources");
        m_saved = shipped ? shipped : "";
        // mkdtemp writes the final name over the X characters, so this has to be a writable array
        // and not a pointer to a literal.
        char dir[] = "/tmp/mg_g8_refusal_XXXXXX";
        ASSERT_NE(mkdtemp(dir), nullptr);
        m_dir = dir;
        for (const char* folder : {"main", "game1", "game8"}) {
            fs::create_directory_symlink(m_shipped / folder, m_dir / folder);
        }
        // A real folder, unlike the links above, so the case files are written here and not into
        // the shipped content.
        fs::create_directory(m_dir / "base");
        std::ofstream(m_dir / "base" / "game8.json") << GetParam().levels;
        std::ofstream(m_dir / "base" / "game8_1.json") << GetParam().symbols;
        // Has to be set before the test body calls start().
        setenv("MG_RESOURCES", m_dir.c_str(), 1);
    }
    // Not in TearDown: the harness runs TearDown at every start.
    ~G8Refusal() override {
        // Runs while the content folder still exists and MG_RESOURCES still points to it.
        G8Fixture::TearDown();
        if (m_saved.empty()) {
            unsetenv("MG_RESOURCES");
        } else {
            setenv("MG_RESOURCES", m_saved.c_str(), 1);
        }
        std::error_code ignored;
        // remove_all deletes the links themselves and does not follow them, so the shipped images
        // stay. The error_code overload keeps a failed removal from throwing out of the
        // destructor.
        fs::remove_all(m_dir, ignored);
    }

    fs::path m_shipped;
    fs::path m_dir;
    std::string m_saved;
};

}  // namespace

TEST_P(G8Refusal, PanelShowsWhyAndStartsNothing) {
    ASSERT_TRUE(start(8, mgtest::progressText({2})));
    ASSERT_TRUE(openGate(1));
    EXPECT_TRUE(hasText(GetParam().message));
    ASSERT_TRUE(tapText("开   始"));
    wait(4.f);
    EXPECT_TRUE(panelShown()) << "the panel stays";
    for (const engine::DumpNode& n : dump()) {
        // Looks for the level's layer by type, so a level started behind the panel would be
        // noticed too.
        EXPECT_NE(n.type, "G8_NumberLetter") << "no level was started";
    }
    EXPECT_TRUE(host().requests().empty());
}

INSTANTIATE_TEST_SUITE_P(Game8, G8Refusal, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<RefusalCase>& info) { return std::string(info.param.name); });
