// mindgates-player as a program: a script run headless, its answers, its dump and its
// screenshot; standard input driving; usage errors. It runs mindgates-demo (MG_DEMO_PLAYER):
// the player program with the engine demo linked in, whatever the shipped player runs.

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "engine/platform/DumpFormat.h"
#include "tests/kit/HeadlessApp.h"
#include "tests/kit/Images.h"
#include "tests/kit/RunProgram.h"

namespace {

using Result = mgtest::ProgramResult;

// A window's program runs with the GL driver kept loaded and only the system's libraries'
// allocations suppressed.
const std::string kWindowLeakChecks = std::string("SDL_VIDEODRIVER=offscreen LD_PRELOAD='") + MG_KEEP_LOADED +
                                      "' ASAN_OPTIONS=verify_asan_link_order=0 LSAN_OPTIONS=suppressions='" +
                                      MG_LEAK_SUPPRESSIONS + "'";

class PlayerProcess : public ::testing::Test {
protected:
    // Runs the player with `args` (shell words) and optional standard input.
    Result run(const std::string& args, const std::string& input = "", const std::string& env = "") {
        return mgtest::runProgram(dir, MG_DEMO_PLAYER, args, input, env);
    }
    std::string script(const std::string& text) {
        std::string path = dir.file("script.txt");
        std::ofstream(path) << text;
        return path;
    }
    mgtest::TempDir dir;
};

TEST_F(PlayerProcess, AScriptTapsWaitsDumpsAndTakesAScreenshotHeadless) {
    Result r = run("--headless --script " + script("frames 1\n"
                                                   "tap 540 300\n"
                                                   "wait 0.5\n"
                                                   "expect 点击：1\n"
                                                   "dump\n"
                                                   "screenshot shot.png\n"
                                                   "quit\n"));
    ASSERT_EQ(r.code, 0) << r.out << r.err;
    // Four answers of three characters each: frames, tap, wait and expect. The dump's own text
    // follows them, ahead of its ok.
    EXPECT_EQ(r.out.substr(0, 12), "ok\nok\nok\nok\n");
    EXPECT_EQ(r.out.substr(r.out.size() - 9), "ok\nok\nok\n");  // dump, screenshot, quit

    // The whole output goes to the parser, answers included; the check on the first node below
    // also shows that the leading ok lines are not taken for nodes.
    std::vector<engine::DumpNode> nodes = engine::parseDump(r.out);
    // Must be an ASSERT: front() on an empty vector is undefined.
    ASSERT_GT(nodes.size(), 10u);
    EXPECT_EQ(nodes.front().type, "Scene");
    for (const engine::DumpNode& node : nodes) {
        for (const char* key : {"tag", "z", "pos", "box", "visible", "opacity"})
            EXPECT_TRUE(node.has(key)) << node.type << " lacks " << key;
        if (node.type == "Sprite") {
            EXPECT_TRUE(node.has("image"));
        }
        if (node.type == "Label") {
            for (const char* key : {"text", "color", "font", "fontsize"}) EXPECT_TRUE(node.has(key)) << key;
        }
        if (node.type == "MenuItemSprite") {
            EXPECT_TRUE(node.has("enabled"));
        }
        if (node.type == "ProgressTimer") {
            EXPECT_TRUE(node.has("percent"));
        }
    }
    EXPECT_NE(engine::findVisibleText(nodes, "点击：1"), nullptr);

    const mgtest::Frame shot = mgtest::loadPng(dir.file("shot.png"));
    ASSERT_TRUE(shot.valid()) << "no screenshot written";
    // No --size was given, so this pins the default picture size.
    EXPECT_EQ(shot.width(), 375);
    EXPECT_EQ(shot.height(), 667);
}

TEST_F(PlayerProcess, AScriptStopsAtItsFirstErrorAndFails) {
    Result r = run("--headless --script " + script("frames 1\nexpect 没有这个\nscreenshot never.png\n"));
    EXPECT_EQ(r.code, 1);
    EXPECT_EQ(r.out, "ok\nerror: line 2: no visible label reads \"没有这个\"\n");
    EXPECT_FALSE(std::ifstream(dir.file("never.png")).good());
}

TEST_F(PlayerProcess, StandardInputIsReadCommandByCommandAndGoesOnAfterAnError) {
    Result r = run("--headless --size 750x1334 --script -", "frames 2\nfly away\nkey back\nexpect 返回：1\nreply\n");
    EXPECT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(r.out, "ok\nerror: line 2: unknown command 'fly'\nok\nok\nerror: line 5: no host\n");
}

TEST_F(PlayerProcess, HeadlessWithoutAScriptWritesScreenshots) {
    Result r = run("--headless --data-dir data-here");
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_NE(r.out.find("screenshots in data-here/screenshots"), std::string::npos) << r.out;
    EXPECT_TRUE(std::ifstream(dir.file("data-here/screenshots/showcase-3.png")).good());
}

TEST_F(PlayerProcess, UsageErrorsExplainThemselves) {
    // Code 2 goes with a malformed command line, code 1 with a well-formed one whose script cannot
    // be read.
    const struct {
        const char* args;
        int code;
        const char* says;
    } cases[] = {
        {"--size 12", 2, "--size wants WxH"},
        {"--frobnicate", 2, "unknown option '--frobnicate'"},
        {"--headless --script missing.txt", 1, "cannot read the script 'missing.txt'"},
    };
    for (const auto& c : cases) {
        Result r = run(c.args);
        EXPECT_EQ(r.code, c.code) << c.args;
        EXPECT_NE(r.err.find(c.says), std::string::npos) << c.args << ": " << r.err;
    }
    Result help = run("--help");
    EXPECT_EQ(help.code, 0);
    for (const char* option : {"--headless", "--script FILE|-", "--size WxH", "--data-dir DIR", "--resources DIR"})
        EXPECT_NE(help.out.find(option), std::string::npos) << option;
}

TEST_F(PlayerProcess, WhenNoWindowCanOpenItSaysSoAndRunsHeadless) {
    // A video driver that does not exist stands in for a machine without a display.
    Result r = run("--script " + script("frames 1\nexpect 引擎演示\nquit\n"), "", "SDL_VIDEODRIVER=none-here");
    EXPECT_EQ(r.code, 0) << r.err;
    // The fallback notice goes to standard error, so standard output still holds just the three
    // answers.
    EXPECT_EQ(r.out, "ok\nok\nok\n");
    EXPECT_NE(r.err.find("running headless"), std::string::npos) << r.err;
}

TEST_F(PlayerProcess, AScriptDrivesTheWindowAndReadsItsFrameBack) {
    // SDL's offscreen video driver opens a real window without a display. Leak detection stays on:
    // the GL driver is kept mapped to the end, so what it keeps is told apart by library name.
    Result r =
        run("--size 300x500 --script " + script("frames 2\ntap 540 300\nexpect 点击：1\nscreenshot win.png\nquit\n"),
            "", kWindowLeakChecks);
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(r.out, "ok\nok\nok\nok\nok\n");
    EXPECT_EQ(r.err.find("running headless"), std::string::npos) << "the window did not open: " << r.err;
    mgtest::Frame shot = mgtest::loadPng(dir.file("win.png"));
    ASSERT_TRUE(shot.valid());
    shot.setDesignSize(750, 1334);
    EXPECT_EQ(shot.width(), 300);
    EXPECT_EQ(shot.height(), 500);
    EXPECT_TRUE(mgtest::colourNear(shot.atDesign(120, 1100), {220, 30, 30}, 24));
    EXPECT_TRUE(mgtest::colourNear(shot.atDesign(275, 480), {255, 200, 0}, 24));
}

}  // namespace
