#pragma once
// Runs a program of ours as a user would, from a scratch folder with its own settings and data
// folders, and keeps what it printed and how it exited.

#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include "tests/kit/Files.h"
#include "tests/kit/TempDir.h"

namespace mgtest {

struct ProgramResult {
    int code = -1;  // the exit status, -1 when it did not exit by itself
    std::string out;
    std::string err;
};

// `program` with `args` (shell words), `input` on standard input, `env` (shell assignments)
// before it; the working folder, XDG_CONFIG_HOME and XDG_DATA_HOME are inside `dir`.
inline ProgramResult runProgram(const TempDir& dir, const std::string& program, const std::string& args,
                                const std::string& input = "", const std::string& env = "") {
    const std::string in = dir.file("stdin.txt"), out = dir.file("stdout.txt"), err = dir.file("stderr.txt");
    std::ofstream(in) << input;
    const std::string cmd = "cd '" + dir.path() + "' && XDG_CONFIG_HOME='" + dir.file("config") + "' XDG_DATA_HOME='" +
                            dir.file("data") + "' " + env + " '" + program + "' " + args + " <'" + in + "' >'" + out +
                            "' 2>'" + err + "'";
    const int status = std::system(cmd.c_str());
    ProgramResult r;
    r.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    r.out = readFile(out);
    r.err = readFile(err);
    return r;
}

}  // namespace mgtest
