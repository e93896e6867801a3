#pragma once
// Game 9's board builder, free of nodes: it forms the random block groups of one map on the
// target grid, removes groups one at a time with the fall rule after each removal, copies the
// board for the player after `bace_map` removals and keeps what is left after `target_map` of
// them as the target. The game layer then puts sprites where this says.
//
// Group builder: blocks are drawn at random from a pool of every cell. A drawn block that is
// already taken leaves the pool; a free one starts a group that grows through random free
// neighbours ("l", "r", "d", "u" in that order of candidates) up to the cap. Caps cycle K0, K0-1,
// .., 1, K0, .. where K0 is the length of the map's units_size list. Blocks left free at the end
// are dropped. Every loop ends: each pass takes one block out of the pool.
//
// All draws are lrand48() mod n, in the order the builder makes them; the caller seeds.

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/g9/G9Grid.h"

namespace g9 {

// One block as the builder sees it.
struct BlockState {
    int col = 0;
    int row = 0;
    bool assigned = false;  // belongs to a group
    bool moved = false;     // moved down by the fall rule at least once
    std::string text;       // its group label: "col,row\nG-K-t"
};

// A board: the blocks it owns, the grid that places them and their groups. Blocks taken off the
// grid stay owned until the board goes.
class BlockBoard {
public:
    BlockBoard() = default;
    BlockBoard(int cols, int rows) : grid(cols, rows) {}
    BlockBoard(const BlockBoard&) = delete;
    BlockBoard& operator=(const BlockBoard&) = delete;
    BlockBoard(BlockBoard&&) = default;
    BlockBoard& operator=(BlockBoard&&) = default;

    BlockState* add(int col, int row);
    // A board of new blocks with the same cells and label texts, the groups in the same order.
    std::unique_ptr<BlockBoard> copyGroups() const;

    Grid<BlockState> grid;
    Groups<BlockState> groups;

private:
    std::vector<std::unique_ptr<BlockState>> m_blocks;
};

// What the builder reads of a map record.
struct MapShape {
    int cols = 0;
    int rows = 0;
    int unitsNumber = 0;
    int baceMap = 0;
    int targetMap = 0;
    int capLength = 0;  // the length of units_size
};

struct BuiltMap {
    BlockBoard target;                 // the target board after every removal step
    std::unique_ptr<BlockBoard> play;  // the copy made at step bace_map; null when never reached
    int groupsFormed = 0;
    std::vector<std::pair<int, int>> dropped;  // cells of the blocks no group took, in scan order
};

// A random free neighbour of b ("l", "r", "d", "u" are the candidates, in that order), or null.
BlockState* searchBlock(const BlockState* b, const Grid<BlockState>& grid);

// The label text of the t-th member (1-based) of group G built with cap K.
std::string groupLabel(int col, int row, int group, int cap, int place);

// Forms the groups on a full cols x rows board. Returns false, with the board untouched, when
// the shape cannot be built (no cells, or no group size).
bool buildGroups(const MapShape& shape, BuiltMap& out);

// The whole map: groups, removal steps with the copy at bace_map, the last fall. False when the
// shape cannot be built; a map that never reaches its copy step comes back with a null play board.
bool buildMap(const MapShape& shape, BuiltMap& out);

}  // namespace g9
