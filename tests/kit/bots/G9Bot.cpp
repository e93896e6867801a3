/*
 * Turns the two boards on screen into grids, works out which groups of joined blocks to remove so
 * that the rest falls into the target's shape, and taps them. A cell holds -1 when empty and
 * otherwise a group number; cells are stored column by column, with row 0 at the bottom. solve and
 * spoil plan on copies of the grid, with removeGroup followed by fall, so the plan is only right
 * if fall moves blocks as the game does. playStage repeats waitForMap and playMap until no further
 * map comes or time runs out.
 */
#include "tests/kit/bots/G9Bot.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <numeric>
#include <utility>

namespace g9bot {

namespace {

const char* const kPlayBoard = "game9/g9_map_bg0.png";
const char* const kTargetBoard = "game9/g9_map_bg1.png";

// The sides an image joins: "" for the plain block, "lr" for game9/lr.png; false for any other
// image.
bool blockSides(const std::string& image, std::string& sides) {
    const std::string prefix = "game9/";
    const std::string suffix = ".png";
    // The length test makes sure at least one character stands between prefix and suffix, and
    // keeps the suffix comparison from starting before the image's beginning.
    if (image.size() <= prefix.size() + suffix.size() || image.compare(0, prefix.size(), prefix) != 0 ||
        image.compare(image.size() - suffix.size(), suffix.size(), suffix) != 0)
        return false;
    const std::string name = image.substr(prefix.size(), image.size() - prefix.size() - suffix.size());
    if (name == "g9_unit") {
        sides.clear();
        return true;
    }
    // Any other letter rules the image out: the board's own "g9_map_bg0" fails on its first
    // character. sides is written only on success.
    for (char c : name) {
        if (c != 'l' && c != 'r' && c != 'u' && c != 'd') return false;
    }
    sides = name;
    return true;
}

struct SeenBlock {
    float x, y, size;
    std::string sides;
};

// Blocks drawn as children of the board node at nodes[k].
std::vector<SeenBlock> blocksOn(const std::vector<engine::DumpNode>& nodes, size_t k) {
    std::vector<SeenBlock> out;
    // The board's subtree is the run of deeper nodes after it. Only direct children are taken, so
    // pictures nested inside a block are not counted as blocks.
    for (size_t i = k + 1; i < nodes.size() && nodes[i].depth > nodes[k].depth; ++i) {
        if (nodes[i].depth != nodes[k].depth + 1 || !nodes[i].visible()) continue;
        std::string sides;
        float box[4];
        if (!blockSides(nodes[i].image(), sides) || !nodes[i].box(box)) continue;
        SeenBlock b;
        nodes[i].centre(b.x, b.y);
        b.size = box[2];
        b.sides = sides;
        out.push_back(b);
    }
    return out;
}

// Gives the cell index whose centre is nearest to v, and whether v lies within 0.02 of a cell from
// it. With origin 100 and cell 50, v = 225 gives 2.5 - 0.5 = 2, and up to 1 point off is accepted.
// The index may be outside the board; place checks that.
bool onCentre(float v, float origin, float cell, int& index) {
    const float k = (v - origin) / cell - 0.5f;
    index = static_cast<int>(std::lround(k));
    return std::fabs(k - static_cast<float>(index)) < 0.02f;
}

// Places blocks on the grid; false when one is off the centre of a cell or outside the board.
bool place(const std::vector<SeenBlock>& blocks, SeenGrid& grid, std::vector<int>* cellOf) {
    bool all = true;
    for (const SeenBlock& b : blocks) {
        int i = 0, j = 0;
        const bool centred = onCentre(b.x, grid.x0, grid.cell, i) && onCentre(b.y, grid.y0, grid.cell, j);
        if (!centred || i < 0 || j < 0 || i >= grid.cols || j >= grid.rows) {
            all = false;
            // The -1 keeps cellOf in step with blocks, one entry for each, although this block has
            // no cell.
            if (cellOf) cellOf->push_back(-1);
            continue;
        }
        // 0 only means occupied here. readBoards later puts group numbers on the play board, while
        // the target's cells keep their 0.
        grid.set(i, j, 0);
        if (cellOf) cellOf->push_back(i * grid.rows + j);
    }
    return all;
}

int findRoot(std::vector<int>& parent, int a) {
    while (parent[static_cast<size_t>(a)] != a) {
        // Points each visited cell at its grandparent, which shortens the chain for later lookups.
        parent[static_cast<size_t>(a)] = parent[static_cast<size_t>(parent[static_cast<size_t>(a)])];
        a = parent[static_cast<size_t>(a)];
    }
    return a;
}

}  // namespace

int SeenGrid::at(int i, int j) const {
    // Outside the board reads the same as empty, so callers can probe neighbours without checking
    // bounds. fall therefore has to test for the bottom row by itself.
    if (i < 0 || j < 0 || i >= cols || j >= rows) return -1;
    return cells[static_cast<size_t>(i * rows + j)];
}

void SeenGrid::set(int i, int j, int v) {
    if (i < 0 || j < 0 || i >= cols || j >= rows) return;
    cells[static_cast<size_t>(i * rows + j)] = v;
}

int SeenGrid::occupied() const {
    int n = 0;
    for (int v : cells) n += v >= 0 ? 1 : 0;
    return n;
}

bool SeenGrid::sameCells(const SeenGrid& other) const {
    if (cols != other.cols || rows != other.rows) return false;
    for (size_t k = 0; k < cells.size(); ++k) {
        // Only occupied against empty is compared, since group numbers mean nothing on the target.
        if ((cells[k] >= 0) != (other.cells[k] >= 0)) return false;
    }
    return true;
}

void SeenGrid::centre(int i, int j, float& x, float& y) const {
    x = x0 + (static_cast<float>(i) + 0.5f) * cell;
    y = y0 + (static_cast<float>(j) + 0.5f) * cell;
}

// Has three outcomes. Without found only the done counter may be set; with found but not settled
// the grids hold just the blocks that fit a cell, without groups; with both, the play board's
// cells carry group numbers counted from 0.
SeenBoards readBoards(const std::vector<engine::DumpNode>& nodes) {
    SeenBoards seen;
    const engine::DumpNode* playNode = nullptr;
    const engine::DumpNode* targetNode = nullptr;
    std::vector<SeenBlock> playBlocks, targetBlocks;
    for (size_t k = 0; k < nodes.size(); ++k) {
        const engine::DumpNode& n = nodes[k];
        if (n.image() == kPlayBoard && n.visible()) {
            playNode = &n;
            playBlocks = blocksOn(nodes, k);
        } else if (n.image() == kTargetBoard && n.visible()) {
            targetNode = &n;
            targetBlocks = blocksOn(nodes, k);
        } else if (n.has("text") && n.visible() && n.posY() > 1100.f && n.z() == 10 && n.get("font") == "Thonburi") {
            char* end = nullptr;
            const std::string text = n.text();
            const long v = std::strtol(text.c_str(), &end, 10);
            // Only a text that is a number from start to end is taken: "12" sets done to 12, while
            // "12/20" or an empty text leaves it alone.
            if (end != text.c_str() && *end == '\0') seen.done = static_cast<int>(v);
        }
    }
    float playBox[4], targetBox[4];
    if (!playNode || !targetNode || playBlocks.empty() || !playNode->box(playBox) || !targetNode->box(targetBox))
        return seen;
    // Cells are square and sized by the board's width; both boards have the same columns.
    const float cell = playBlocks.front().size;
    if (cell <= 0.f) return seen;
    // The grid's size comes from the first block's width: a board 300 wide with blocks of 50 has 6
    // columns. Rounding absorbs small differences in the drawn sizes.
    const int cols = static_cast<int>(std::lround(playBox[2] / cell));
    if (cols < 1) return seen;
    const int rows = std::max(1, static_cast<int>(std::lround(playBox[3] / cell)));
    seen.play =
        SeenGrid{cols, rows, std::vector<int>(static_cast<size_t>(cols * rows), -1), playBox[0], playBox[1], cell};
    // The target may be drawn at another scale, so it gets its own cell size: 180 wide with 6
    // columns gives 30. Its row count is taken over from the play board.
    const float targetCell = targetBox[2] / static_cast<float>(cols);
    seen.target = SeenGrid{cols,         rows,         std::vector<int>(static_cast<size_t>(cols * rows), -1),
                           targetBox[0], targetBox[1], targetCell};

    std::vector<int> cellOf;
    const bool playPlaced = place(playBlocks, seen.play, &cellOf);
    const bool targetPlaced = place(targetBlocks, seen.target, nullptr);
    seen.found = true;
    seen.settled = playPlaced && targetPlaced;
    // Grouping uses cellOf as an index, so it must not be reached while an entry is -1.
    if (!seen.settled) return seen;

    // Groups: cells joined by the sides their images name.
    std::vector<int> parent(static_cast<size_t>(cols * rows));
    std::iota(parent.begin(), parent.end(), 0);
    for (size_t b = 0; b < playBlocks.size(); ++b) {
        const int c = cellOf[b];
        const int i = c / rows, j = c % rows;
        for (char side : playBlocks[b].sides) {
            int ni = i, nj = j;
            if (side == 'l') --ni;
            if (side == 'r') ++ni;
            if (side == 'u') ++nj;
            if (side == 'd') --nj;
            // A side that points at an empty cell or off the board joins nothing; this also keeps
            // the index below within parent.
            if (seen.play.at(ni, nj) < 0) continue;
            // One block naming the side is enough to join two cells. When both name it, the second
            // pass finds equal roots and changes nothing.
            parent[static_cast<size_t>(findRoot(parent, c))] = findRoot(parent, ni * rows + nj);
        }
    }
    std::vector<int> number(parent.size(), -1);
    for (int c = 0; c < cols * rows; ++c) {
        if (seen.play.cells[static_cast<size_t>(c)] < 0) continue;
        const int root = findRoot(parent, c);
        // A group gets its number when its first cell is met, from the left column on and upwards
        // within it, so the numbers run from 0 without gaps.
        if (number[static_cast<size_t>(root)] < 0) number[static_cast<size_t>(root)] = seen.groups++;
        seen.play.cells[static_cast<size_t>(c)] = number[static_cast<size_t>(root)];
    }
    return seen;
}

// Drops groups as rigid pieces, one row at a time, and repeats the pass until none moves. A group
// is held up when any one of its cells is on the bottom row or above another group's cell; its own
// cells do not hold it up. It ends because cells only ever move down.
void fall(SeenGrid& grid) {
    int groups = 0;
    for (int v : grid.cells) groups = std::max(groups, v + 1);
    for (bool moved = true; moved;) {
        moved = false;
        for (int g = 0; g < groups; ++g) {
            bool any = false, can = true;
            for (int i = 0; i < grid.cols && can; ++i) {
                for (int j = 0; j < grid.rows && can; ++j) {
                    if (grid.at(i, j) != g) continue;
                    any = true;
                    const int below = grid.at(i, j - 1);
                    if (j == 0 || (below >= 0 && below != g)) can = false;
                }
            }
            // A number whose group has been removed has no cells and so nothing to hold it up.
            // Without the test on any it would count as moving in every pass and the loop would
            // not end.
            if (!any || !can) continue;
            for (int i = 0; i < grid.cols; ++i) {
                // Goes upwards so that the cell below has been vacated first. For cells in rows 1
                // and 2 this gives 0 and 1; going downwards, row 2 would be written onto row 1 and
                // a block would be lost.
                for (int j = 1; j < grid.rows; ++j) {
                    if (grid.at(i, j) != g) continue;
                    grid.set(i, j - 1, g);
                    grid.set(i, j, -1);
                }
            }
            moved = true;
        }
    }
}

namespace {

// Leaves the gap open and the other groups' numbers unchanged, so numbers stay valid through a
// whole series of removals.
void removeGroup(SeenGrid& grid, int g) {
    for (int& v : grid.cells) {
        if (v == g) v = -1;
    }
}

std::vector<int> columnCounts(const SeenGrid& grid) {
    std::vector<int> out(static_cast<size_t>(grid.cols), 0);
    for (int i = 0; i < grid.cols; ++i) {
        for (int j = 0; j < grid.rows; ++j) out[static_cast<size_t>(i)] += grid.at(i, j) >= 0 ? 1 : 0;
    }
    return out;
}

}  // namespace

// Searches depth first for a set of groups whose removal leaves the target's shape, then replays
// that set to find where to tap. The result is empty when the boards differ in size, already
// match, have no solution, or the budget runs out.
std::vector<Tap> solve(const SeenGrid& play, const SeenGrid& target, long budget) {
    if (play.cols != target.cols || play.rows != target.rows || play.sameCells(target)) return {};
    int groups = 0;
    for (int v : play.cells) groups = std::max(groups, v + 1);
    const int goal = target.occupied();
    const std::vector<int> goalColumns = columnCounts(target);

    // Which groups go; the cells left do not depend on the order of the removals, so each set
    // is tried once, in increasing group order.
    std::vector<int> chosen;
    std::function<bool(const SeenGrid&, int)> search = [&](const SeenGrid& grid, int from) -> bool {
        // The budget is shared by the whole search, and each position visited costs one.
        if (--budget < 0) return false;
        const int left = grid.occupied();
        // At the goal count any further removal would leave too few blocks, so the shape decides
        // here and now.
        if (left == goal) return grid.sameCells(target);
        if (left < goal) return false;
        // Blocks only leave a column or come down in it: a column already short stays short.
        const std::vector<int> counts = columnCounts(grid);
        for (size_t i = 0; i < counts.size(); ++i) {
            if (counts[i] < goalColumns[i]) return false;
        }
        // Going on only with higher numbers gives each set once: for three groups the order is 0,
        // 01, 012, 02, 1, 12, 2.
        for (int g = from; g < groups; ++g) {
            SeenGrid next = grid;
            removeGroup(next, g);
            if (next.occupied() == left) continue;
            fall(next);
            chosen.push_back(g);
            // On success the function returns before pop_back, so chosen still holds the full set
            // for the replay below.
            if (search(next, g + 1)) return true;
            chosen.pop_back();
        }
        return false;
    };
    if (!search(play, 0)) return {};

    std::vector<Tap> taps;
    // Replayed on a fresh copy because a later group may have dropped by the time it is tapped:
    // one that starts in row 2 and sinks to row 1 after the first removal needs the position of
    // row 1.
    SeenGrid grid = play;
    for (int g : chosen) {
        Tap tap;
        tap.group = g;
        bool found = false;
        for (int i = 0; i < grid.cols && !found; ++i) {
            for (int j = 0; j < grid.rows && !found; ++j) {
                if (grid.at(i, j) != g) continue;
                tap.col = i;
                tap.row = j;
                found = true;
            }
        }
        grid.centre(tap.col, tap.row, tap.x, tap.y);
        taps.push_back(tap);
        removeGroup(grid, g);
        fall(grid);
    }
    return taps;
}

std::vector<Tap> spoil(const SeenGrid& play, const SeenGrid& target) {
    std::vector<Tap> taps;
    SeenGrid grid = play;
    const int goal = target.occupied();
    // Goes on while the target could still be reached. Removals only lower the count, so once
    // fewer blocks than the goal are left no later step can match. At exactly the goal count with
    // another shape, one more group goes.
    while (grid.occupied() >= goal && grid.occupied() > 0) {
        bool tapped = false;
        for (int i = 0; i < grid.cols && !tapped; ++i) {
            for (int j = 0; j < grid.rows && !tapped; ++j) {
                const int g = grid.at(i, j);
                if (g < 0) continue;
                SeenGrid next = grid;
                removeGroup(next, g);
                fall(next);
                // Removing this group would solve the map, so the next block is tried instead.
                if (next.sameCells(target)) continue;
                Tap tap;
                tap.group = g;
                tap.col = i;
                tap.row = j;
                grid.centre(i, j, tap.x, tap.y);
                taps.push_back(tap);
                grid = std::move(next);
                tapped = true;
            }
        }
        // Every removal left would solve the map; the taps found so far are returned, which may be
        // none.
        if (!tapped) break;
    }
    return taps;
}

}  // namespace g9bot

