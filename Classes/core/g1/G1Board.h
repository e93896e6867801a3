#pragma once
// Game 1's board: the blocks of one task on a layer of their own. They grow in, the marked ones
// turn face up, all turn back (covered), and when the task is decided they are revealed and shrink
// away. The board's draws (each block's lead, the reveal's spread) come from the caller's draw,
// in board order, after the task plan's.
//
// Ownership: the scene graph owns the board and its blocks; the board's list keeps the blocks
// alive until clear() (a block that shrank away may still be asked about).

#include <vector>

#include "core/g1/G1Block.h"
#include "core/g1/G1TaskBuilder.h"
#include "engine/base/RetainedVector.h"
#include "engine/scene/Layer.h"

class G1Board : public engine::Layer {
public:
    using Block = G1Block;

    static G1Board* create();
    ~G1Board() override;

    // Lays `plan` out on the grid centred on the screen. Every block grows in after a lead of
    // 0..0.6 s (a draw each); the marked ones then turn face up, all fully shown 2.0 s after.
    // False, with nothing on the board, when the plain face cannot be made.
    bool build(const G1TaskPlan& plan, const G1Draw& draw);
    // The marked blocks turn back, covered, one after the other 0.03 s apart.
    void coverAll();
    // A pick's flip reached its middle: a right pick shows its own face, a wrong one the face it
    // shows with the error mark on it.
    static void showPickedFace(Block* block, bool right);
    // The block under `point` (world coordinates) still on the board, or null.
    Block* blockAt(const engine::Vec2& point) const;
    // No block runs an action.
    bool allStill() const;
    // The task was decided. All right: every block shrinks away. Else the blocks of `asked` turn
    // face up, the other marked ones turn over still covered, and all shrink away later; the
    // plain ones and `wrong` (keeping its mark) last.
    void reveal(bool allRight, const Block* wrong, G1Face asked, const G1Draw& draw);
    // The task's picks: the right ones in order, and the wrong one (at most one, kept marked by
    // the reveal). build() and clear() forget them.
    void pick(Block* block, bool right);
    bool isPicked(const Block* block) const;
    int rightPicks() const { return static_cast<int>(m_picked.size()); }
    Block* wrongPick() const { return m_wrong; }

    // Every block off the board and out of the list.
    void clear();

    const engine::RetainedVector<Block>& blocks() const { return m_blocks; }

private:
    engine::RetainedVector<Block> m_blocks;
    std::vector<const Block*> m_picked;  // in m_blocks
    Block* m_wrong = nullptr;
};
