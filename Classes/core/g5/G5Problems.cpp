/*
 * Checks a level record before play and lists what is wrong with it, using the same cell
 * conversion that the board uses in play. G5Problems runs the board check on each map and then the
 * clock check. Within a board the shape is checked first, because the later checks read every one
 * of the sixteen cells.
 */
#include "core/g5/G5Problems.h"

#include <string>

namespace {

const char* const kMissing = "本关数据缺失，无法开始";

// The codes that have a tile image; anything else would draw nothing.
const char* const kCodes[] = {"b", "a1", "a2", "a3", "a4", "c1", "c2", "c3", "c4", "l1", "l2"};

bool knownCode(const std::string& code) {
    for (const char* known : kCodes) {
        if (code == known) return true;
    }
    return false;
}

// An unsigned copy of the side, so that it compares with size() without mixing signedness.
constexpr size_t kSide = static_cast<size_t>(g5::kSide);

}  // namespace

g5::Cell g5CellOf(const G5_Data::_data* cell) {
    g5::Cell out;
    // A null pointer and the code "null" both give the default Cell, which is empty and has no
    // openings.
    if (!cell || cell->code == "null") return out;
    out.empty = false;
    out.movable = cell->movable;
    out.end = cell->code.find('a') != std::string::npos;
    out.dirA = cell->dirA;
    out.dirB = cell->dirB;
    return out;
}

g5::Board g5BoardOf(const G5_Data::Map& map) {
    g5::Board board;
    for (size_t r = 0; r < map.size() && r < kSide; ++r) {
        for (size_t c = 0; c < map[r].size() && c < kSide; ++c) {
            board[r * kSide + c] = g5CellOf(map[r][c]);
        }
    }
    return board;
}

LevelProblems g5BoardProblems(const G5_Data::Map& map) {
    if (map.size() < kSide) {
        // Shape faults return at once with a single problem, as the code check below dereferences
        // map[r][c] for all sixteen cells. Content faults are collected instead, so one board can
        // report several.
        return {{kMissing, "has " + std::to_string(map.size()) + " rows (needs 4)"}};
    }
    for (size_t r = 0; r < kSide; ++r) {
        if (map[r].size() < kSide) {
            return {{kMissing,
                     "row " + std::to_string(r + 1) + " has " + std::to_string(map[r].size()) + " cells (needs 4)"}};
        }
        for (size_t c = 0; c < kSide; ++c) {
            if (!map[r][c]) return {{kMissing, "row " + std::to_string(r + 1) + " has a missing cell"}};
        }
    }
    LevelProblems out;
    for (size_t r = 0; r < kSide; ++r) {
        for (size_t c = 0; c < kSide; ++c) {
            const std::string& code = map[r][c]->code;
            if (code != "null" && !knownCode(code)) {
                out.push_back({"本关管道数据有误，无法开始", "cell code \"" + code + "\" is no tile"});
            }
        }
    }
    const g5::Board board = g5BoardOf(map);
    // findEnds leaves end at -1 when fewer than two end pipes exist, so one test covers none and
    // one. The count is made only for the message.
    if (g5::findEnds(board).end < 0) {
        int ends = 0;
        for (const g5::Cell& c : board) ends += c.end ? 1 : 0;
        out.push_back({"本关缺少目标管道，无法开始", std::to_string(ends) + " end pipes (needs 2)"});
    }
    bool hole = false;
    for (const g5::Cell& c : board) hole = hole || c.empty;
    if (!hole) out.push_back({"本关管道无法移动，无法开始", "no empty cell: no tile can slide"});
    return out;
}

LevelProblems g5ClockProblems(const G5_Data& record) {
    if (record.timeLimit > 0) return {};
    return {{"本关时间设置有误，无法开始", "time limit is " + std::to_string(record.timeLimit) + " s"}};
}

LevelProblems G5Problems(const G5_Data* record) {
    if (!record) return {{kMissing, "no level record"}};
    LevelProblems out;
    for (size_t m = 0; m < record->maps.size(); ++m) {
        for (LevelProblem& p : g5BoardProblems(record->maps[m])) {
            // Boards are numbered from 1, so a short third row in the second map reads "board 2
            // row 3 has 3 cells (needs 4)".
            p.reason = "board " + std::to_string(m + 1) + " " + p.reason;
            out.push_back(std::move(p));
        }
    }
    for (LevelProblem& p : g5ClockProblems(*record)) out.push_back(std::move(p));
    return out;
}