namespace {

bool resultIn(const std::vector<engine::DumpNode>& nodes) {
    for (const engine::DumpNode& n : nodes) {
        if (n.visible() && n.image() == "game1/resultBg.png") return true;
    }
    return false;
}

}  // namespace

void G9Bot::frames(int n) {
    m_driver.frames(n);
    m_waited += static_cast<float>(n) / 60.f;
}

bool G9Bot::resultShown() { return resultIn(m_driver.dump()); }

bool G9Bot::waitForMap(float limit) {
    // At rest: on the centres of cells, and the same in two looks (a block dropping in can pass
    // a centre, but not stay on it).
    g9bot::SeenBoards last;
    for (float t = 0.f; t < limit; t += 3.f / 60.f) {
        const std::vector<engine::DumpNode> nodes = m_driver.dump();
        // The result card ends the wait at once, with the same false as a timeout.
        if (resultIn(nodes)) return false;
        const g9bot::SeenBoards seen = g9bot::readBoards(nodes);
        // A solved board has as many blocks as the target, so asking for more keeps a finished map
        // from being taken for the next one.
        const bool ready = seen.found && seen.settled && seen.play.occupied() > seen.target.occupied();
        if (ready && last.settled && last.play.cells == seen.play.cells && last.target.cells == seen.target.cells)
            return true;
        // A look that is not ready clears the memory, so the two matching looks must follow one
        // another, three frames apart.
        last = ready ? seen : g9bot::SeenBoards();
        frames(3);
    }
    return false;
}

