/*
 * Turns lines of text into calls on a ScriptTarget and writes the answers to the output stream.
 * run() reads lines and hands them to runLine(), which splits off the command word, lets execute()
 * pick the handler and prints "ok" or the error text the handler filled in. The runner steps time
 * only inside a command: the timing and touch handlers check their arguments first, then send
 * touches and run frames through advance(), so a malformed one moves nothing.
 */
#include "ScriptRunner.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <istream>
#include <ostream>
#include <sstream>
#include <vector>

#include "HostPort.h"
#include "ScriptTarget.h"
#include "engine/platform/DumpFormat.h"

namespace player {

namespace {

constexpr int kFramesPerSecond = 60;
// The design screen every point of the protocol is in.
constexpr float kScreenWidth = 750.f;
constexpr float kScreenHeight = 1334.f;

// A touch can only begin on the screen.
bool onScreen(float x, float y) { return x >= 0.f && y >= 0.f && x <= kScreenWidth && y <= kScreenHeight; }
constexpr double kMaxWaitSeconds = 3600.0;  // one command never stalls a driver for longer
// 3600 s * 60 = 216000 frames, the same ceiling for `frames` as for `wait`, and small enough for
// the casts to int further down.
constexpr long kMaxFrames = static_cast<long>(kMaxWaitSeconds) * kFramesPerSecond;

// A blank line gives an empty string. Dropping '\r' lets a script with Windows line endings run.
std::string trim(const std::string& s) {
    size_t b = 0, e = s.size();
    while (b < e && (s[b] == ' ' || s[b] == '\t' || s[b] == '\r' || s[b] == '\n')) ++b;
    while (e > b && (s[e - 1] == ' ' || s[e - 1] == '\t' || s[e - 1] == '\r' || s[e - 1] == '\n')) --e;
    return s.substr(b, e - b);
}

std::vector<std::string> words(const std::string& s) {
    std::vector<std::string> out;
    std::istringstream in(s);
    std::string w;
    while (in >> w) out.push_back(w);
    return out;
}

bool toNumber(const std::string& text, double& out) {
    if (text.empty()) return false;
    char* end = nullptr;
    double v = std::strtod(text.c_str(), &end);
    // strtod stops at the first character it cannot use, so "12px" leaves the end pointer on 'p'
    // and is refused. "inf" and "nan" do parse, hence the finite test. `out` is untouched on
    // failure.
    if (end == text.c_str() || *end != '\0' || !std::isfinite(v)) return false;
    out = v;
    return true;
}

// Coordinates must be finite; a point off the screen is allowed (a touch may leave it).
bool readPoints(const std::vector<std::string>& args, size_t first, size_t count, double* out) {
    for (size_t i = 0; i < count; ++i) {
        if (!toNumber(args[first + i], out[i]) || std::fabs(out[i]) > 1e6) return false;
    }
    return true;
}

// A quoted argument is read with the dump's escapes, so `expect "a\nb"` matches a two-line label.
std::string unquote(const std::string& text) {
    if (text.size() >= 2 && text.front() == '"') {
        size_t pos = 0;
        std::string out;
        // The quoted text has to reach exactly to the end: with anything after the closing quote,
        // as in `"a" b`, the whole argument is taken literally, quotes included.
        if (engine::readQuoted(text, pos, out) && pos == text.size()) return out;
    }
    return text;
}

}  // namespace

ScriptRunner::ScriptRunner(ScriptTarget& target, std::ostream& out) : m_target(target), m_out(out) {}

bool ScriptRunner::run(std::istream& in, bool stopOnError) {
    std::string line;
    bool allOk = true;
    int number = 0;
    // ended() is asked before getline, so when the app ends the next line is still unread and the
    // count below can include it.
    while (!m_quit && !m_target.ended() && std::getline(in, line)) {
        ++number;
        if (!runLine(line, number)) {
            allOk = false;
            if (stopOnError) break;
        }
    }
    if (!allOk || m_quit || !stopOnError || !m_target.ended()) return allOk;
    // A file is read to its end: the commands the ended app never ran are a failed script. (Standard
    // input is not, since a driving program may keep it open.)
    int left = 0;
    int firstLeft = 0;
    while (std::getline(in, line)) {
        ++number;
        const std::string command = trim(line);
        if (command.empty() || command[0] == '#' || command == "quit") continue;
        if (!left) firstLeft = number;
        ++left;
    }
    if (!left) return true;
    m_out << "error: line " << firstLeft << ": the app ended before this line; " << left << " command"
          << (left == 1 ? " was" : "s were") << " not run\n";
    m_out.flush();
    return false;
}

bool ScriptRunner::runLine(const std::string& raw) { return runLine(raw, 0); }

bool ScriptRunner::runLine(const std::string& raw, int number) {
    std::string line = trim(raw);
    if (line.empty() || line[0] == '#') return true;
    // Without a blank this is npos, and substr(0, npos) takes the whole line. npos + 1 would wrap
    // to 0 and pass the command as its own argument, hence the test below.
    size_t space = line.find_first_of(" \t");
    std::string command = line.substr(0, space);
    std::string rest = space == std::string::npos ? std::string() : trim(line.substr(space + 1));

    std::string error;
    bool ok = execute(command, rest, error);
    // Runs for a failed command too, so lines it caused still precede the closing answer.
    m_target.afterCommand();
    if (ok) {
        m_out << "ok\n";
    } else {
        m_out << "error: ";
        if (number > 0) m_out << "line " << number << ": ";
        m_out << (error.empty() ? "failed" : error) << "\n";
    }
    // A driving program on a pipe may wait for this answer before it sends more; left in the
    // buffer, it would keep both sides waiting.
    m_out.flush();
    return ok;
}

bool ScriptRunner::execute(const std::string& command, const std::string& rest, std::string& error) {
    if (command == "wait") return waitSeconds(rest, error);
    if (command == "frames") return frames(rest, error);
    if (command == "tap" || command == "down" || command == "move" || command == "up")
        return touchCommand(command, rest, error);
    if (command == "swipe") return swipe(rest, error);
    if (command == "key") {
        if (rest != "back") {
            error = "unknown key '" + rest + "' (only: back)";
            return false;
        }
        m_target.keyBack();
        return true;
    }
    if (command == "background" || command == "foreground") {
        if (!rest.empty()) {
            error = command + " takes no arguments";
            return false;
        }
        if (command == "background")
            m_target.background();
        else
            m_target.foreground();
        return true;
    }
    if (command == "reply") return reply(rest, error);
    if (command == "requests") return requests(error);
    if (command == "screenshot") return screenshot(rest, error);
    if (command == "dump") return dump(rest, error);
    if (command == "expect") return expect(rest, error);
    if (command == "stats") {
        if (!rest.empty()) {
            error = "stats takes no arguments";
            return false;
        }
        const FrameStats stats = m_target.frameStats();
        m_out << "stats frames=" << stats.run << " drawn=" << stats.drawn << "\n";
        return true;
    }
    if (command == "quit") {
        // Only the flag is set, so `quit` still gets its "ok" before run() sees it.
        m_quit = true;
        return true;
    }
    error = "unknown command '" + command + "'";
    return false;
}

void ScriptRunner::advance(int frameCount) {
    // Stops early once the target has ended, yet the calling command still succeeds; run() notices
    // the end before the next line.
    for (int i = 0; i < frameCount && !m_target.ended(); ++i) m_target.advanceFrame();
}

bool ScriptRunner::waitSeconds(const std::string& rest, std::string& error) {
    double seconds = 0;
    if (!toNumber(rest, seconds) || seconds < 0 || seconds > kMaxWaitSeconds) {
        error = "wait wants seconds from 0 to 3600, got '" + rest + "'";
        return false;
    }
    // Rounds to the nearest frame: 0.5 s gives 30, 0.01 s gives 0.6 and so 1, while 0.005 s gives
    // 0.3 and so none.
    advance(static_cast<int>(std::lround(seconds * kFramesPerSecond)));
    return true;
}

bool ScriptRunner::frames(const std::string& rest, std::string& error) {
    double n = 0;
    // Comparing with floor() refuses fractions such as 2.5. The range is checked on the double
    // because casting one too big for int is undefined.
    if (!toNumber(rest, n) || n < 0 || n != std::floor(n) || n > kMaxFrames) {
        error = "frames wants a whole number from 0 to " + std::to_string(kMaxFrames) + ", got '" + rest + "'";
        return false;
    }
    advance(static_cast<int>(n));
    return true;
}

bool ScriptRunner::touchCommand(const std::string& command, const std::string& rest, std::string& error) {
    std::vector<std::string> args = words(rest);
    double p[2];
    if (args.size() != 2 || !readPoints(args, 0, 2, p)) {
        error = command + " wants X Y in design points, got '" + rest + "'";
        return false;
    }
    float x = static_cast<float>(p[0]), y = static_cast<float>(p[1]);
    if ((command == "tap" || command == "down") && !onScreen(x, y)) {
        error = "point outside the screen";
        return false;
    }
    if (command == "tap") {
        // The finger stays down for one frame. None follows the Up, so time moves on with the next
        // command that runs frames.
        m_target.touch(TouchPhase::Down, x, y);
        advance(1);
        m_target.touch(TouchPhase::Up, x, y);
        return true;
    }
    TouchPhase phase = command == "down" ? TouchPhase::Down : command == "move" ? TouchPhase::Move : TouchPhase::Up;
    m_target.touch(phase, x, y);
    advance(1);
    return true;
}

bool ScriptRunner::swipe(const std::string& rest, std::string& error) {
    std::vector<std::string> args = words(rest);
    double p[5] = {0, 0, 0, 0, 0.2};
    bool ok = (args.size() == 4 || args.size() == 5) && readPoints(args, 0, 4, p);
    if (ok && args.size() == 5) ok = toNumber(args[4], p[4]) && p[4] >= 0 && p[4] <= 60;
    if (!ok) {
        error = "swipe wants X1 Y1 X2 Y2 [S] with S from 0 to 60, got '" + rest + "'";
        return false;
    }
    if (!onScreen(static_cast<float>(p[0]), static_cast<float>(p[1]))) {
        error = "point outside the screen";
        return false;
    }
    // The default 0.2 s gives 12 steps. The minimum of 1 keeps S = 0 from dividing by zero below
    // and still makes one move to the end point.
    const int steps = std::max(1, static_cast<int>(std::lround(p[4] * kFramesPerSecond)));
    m_target.touch(TouchPhase::Down, static_cast<float>(p[0]), static_cast<float>(p[1]));
    advance(1);
    for (int i = 1; i <= steps; ++i) {
        // Working from the start point avoids accumulated rounding, and the last step has t = 1.
        // From x 100 to 700 in 12 steps, step 3 has t = 0.25 and x = 250.
        double t = static_cast<double>(i) / steps;
        m_target.touch(TouchPhase::Move, static_cast<float>(p[0] + (p[2] - p[0]) * t),
                       static_cast<float>(p[1] + (p[3] - p[1]) * t));
        advance(1);
    }
    m_target.touch(TouchPhase::Up, static_cast<float>(p[2]), static_cast<float>(p[3]));
    return true;
}

bool ScriptRunner::reply(const std::string& rest, std::string& error) {
    HostPort* host = m_target.host();
    if (!host) {
        error = "no host";
        return false;
    }
    return host->reply(unquote(rest), error);
}

bool ScriptRunner::requests(std::string& error) {
    HostPort* host = m_target.host();
    if (!host) {
        error = "no host";
        return false;
    }
    for (const std::string& request : host->requests()) m_out << "request " << request << "\n";
    return true;
}

bool ScriptRunner::screenshot(const std::string& rest, std::string& error) {
    std::string path = unquote(rest);
    if (path.empty()) {
        error = "screenshot wants a file name";
        return false;
    }
    return m_target.screenshot(path, error);
}

bool ScriptRunner::dump(const std::string& rest, std::string& error) {
    std::string text = m_target.dump();
    std::string path = unquote(rest);
    if (path.empty()) {
        m_out << text;
        if (!text.empty() && text.back() != '\n') m_out << "\n";
        return true;
    }
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    if (!file) {
        error = "cannot write '" + path + "'";
        return false;
    }
    file << text;
    // Closing writes out what is still buffered, so the check after it catches a failure, such as
    // a full disk, that `<<` may not have shown.
    file.close();
    if (!file) {
        error = "cannot write '" + path + "'";
        return false;
    }
    return true;
}

bool ScriptRunner::expect(const std::string& rest, std::string& error) {
    std::string text = unquote(rest);
    // Parses a fresh dump and runs no frames, so a label that takes time to appear needs a `wait`
    // first.
    std::vector<engine::DumpNode> nodes = engine::parseDump(m_target.dump());
    if (engine::findVisibleText(nodes, text)) return true;
    error = "no visible label reads " + engine::formatDumpValue(text, true);
    return false;
}

}  // namespace player
