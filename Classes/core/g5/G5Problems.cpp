#include "core/g5/G5Problems.h"

namespace {

// The codes that have a tile image; anything else would draw nothing.
const char* const kCodes[] = {"b", "a1", "a2", "a3", "a4", "c1", "c2", "c3", "c4", "l1", "l2"};

bool knownCode(const std::string& code) {
    for (const char* known : kCodes) {
        if (code == known) return true;
    }
    return false;
}

}  // namespace

g5::Cell g5CellOf(const G5_Data::_data* cell) {
    g5::Cell out;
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
    for (size_t r = 0; r < map.size() && r < static_cast<size_t>(g5::kSide); ++r) {
        for (size_t c = 0; c < map[r].size() && c < static_cast<size_t>(g5::kSide); ++c) {
            board[static_cast<size_t>(g5::indexOf(static_cast<int>(r), static_cast<int>(c)))] = g5CellOf(map[r][c]);
        }
    }
    return board;
}

std::vector<std::string> g5BoardProblems(const G5_Data::Map& map) {
    std::vector<std::string> out;
    if (map.size() < static_cast<size_t>(g5::kSide)) {
        out.push_back("本关数据缺失，无法开始");
        return out;
    }
    for (size_t r = 0; r < static_cast<size_t>(g5::kSide); ++r) {
        if (map[r].size() < static_cast<size_t>(g5::kSide)) {
            out.push_back("本关数据缺失，无法开始（第" + std::to_string(r + 1) + "行不足四格）");
            return out;
        }
        for (size_t c = 0; c < static_cast<size_t>(g5::kSide); ++c) {
            if (!map[r][c]) {
                out.push_back("本关数据缺失，无法开始");
                return out;
            }
        }
    }
    for (size_t r = 0; r < static_cast<size_t>(g5::kSide); ++r) {
        for (size_t c = 0; c < static_cast<size_t>(g5::kSide); ++c) {
            const std::string& code = map[r][c]->code;
            if (code != "null" && !knownCode(code)) out.push_back("本关管道数据有误，无法开始（\"" + code + "\"）");
        }
    }
    const g5::Board board = g5BoardOf(map);
    if (g5::findEnds(board).end < 0) out.push_back("本关缺少目标管道，无法开始");
    bool hole = false;
    for (const g5::Cell& c : board) hole = hole || c.empty;
    if (!hole) out.push_back("本关管道无法移动，无法开始");
    return out;
}

std::vector<std::string> G5Problems(const G5_Data& record) {
    std::vector<std::string> out;
    for (const G5_Data::Map& map : record.maps) {
        const std::vector<std::string> board = g5BoardProblems(map);
        out.insert(out.end(), board.begin(), board.end());
    }
    if (record.timeLimit <= 0) out.push_back("本关时间设置有误，无法开始");
    return out;
}
