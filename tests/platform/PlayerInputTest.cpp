// mindgates-player as a new user runs it, with the inputs people get wrong: content folders that
// add nothing or hold no content, progress texts that are not 30 gate states, a data folder that
// cannot be written, and scripts with a bad line or commands the ended game never ran. Each is
// told on stderr (or in the script's answers) with the exit status a caller can act on.

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tests/kit/RunProgram.h"
#include "tests/kit/TempDir.h"

namespace {

using Result = mgtest::ProgramResult;

int count(const std::string& text, const std::string& part) {
    int n = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
    return n;
}

class PlayerInput : public ::testing::Test {
protected:
    PlayerInput() {
        std::filesystem::create_directories(dir.file("empty"));
        std::ofstream(dir.file("a-file")) << "not a folder\n";
        std::ofstream(dir.file("quit.txt")) << "frames 1\nquit\n";
    }
    // The player headless with `args` (shell words) after `env`, in a fresh data folder unless
    // the args name one.
    Result run(const std::string& args, const std::string& env = "") {
        return mgtest::runProgram(dir, MG_PLAYER, "--headless " + args, "", env);
    }
    mgtest::TempDir dir;
};

TEST_F(PlayerInput, ContentFoldersThatAddNothingOrHoldNoContentAreTold) {
    const struct {
        const char* name;
        std::string args;
        std::string env;
        int code;
        std::string says;
    } cases[] = {
        {"a --resources folder that is missing", "--resources missing-here --script quit.txt", "", 0,
         "player: --resources 'missing-here' is missing: it adds nothing"},
        {"an empty --resources folder", "--resources empty --script quit.txt", "", 0,
         "player: --resources 'empty' is empty: it adds nothing"},
        {"a --resources file", "--resources a-file --script quit.txt", "", 0,
         "player: --resources 'a-file' is not a folder: it adds nothing"},
        {"an empty MG_RESOURCES folder", "--script quit.txt", "MG_RESOURCES=empty", 2,
         "player: no content: none of the content folders ('empty') holds base/"},
        {"a missing MG_RESOURCES folder, and a --resources one as empty", "--resources empty --script quit.txt",
         "MG_RESOURCES=missing-here", 2, "player: no content: none of the content folders ('empty', 'missing-here')"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Result r = run(c.args, c.env);
        EXPECT_EQ(r.code, c.code) << r.err;
        EXPECT_EQ(count(r.err, c.says), 1) << r.err;
        if (c.code == 2) {
            EXPECT_EQ(r.out, "") << "nothing ran";
            EXPECT_EQ(r.err.find("IMAGE: cannot load"), std::string::npos) << "it stops before the engine";
        } else {
            EXPECT_EQ(r.out, "ok\nok\n");
        }
    }
}

TEST_F(PlayerInput, ProgressThatIsNotThirtyGateStatesIsToldWithWhatWasUsed) {
    std::filesystem::create_directories(dir.file("stored"));
    std::ofstream(dir.file("stored/game3.progress")) << "abc\n";
    std::string longer = "2";
    for (int g = 2; g <= 33; ++g) longer += ",1";
    const struct {
        const char* name;
        std::string args;
        std::string says;  // on stderr from the player, and in the run log from the library
    } cases[] = {
        {"letters", "--progress 'a,b,c'",
         "progress text \"a,b,c\": gate 1 reads \"a\", not a state 1..4 (taken as 0, locked); 3 state(s) for 30 "
         "gates (gates 4 to 30 are locked)"},
        {"an empty text", "--progress ''", "progress text is empty: no gate states, every gate is locked"},
        {"semicolons", "--progress '2;1;1'",
         "progress text \"2;1;1\": gate 1 reads \"2;1;1\", not a state 1..4 (taken as 2); 1 state(s) for 30 gates "
         "(gates 2 to 30 are locked)"},
        {"three values", "--progress 2,1,1",
         "progress text \"2,1,1\": 3 state(s) for 30 gates (gates 4 to 30 are locked)"},
        {"33 values", "--progress " + longer, "33 states for 30 gates (the last 3 are not used)"},
        {"a stored file of letters", "--data-dir stored",
         "progress text \"abc\": gate 1 reads \"abc\", not a state 1..4 (taken as 0, locked); 1 state(s) for 30 "
         "gates (gates 2 to 30 are locked)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Result r = run(c.args + " --script quit.txt");
        EXPECT_EQ(r.code, 0) << r.err;
        EXPECT_EQ(count(r.err, c.says), 2) << "the player's line and the library's: " << r.err;
        EXPECT_EQ(count(r.err, "player: "), 1) << r.err;
    }
    const Result sound =
        run("--progress 2,3,4,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1 --script quit.txt");
    EXPECT_EQ(sound.code, 0);
    EXPECT_EQ(count(sound.err, "progress text"), 0) << "30 states say nothing: " << sound.err;
}

TEST_F(PlayerInput, ADataFolderThatCannotBeWrittenIsRefusedAtStart) {
    // A folder that exists and takes no new file, whoever runs the test (root writes anywhere
    // else).
    const Result r = run("--data-dir /proc --script quit.txt");
    EXPECT_EQ(r.code, 1);
    EXPECT_EQ(count(r.err, "player: cannot write in the folder '/proc'"), 1) << r.err;
    EXPECT_EQ(r.out, "") << "no level could be played";
}

TEST_F(PlayerInput, AScriptNamesTheLineOfItsErrorAndTheCommandsTheEndedGameLeft) {
    const struct {
        const char* name;
        const char* script;
        std::string out;
    } cases[] = {
        {"an unknown command", "frames 1\njump\nquit\n", "ok\nerror: line 2: unknown command 'jump'\n"},
        {"the back key on the map ends the game", "frames 30\nkey back\n\ntap 150 1005\nwait 1\nquit\n",
         "ok\nok\nerror: line 4: the app ended before this line; 2 commands were not run\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::ofstream(dir.file("script.txt")) << c.script;
        const Result r = run("--script script.txt");
        EXPECT_EQ(r.code, 1) << r.err;
        EXPECT_EQ(r.out, c.out);
    }
}

}  // namespace
