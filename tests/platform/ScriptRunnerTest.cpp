// The automation protocol against a recording target: what each command does to the game, and
// the answers a driving program reads.

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>

#include "HostPort.h"
#include "PlayerOptions.h"
#include "ScriptRunner.h"
#include "ScriptTarget.h"
#include "tests/kit/TempDir.h"

namespace {

using player::TouchPhase;

// Drives the script runner and the option table as a host program would, and compares their text
// answers and their effects. Script text goes through runScript into a runner, which acts on a
// recording target; the target logs touches, keys and screenshots as strings and counts frames,
// and the test then compares that log, the printed output and the returned flag. A fake host
// stands behind the target for the request and reply commands. The option tests feed argument
// arrays to the table and check either the filled options or the exact reason for a refusal.
class RecordingTarget : public player::ScriptTarget {
public:
    std::vector<std::string> calls;
    int frames = 0;
    bool endAfterFrames = false;
    // Has effect only with endAfterFrames set. With endAt 10, ended() turns true once the tenth
    // frame has been counted.
    int endAt = 0;
    // Not owned. Left null, it makes reply and requests answer "no host".
    player::HostPort* port = nullptr;
    // The first \n is a real line break between two nodes, while \\n puts a backslash and an n
    // inside the label's text. A label's line break thus stays on one dump line, and the expect
    // cases below rely on that spelling.
    std::string dumpText = "Scene tag=-1 visible=1\n  Label tag=1 visible=1 text=\"第一\\n第二\"\n";

    void advanceFrame() override {
        ++frames;
        // The frame is counted twice: in the running total that ended() and the tests read, and in
        // the pending count that becomes a log entry.
        flushFrames();
    }
    void touch(TouchPhase phase, float x, float y) override {
        std::ostringstream s;
        // The phase is logged as its enum number, so the expected logs read touch0 for down,
        // touch1 for move and touch2 for up. Reordering the enum would break them.
        s << "touch" << static_cast<int>(phase) << " " << x << "," << y;
        push(s.str());
        // Only a flag is set here, since the request line has to come out after the command's work
        // and not in the middle of it. afterCommand prints it.
        if (phase == TouchPhase::Up && requestOnUp) requestWaiting = true;
    }
    void keyBack() override { push("back"); }
    void background() override { push("background"); }
    void foreground() override { push("foreground"); }
    std::string dump() override { return dumpText; }
    bool screenshot(const std::string& path, std::string&) override {
        push("shot " + path);
        return true;
    }
    bool ended() override { return endAfterFrames && frames >= endAt; }
    player::HostPort* host() override { return port; }
    // Stands in for a request sent from a touch callback, reported after the command.
    std::ostream* out = nullptr;
    bool requestOnUp = false;
    bool requestWaiting = false;
    void afterCommand() override {
        if (requestWaiting && out) *out << "request {\"gate\":\"1\"}\n";
        // Cleared even when there is no stream, so one touch up gives at most one request line.
        requestWaiting = false;
    }

