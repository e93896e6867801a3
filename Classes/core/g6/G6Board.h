#pragma once
// One board of game 6 (the game layer's m_blockLayer, one per task): its n x n blocks over the
// rules' grid, and every animation the board runs, in the order a task sees them:
//
//   created   blocks grow in (delay L/10 s, plus 0.8 s on a later board, show, scale to 1 in
//             0.3 s, with L = lrand48() AND 6); a later board also slides in from the right in
//             0.3 s
//   layPath   start block on an edge, route walk, path kinds and contacts, bombs; every bomb
//             waits 0.3 s, flips to its bomb face, waits 2 s and flips back to the plain face
//   ends      showEndPath: the two ends flip to the marked face (once nothing moves)
//   judged    showAllBomb: the bombs are revealed by how the trace went
//   leaving   switchNewGame: faces flip back, 0.6 s, the board slides out to the left in 0.3 s,
//             the next step runs and the board removes itself
//
// Blocks are named by their index: col * n + row, the order they were created in.
//
// Ownership: the scene graph owns the board (a child of the game's background) and the blocks
// (children of the board); m_blocks holds non-owning pointers, valid while the board lives.

#include <functional>
#include <vector>

#include "core/g6/G6Grid.h"
#include "core/g6/G6Route.h"
#include "data/GameData.h"
#include "engine/scene/Layer.h"

class G6Block;

namespace g6 {
class G6Trace;
}

class G6Board : public engine::Layer {
public:
    // A board for `task` with its blocks created (still plain, no path yet), autoreleased; null
    // (and a log line) when the task's size is outside 2..7 or a block image is missing.
    static G6Board* create(const G6_Data::_data& task, bool later);
    const char* typeName() const override { return "G6Board"; }

    // The path and the bombs, drawn from the generator as it stands (the game reseeds it
    // first), and the bomb display. `onStep` sees each step of the route walk.
    void layPath(const g6::StepObserver& onStep = {});

    // True while any block runs an action.
    bool anyBlockMoving() const;
    // The first block whose box contains the world point, or null.
    G6Block* findBlockByPoint(const engine::Vec2& world) const;
    int indexOf(const G6Block* block) const;

    // The ends get the marked face (a flip).
    void showEndPath();
    // Blocks in the trace at opacity 155 with inTrace set, the others 255 and clear.
    void refershOpacity(const g6::G6Trace& trace);
    // Every trace block back to opacity 255 and out of the trace.
    void clearTraceLook(const g6::G6Trace& trace);
    // Judges the trace (wrong when it holds a bomb) and starts the reveal. Returns true for right.
    bool showAllBomb(const g6::G6Trace& trace);
    // Flip back, wait, slide out, then `next`, then removal. Runs once per board.
    void switchNewGame(const std::function<void()>& next);

    int size() const { return m_grid.size(); }
    const std::vector<G6Block*>& blocks() const { return m_blocks; }
    G6Block* cellAt(int col, int row) const;
    G6Block* startBlock() const { return m_startBlock; }
    G6Block* endBlock() const { return m_endBlock; }
    int startIndex() const { return indexOf(m_startBlock); }
    int endIndex() const { return indexOf(m_endBlock); }
    const g6::G6Grid& grid() const { return m_grid; }
    const g6::G6Path& path() const { return m_path; }
    bool leaving() const { return m_leaving; }

private:
    G6Board() : m_grid(0) {}
    bool initBoard(const G6_Data::_data& task, bool later);
    // Copies what the rules decided into the blocks' own fields.
    void syncBlocks();

    G6_Data::_data m_task;
    g6::G6Grid m_grid;
    g6::G6Path m_path;
    std::vector<G6Block*> m_blocks;  // creation order = cell index
    G6Block* m_startBlock = nullptr;
    G6Block* m_endBlock = nullptr;
    bool m_leaving = false;
};
