#pragma once
// The automation protocol: one command per line, each answered by lines that end with "ok" or
// "error: MESSAGE". A script file stops at its first error; standard input goes on, so a
// driving program can read the error and decide.

#include <iosfwd>
#include <string>

namespace player {

class ScriptTarget;

class ScriptRunner {
public:
    // Neither is owned; both must outlive the runner.
    ScriptRunner(ScriptTarget& target, std::ostream& out);

    // Runs one command line; returns false on an error (already answered).
    bool runLine(const std::string& line);
    // Runs lines from `in` until EOF, `quit`, the application ending or (if stopOnError) the
    // first error; errors name their line ("error: line 3: ..."). Returns false if it stopped on
    // an error, or when (with stopOnError: a file) the application ended with commands left,
    // which is answered as an error naming the first of them.
    bool run(std::istream& in, bool stopOnError);

    bool quitRequested() const { return m_quit; }

private:
    // `number` > 0: the line's number, named in an error.
    bool runLine(const std::string& line, int number);
    bool execute(const std::string& command, const std::string& rest, std::string& error);
    bool waitSeconds(const std::string& rest, std::string& error);
    bool frames(const std::string& rest, std::string& error);
    bool touchCommand(const std::string& command, const std::string& rest, std::string& error);
    bool swipe(const std::string& rest, std::string& error);
    bool reply(const std::string& rest, std::string& error);
    bool requests(std::string& error);
    bool screenshot(const std::string& rest, std::string& error);
    bool dump(const std::string& rest, std::string& error);
    bool expect(const std::string& rest, std::string& error);
    void advance(int frameCount);

    ScriptTarget& m_target;
    std::ostream& m_out;
    bool m_quit = false;
};

}  // namespace player
