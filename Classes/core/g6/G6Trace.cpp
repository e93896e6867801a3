/*
 * Keeps the finger's path as an ordered list of block indices, grown and shortened at its back by
 * move and judged by complete and hitsBomb, which only read it.
 */
#include "core/g6/G6Trace.h"

#include <algorithm>

namespace g6 {

bool G6Trace::begin(int block, int start, int end) {
    // A second finger cannot start another trace on the other end.
    if (drawing()) return false;
    m_lastTraced = kNoBlock;
    if (block == kNoBlock || (block != start && block != end)) return false;
    m_lastTraced = block;
    m_blocks.push_back(block);
    return true;
}

G6Trace::Move G6Trace::move(int block) {
    if (block == kNoBlock || block == m_lastTraced || !drawing()) return Move::Nothing;
    if (!contains(block)) {
        m_blocks.push_back(block);
        m_lastTraced = block;
        return Move::Appended;
    }
    // The drawing() test above guarantees a block to pop. From blocks 4, 9 a move over 4 leaves 4,
    // and another event over 4 empties the trace, so later moves do nothing until begin.
    m_blocks.pop_back();
    return Move::SteppedBack;
}

void G6Trace::clear() {
    m_blocks.clear();
    m_lastTraced = kNoBlock;
}

bool G6Trace::contains(int block) const { return std::find(m_blocks.begin(), m_blocks.end(), block) != m_blocks.end(); }

bool G6Trace::complete(int start, int end) const { return m_blocks.size() >= 3 && contains(start) && contains(end); }

bool G6Trace::hitsBomb(const G6Grid& grid) const {
    for (int b : m_blocks) {
        if (b >= 0 && b < grid.cellCount() && grid.cell(b).kind == G6_Data::Bomb) return true;
    }
    return false;
}

}  // namespace g6
