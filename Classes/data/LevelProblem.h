#pragma once
// Why a loaded level record cannot be played. Each game has one pure check of its record,
// G<N>Problems, returning every reason it finds (none: the gate can be played). The ready panel
// shows the first reason's text and refuses to start; the content checker reports them all.

#include <string>
#include <vector>

struct LevelProblem {
    std::string shown;   // what the ready panel shows the player ("本关数据缺失，无法开始")
    std::string reason;  // what the run log and the checker write ("task is 0: nothing to play")
};

using LevelProblems = std::vector<LevelProblem>;

// The reasons of a check whose reasons all show the same panel message.
inline LevelProblems problemsShown(const std::string& shown, const std::vector<std::string>& reasons) {
    LevelProblems out;
    out.reserve(reasons.size());
    for (const std::string& reason : reasons) {
        out.push_back({shown, reason});
    }
    return out;
}