    // Frames between calls are folded into one "frames N" entry.
    void push(const std::string& call) {
        // Frames that ran before this call must enter the log first, or the order of calls and
        // frames would be lost.
        flushPending();
        calls.push_back(call);
    }
    void flushFrames() { ++m_pending; }
    void flushPending() {
        // A count of zero adds no entry, so two calls with no frame between them stand side by
        // side in the log.
        if (m_pending) calls.push_back("frames " + std::to_string(m_pending));
        m_pending = 0;
    }
    std::vector<std::string> all() {
        // Frames after the last call have no later push to log them. Without this, "wait 1" would
        // leave an empty log instead of "frames 60".
        flushPending();
        return calls;
    }

private:
    int m_pending = 0;
};

class FakeHost : public player::HostPort {
public:
    bool pending = false;
    std::vector<std::string> replies;
    std::vector<std::string> takeNewRequests() override { return {}; }
    // The list is fixed and does not depend on pending, so it can still be read after a reply.
    std::vector<std::string> requests() const override { return {R"({"game":"3","gate":"1"})"}; }
    bool hasPendingRequest() const override { return pending; }
    bool reply(const std::string& text, std::string& error) override {
        if (!pending) {
            error = "no pending request";
            return false;
        }
        replies.push_back(text);
        // One reply uses up the request, so a second one is refused until a test sets pending
        // again.
        pending = false;
        return true;
    }
};

struct ScriptRun {
    std::string output;
    std::vector<std::string> calls;
    bool ok;
};

// The target belongs to the caller, so a test can set it up beforehand and read its frame count
// afterwards. The log is collected after the run has finished, which lets trailing frames be
// included.
ScriptRun runScript(RecordingTarget& target, const std::string& script, bool stopOnError = true) {
    std::ostringstream out;
    std::istringstream in(script);
    player::ScriptRunner runner(target, out);
    bool ok = runner.run(in, stopOnError);
    return {out.str(), target.all(), ok};
}

TEST(ScriptRunner, TouchCommandsStepOneFrameAtATime) {
    // A second is 60 frames. The 0.05 s swipe therefore has 3 moves, each a third of the way:
    // 10,20 then 20,40 then 30,60, with one frame after the down and one after each move. Its up,
    // like a tap's, is followed by no frame. "wait 0.5" and "frames 3" log a single "frames 33"
    // because no call separates them.
    const struct {
        const char* script;
        std::vector<std::string> calls;
    } cases[] = {
        {"tap 100 200", {"touch0 100,200", "frames 1", "touch2 100,200"}},
        {"down 1.5 2\nmove 3 4\nup 5 6",
         {"touch0 1.5,2", "frames 1", "touch1 3,4", "frames 1", "touch2 5,6", "frames 1"}},
        {"swipe 0 0 30 60 0.05",
         {"touch0 0,0", "frames 1", "touch1 10,20", "frames 1", "touch1 20,40", "frames 1", "touch1 30,60", "frames 1",
          "touch2 30,60"}},
        {"wait 1", {"frames 60"}},
        {"wait 0.5\nframes 3", {"frames 33"}},
        {"key back\nbackground\nforeground", {"back", "background", "foreground"}},
        {"# comment\n\n   \nscreenshot out dir/a.png", {"shot out dir/a.png"}},
    };
    for (const auto& c : cases) {
        RecordingTarget target;
        ScriptRun run = runScript(target, c.script);
        EXPECT_TRUE(run.ok) << c.script << "\n" << run.output;
        EXPECT_EQ(run.calls, c.calls) << c.script;
    }
}

TEST(ScriptRunner, SwipeTakesAFifthOfASecondByDefault) {
    RecordingTarget target;
    runScript(target, "swipe 0 0 100 0");
    // One frame follows the down, then 0.2 s at 60 frames a second gives 12 moves with a frame
    // each.
    EXPECT_EQ(target.frames, 1 + 12);
}

TEST(ScriptRunner, EveryCommandEndsWithOkOrError) {
    // The limits are pinned from both sides. The corner 750,1334 is accepted, while 751 across or
    // 1334.5 down is refused. A move may leave the screen, as "move -20 5" shows, but a tap, a
    // down or a swipe's start may not. The frames limit of 216000 equals the wait limit of 3600 s
    // at 60 frames a second. An expect must match the whole label, so its first half alone fails.
    const struct {
        const char* line;
        const char* answer;
    } cases[] = {
        {"wait 2", "ok\n"},
        {"wait -1", "error: line 1: wait wants seconds from 0 to 3600, got '-1'\n"},
        {"wait soon", "error: line 1: wait wants seconds from 0 to 3600, got 'soon'\n"},
        {"wait 1e9", "error: line 1: wait wants seconds from 0 to 3600, got '1e9'\n"},
        {"frames 2.5", "error: line 1: frames wants a whole number from 0 to 216000, got '2.5'\n"},
        {"tap 1", "error: line 1: tap wants X Y in design points, got '1'\n"},
        {"tap nan 3", "error: line 1: tap wants X Y in design points, got 'nan 3'\n"},
        {"tap -375 900", "error: line 1: point outside the screen\n"},
        {"down 751 10", "error: line 1: point outside the screen\n"},
        {"tap 10 1334.5", "error: line 1: point outside the screen\n"},
        {"swipe -1 5 100 5", "error: line 1: point outside the screen\n"},
        {"tap 750 1334", "ok\n"},
        {"move -20 5", "ok\n"},
        {"swipe 1 2 3", "error: line 1: swipe wants X1 Y1 X2 Y2 [S] with S from 0 to 60, got '1 2 3'\n"},
        {"key home", "error: line 1: unknown key 'home' (only: back)\n"},
        {"jump", "error: line 1: unknown command 'jump'\n"},
        {"screenshot", "error: line 1: screenshot wants a file name\n"},
        {"reply", "error: line 1: no host\n"},
        {"requests", "error: line 1: no host\n"},
        {"expect 第一", "error: line 1: no visible label reads \"第一\"\n"},
        {"expect \"第一\\n第二\"", "ok\n"},
        {"stats", "stats frames=0 drawn=0\nok\n"},
        {"stats now", "error: line 1: stats takes no arguments\n"},
        {"quit", "ok\n"},
    };
    for (const auto& c : cases) {
        // A new target for each line keeps the stats answer at zero frames.
        RecordingTarget target;
        ScriptRun run = runScript(target, c.line);
        EXPECT_EQ(run.output, c.answer) << c.line;
    }
}

TEST(ScriptRunner, AFileStopsAtItsFirstErrorButStandardInputGoesOn) {
    RecordingTarget file;
    ScriptRun stopped = runScript(file, "frames 1\nbogus\nframes 5\n", true);
    EXPECT_FALSE(stopped.ok);
    EXPECT_EQ(stopped.output, "ok\nerror: line 2: unknown command 'bogus'\n");
    // The 5 frames after the bad line did not run; with stopOnError false, below, they do and the
    // total is 1 + 5 = 6.
    EXPECT_EQ(file.frames, 1);

    RecordingTarget stdinTarget;
    ScriptRun goesOn = runScript(stdinTarget, "frames 1\nbogus\nframes 5\n", false);
    EXPECT_EQ(goesOn.output, "ok\nerror: line 2: unknown command 'bogus'\nok\n");
    EXPECT_EQ(stdinTarget.frames, 6);
}

TEST(ScriptRunner, StopsAtQuitAndWhenTheAppEnds) {
    RecordingTarget quitting;
    ScriptRun run = runScript(quitting, "frames 1\nquit\nframes 9\n");
    EXPECT_TRUE(run.ok);
    EXPECT_EQ(quitting.frames, 1);

    RecordingTarget ending;
    ending.endAfterFrames = true;
    ending.endAt = 10;
    ScriptRun cut = runScript(ending, "wait 5\n# the rest never runs\nframes 100\ntap 1 1\nquit\n");
    EXPECT_EQ(ending.frames, 10);  // time stops with the app, and no later command runs
    EXPECT_FALSE(cut.ok) << "a file whose commands were left is a failed script";
    EXPECT_EQ(cut.output, "ok\nerror: line 3: the app ended before this line; 2 commands were not run\n");

    // Two scripts that outlive the app without failing: one has nothing but a quit left, the other
    // is read with stopOnError false, where the unread command gives no error.
    const struct {
        const char* name;
        const char* script;
        bool stopOnError;
    } whole[] = {{"nothing left but a quit", "wait 5\n\nquit\n", true},
                 {"standard input, which may stay open", "wait 5\nframes 100\n", false}};
    for (const auto& c : whole) {
        RecordingTarget target;
        target.endAfterFrames = true;
        target.endAt = 10;
        ScriptRun run = runScript(target, c.script, c.stopOnError);
        EXPECT_TRUE(run.ok) << c.name;
        EXPECT_EQ(run.output, "ok\n") << c.name;
    }
}

TEST(ScriptRunner, DumpPrintsTheSceneOrWritesAFile) {
    RecordingTarget target;
    ScriptRun printed = runScript(target, "dump");
    // The dump text ends in a line break of its own, so the ok starts a new line.
    EXPECT_EQ(printed.output, target.dumpText + "ok\n");

    mgtest::TempDir dir;
    std::string path = dir.file("dump.txt");
    RecordingTarget again;
    ScriptRun written = runScript(again, "dump " + path);
    // With a file name the scene goes to the file alone, and the output holds just the answer.
    EXPECT_EQ(written.output, "ok\n");
    std::ifstream in(path);
    std::stringstream content;
    content << in.rdbuf();
    EXPECT_EQ(content.str(), again.dumpText);
    std::remove(path.c_str());

    RecordingTarget nowhere;
    EXPECT_EQ(runScript(nowhere, "dump /nonexistent-dir/x.txt").output,
              "error: line 1: cannot write '/nonexistent-dir/x.txt'\n");
}

TEST(ScriptRunner, ReplyAndRequestsGoToTheHost) {
    FakeHost host;
    RecordingTarget target;
    target.port = &host;
    ScriptRun none = runScript(target, "reply ok");
    // The host's own error text is passed on behind the line number.
    EXPECT_EQ(none.output, "error: line 1: no pending request\n");

    host.pending = true;
    RecordingTarget again;
    again.port = &host;
    ScriptRun answered = runScript(again, "reply thanks a lot\nrequests\nreply");
    EXPECT_EQ(answered.output, "ok\nrequest {\"game\":\"3\",\"gate\":\"1\"}\nok\nerror: line 3: no pending request\n");
    EXPECT_EQ(host.replies, std::vector<std::string>{"thanks a lot"});
}

TEST(ScriptRunner, ARequestSentByACommandIsPrintedBeforeItsOk) {
    RecordingTarget target;
    std::ostringstream out;
    // The target must write to the same stream as the runner for the order of the two to show, so
    // this test builds its own runner instead of calling runScript.
    target.out = &out;
    target.requestOnUp = true;
    player::ScriptRunner runner(target, out);
    std::istringstream in("tap 1 2\nframes 1\n");
    runner.run(in, true);
    // The tap's up raises the request, which is printed ahead of the tap's ok. The flag is then
    // cleared, so the frames command prints its ok alone.
    EXPECT_EQ(out.str(), "request {\"gate\":\"1\"}\nok\nok\n");
}

TEST(PlayerOptions, ParsesTheStandardTable) {
    player::OptionTable table = player::OptionTable::standard();
    // Covers both ways to give a value, as the next argument and after an equals sign. The
    // repeated --resources adds to the list in order instead of replacing the first.
    const char* argv[] = {"player", "--headless",  "--size", "750x1334",   "--script=-", "--resources",
                          "a",      "--resources", "b",      "--data-dir", "/tmp/d"};
    player::PlayerOptions options;
    std::string error;
    ASSERT_TRUE(table.parse(11, argv, options, error)) << error;
    EXPECT_TRUE(options.headless);
    EXPECT_EQ(options.width, 750);
    EXPECT_EQ(options.height, 1334);
    EXPECT_EQ(options.script, "-");
    EXPECT_EQ(options.resourceDirs, (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(options.dataDir, "/tmp/d");
}

TEST(PlayerOptions, DrawingEveryFrameAndFrameStatsAreFlags) {
    player::OptionTable table = player::OptionTable::standard();
    const char* argv[] = {"player", "--draw-every-frame", "--frame-stats"};
    player::PlayerOptions options;
    std::string error;
    EXPECT_FALSE(options.drawEveryFrame || options.frameStats) << "both are off by default";
    ASSERT_TRUE(table.parse(3, argv, options, error)) << error;
    EXPECT_TRUE(options.drawEveryFrame);
    EXPECT_TRUE(options.frameStats);
}

TEST(PlayerOptions, RefusesBadInputWithAReason) {
    // "0x10" is read as width 0 and height 10, not as a hexadecimal number, and fails the lower
    // limit of 1. An empty value after the equals sign counts as no file name.
    const struct {
        std::vector<const char*> args;
        const char* error;
    } cases[] = {
        {{"--size", "0x10"}, "--size wants WxH with whole numbers from 1 to 8192, got '0x10'"},
        {{"--size", "10"}, "--size wants WxH with whole numbers from 1 to 8192, got '10'"},
        {{"--size", "-5x10"}, "--size wants WxH with whole numbers from 1 to 8192, got '-5x10'"},
        {{"--size", "99999x10"}, "--size wants WxH with whole numbers from 1 to 8192, got '99999x10'"},
        {{"--size"}, "--size needs a value (WxH)"},
        {{"--headless=1"}, "--headless takes no value"},
        {{"--gmae", "3"}, "unknown option '--gmae'"},
        {{"--script="}, "--script needs a file name or -"},
    };
    for (const auto& c : cases) {
        // Parsing expects the program name first, as in main, so each case's arguments follow a
        // placeholder.
        std::vector<const char*> argv{"player"};
        argv.insert(argv.end(), c.args.begin(), c.args.end());
        player::PlayerOptions options;
        std::string error;
        EXPECT_FALSE(player::OptionTable::standard().parse(static_cast<int>(argv.size()), argv.data(), options, error));
        EXPECT_EQ(error, c.error);
    }
}

TEST(PlayerOptions, TheApplicationCanAddRows) {
    player::OptionTable table = player::OptionTable::standard();
    int game = 0;
    // A row holds the option, the name of its value for the help text, a description and a handler
    // that returns true to accept the value. This handler writes to a local by reference, so game
    // has to outlive the parse.
    table.add({"--game", "N", "which game", [&game](player::PlayerOptions&, const std::string& v, std::string&) {
                   game = std::stoi(v);
                   return true;
               }});
    const char* argv[] = {"player", "--game", "7"};
    player::PlayerOptions options;
    std::string error;
    ASSERT_TRUE(table.parse(3, argv, options, error));
    EXPECT_EQ(game, 7);
    EXPECT_NE(table.helpText("p").find("--game N"), std::string::npos);
}

}  // namespace
