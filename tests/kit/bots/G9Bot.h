#pragma once
// A player for game 9 that sees only what is on screen: the scene dump. It reads the two boards
// (the large play board and the small target board) as cells, and the play board's groups from
// the blocks' outline images (a side named in the image joins the neighbour on that side). It
// then searches for groups whose removal, with the blocks above falling as the game lets them,
// leaves exactly the target's cells, and says where to tap, one group after the other.
//
// Its fall model is its own: a group falls one row while every member stands above row 0 on an
// empty cell or on its own group, passes repeat until nothing moves.

#include <string>
#include <vector>

#include "engine/platform/DumpFormat.h"
#include "tests/kit/BotDriver.h"

namespace g9bot {

// A board as seen: cell (i, j) of cols x rows (j = 0 at the bottom); play board cells hold a
// group number (0-based), the target board's 0; -1 is empty.
struct SeenGrid {
    int cols = 0;
    int rows = 0;
    std::vector<int> cells;  // cols * rows, index i * rows + j
    float x0 = 0.f;          // the board's lower left corner and cell size, design points
    float y0 = 0.f;
    float cell = 0.f;

    int at(int i, int j) const;
    void set(int i, int j, int v);
    int occupied() const;
    bool sameCells(const SeenGrid& other) const;
    // Centre of cell (i, j) in design points.
    void centre(int i, int j, float& x, float& y) const;
};

struct SeenBoards {
    bool found = false;    // both boards are on screen with blocks of a known size
    bool settled = false;  // every block rests on the centre of a cell
    SeenGrid play;
    SeenGrid target;
    int groups = 0;  // groups on the play board
    int done = -1;   // the top bar's count of solved maps (-1 when not shown)
};

SeenBoards readBoards(const std::vector<engine::DumpNode>& nodes);

// The model's fall rule on a grid of group numbers.
void fall(SeenGrid& grid);

// Groups to remove, in order, so that the play board ends with the target's cells; empty when
// there is none (or the boards already match). Each step names the cell to tap on the board as
// it will stand when the tap comes (after the earlier removals and their falls).
struct Tap {
    int group = 0;
    int col = 0;
    int row = 0;
    float x = 0.f;
    float y = 0.f;
};
std::vector<Tap> solve(const SeenGrid& play, const SeenGrid& target, long budget = 200000);

// A removal that fails the map: groups whose removal does not give the target, one after the
// other, until fewer blocks are left than the target holds.
std::vector<Tap> spoil(const SeenGrid& play, const SeenGrid& target);

}  // namespace g9bot

// Plays game 9 through a driver: waits for each new map to settle, taps the groups the search
// found (the next one as soon as the last tap is in, while the blocks still fall) and goes on
// until the result card is up.
//
//   G9Bot bot(session.botDriver());
//   bot.playStage();       // every map solved
//   bot.playStage({1, 3}); // maps 1 and 3 (1-based) failed on purpose, the rest solved
class G9Bot {
public:
    explicit G9Bot(mgtest::BotDriver driver) : m_driver(std::move(driver)) {}

    // Waits (up to `limit` seconds) for a map to play: both boards settled and more blocks on the
    // play board than on the target. False when the result card came up or the time ran out.
    bool waitForMap(float limit = 6.f);
    // Plays the map on screen: solves it, or spoils it when `fail` is set. False when no board
    // was read or the search found nothing.
    bool playMap(bool fail = false);
    // Plays maps until the result card is up (or `limit` seconds passed). Returns the maps played.
    int playStage(const std::vector<int>& failMaps = {}, float limit = 300.f);

    bool resultShown();
    float waited() const { return m_waited; }
    const std::string& lastError() const { return m_error; }

private:
    void frames(int n);

    mgtest::BotDriver m_driver;
    float m_waited = 0.f;
    std::string m_error;
};
