#pragma once
// The player's trace in game 6, without nodes: blocks are named by their index on the board.
//
// A trace starts on one of the two marked ends. Each move event over a block that is not the one
// added last either appends it (not yet in the trace; it becomes the last added) or, over a block
// already in the trace, steps back by removing the trace's last block (the last added stays what
// it was, so resting on a traced block keeps stepping back, one block per event). The trace is
// ready to be judged once it holds at least three blocks, both ends among them. Lifting the
// finger clears it.

#include <vector>

#include "core/g6/G6Grid.h"

namespace g6 {

constexpr int kNoBlock = -1;

class G6Trace {
public:
    enum class Move { Nothing, Appended, SteppedBack };

    // A touch on `block`: taken when it is `start` or `end` (and no trace is being drawn); the
    // block is the trace's first and last added.
    bool begin(int block, int start, int end);
    // The finger moved over `block` (kNoBlock: between blocks or off the board).
    Move move(int block);
    void clear();

    bool contains(int block) const;
    bool drawing() const { return !m_blocks.empty(); }
    // At least three blocks with both ends among them.
    bool complete(int start, int end) const;
    // Whether any block of the trace is a bomb on `grid` (the trace is then wrong; blocks off the
    // hidden path do not matter).
    bool hitsBomb(const G6Grid& grid) const;
    const std::vector<int>& blocks() const { return m_blocks; }
    int lastTraced() const { return m_lastTraced; }

private:
    std::vector<int> m_blocks;
    int m_lastTraced = kNoBlock;
};

}  // namespace g6