bool G9Bot::playMap(bool fail) {
    const g9bot::SeenBoards seen = g9bot::readBoards(m_driver.dump());
    if (!seen.found || !seen.settled) {
        m_error = "no settled board on screen";
        return false;
    }
    // The whole plan comes from this one look; the screen is not read again between taps.
    const std::vector<g9bot::Tap> taps =
        fail ? g9bot::spoil(seen.play, seen.target) : g9bot::solve(seen.play, seen.target);
    if (taps.empty()) {
        m_error = "no removal found";
        return false;
    }
    // Each tap lands on where its group will rest: the game has moved it there on its grid.
    for (const g9bot::Tap& tap : taps) {
        m_driver.tap(tap.x, tap.y);
        m_waited += 2.f / 60.f;
    }
    return true;
}

int G9Bot::playStage(const std::vector<int>& failMaps, float limit) {
    int played = 0;
    const float start = m_waited;
    while (m_waited - start < limit) {
        // Each wait gets only what is left of the stage's time: with a limit of 100 s and 40 s
        // used, 60 s. Taps count towards it too, as playMap adds them to m_waited.
        if (!waitForMap(limit - (m_waited - start))) break;
        // Counted before it is played, so failMaps numbers maps from 1, and a map on which playMap
        // gives up is still in the returned count.
        ++played;
        const bool fail = std::find(failMaps.begin(), failMaps.end(), played) != failMaps.end();
        if (!playMap(fail)) break;
        // The last fall (0.2 s) and the wait before the next map (1 s) come next.
        frames(30);
    }
    return played;
}
