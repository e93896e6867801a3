#pragma once
// The board of game 10: the node at (60, 150) of the game layer that holds every block, the
// occupancy grid, the first fill, the spawn chain and the per-frame gravity pass.
//
// Spawn chain: exactly one block carries the spawn mark at any time; when it lands the next block
// is made (after the first fill, a new block waits 1 s at its creation point before it enters the
// grid and falls). A spawn that falls due while the game is paused waits for the resume, and a
// marked block cleared by the player hands the mark on at once, so the chain never stops.
//
// The level ends when a block lands as the tenth of a column, or when a block can no longer find
// room below it; the board then stops its gravity pass and tells its listener once. Falls under
// way finish, but change nothing any more.
//
// Ownership: the scene graph owns the board and the blocks (children of the board); the two block
// lists also retain their members. The listener is not owned and must outlive the board (the game
// layer, the board's parent).

#include <vector>

#include "core/g10/G10Grid.h"
#include "engine/scene/Node.h"

class G10Sprite;

class G10BoardListener {
public:
    virtual ~G10BoardListener() = default;
    // Whether the game is paused (a due spawn then waits).
    virtual bool boardPaused() const = 0;
    // The level ended on the board; called once.
    virtual void boardOverflowed() = 0;
    // A block came to rest (not after the level ended): the moment to redraw a target the board
    // cannot make.
    virtual void boardLanded() {}
};

struct G10BoardConfig {
    float speedStart = 0.f;  // seconds per row at the start
    float speedEnd = 0.f;    // seconds per row after 200 spawns
    int mapType = 1;         // block generator: 1 numbers, 2 numbers and groups, 3 all four kinds
};

class G10Board : public engine::Node {
public:
    // An autoreleased board, placed at (60, 150); the gravity pass starts with createQuestion().
    static G10Board* create(const G10BoardConfig& config, G10BoardListener* listener);

    ~G10Board() override;
    const char* typeName() const override { return "G10Board"; }

    // First fill: one number block per column at a height of 4..7, the spawn mark on the first
    // tallest column; starts the per-frame gravity pass.
    void createQuestion();
    // Starts the per-frame gravity pass (createQuestion does it).
    void startGravity();
    // One spawn for map type 1, 2 or 3.
    void createQuestion1();
    void createQuestion2();
    void createQuestion3();
    // The spawn step: counts the spawn and makes the map type's block (waits while paused).
    void newBolck(float dt);

    // One block of each kind at its creation point (a group block drawn for column 6 covers 4 and 5).
    G10Sprite* createBlock(int row, int col, bool spawnNext);
    G10Sprite* createBlockGrounp(int row, int col, bool spawnNext);
    G10Sprite* createArrowBlock(int row, int col, bool spawnNext);
    G10Sprite* createStopBlock(int row, int col, bool spawnNext);

    void update(float dt) override;
    // One gravity pass over the 7 x 12 grid.
    void allBlockMove();
    void changeSpriteArray(int col, int row, G10Sprite* block);

    // Selection, at a point in world (design) coordinates. Deselects the first selected, resting
    // block hit; returns false when none was hit.
    bool cancelTouchTarget(const engine::Vec2& world);
    // Selects the first resting, touchable, unselected block hit; returns false when none was hit.
    bool isTouchTarget(const engine::Vec2& world);
    // Sum of the selected blocks' values.
    int selectionSum() const;
    // Takes every selected block off the board.
    void clearSelection();

    // Values of the blocks a player can pick now: resting, touchable and not selected.
    std::vector<int> settledValues() const;
    // Values of the blocks the board will hold once it settles: every touchable block on it,
    // falling or resting, selected or not. Right after a clear the blocks above are still falling;
    // a draw from the resting ones alone would often see none.
    std::vector<int> boardValues() const;
    // The next target for map type `mapType`, one those blocks can make whenever any target of
    // the type's range can be made (g10::nextTargetFor): a target no selection can reach would
    // leave the player waiting for the board to overflow.
    int drawTarget(int mapType) const;
    // Whether some of those blocks make `target`.
    bool canMakeTarget(int target) const;

    // Seconds per row at the current spawn count.
    float timePerRow() const;

    int spawnCount() const { return m_spawnCount; }
    bool initialFill() const { return m_initialFill; }
    bool gameOver() const { return m_gameOver; }
    // The level is over: blocks may still fall and land behind the card, but the listener hears of
    // no more landings.
    void stopLandingReports() { m_reportLandings = false; }
    bool spawnPending() const { return m_spawnPending; }
    const g10::G10Grid& grid() const { return m_grid; }
    const std::vector<G10Sprite*>& blocks() const { return m_blocks; }
    const std::vector<G10Sprite*>& selectedBlocks() const { return m_selectedBlocks; }
    G10Sprite* blockAt(int col, int row) const;

private:
    G10Board() = default;
    bool initBoard(const G10BoardConfig& config, G10BoardListener* listener);

    G10Sprite* makeBlock(g10::SpriteType type, int row, int col, bool spawnNext);
    void registerBlock(G10Sprite* block);
    void startFall(const g10::G10Fall& fall);
    void onLanded(G10Sprite* block, int col, int row);
    void spawnDue();
    void removeBlock(G10Sprite* block);
    void endLevel();
    G10Sprite* hitIn(const std::vector<G10Sprite*>& list, const engine::Vec2& world, bool needTouchable) const;

    G10BoardConfig m_config;
    G10BoardListener* m_listener = nullptr;
    std::vector<G10Sprite*> m_blocks;          // retained: registered, not selected
    std::vector<G10Sprite*> m_selectedBlocks;  // retained: the selection, in selection order
    g10::G10Grid m_grid;
    int m_spawnCount = 0;
    bool m_initialFill = true;
    bool m_moveBusy = false;
    bool m_gameOver = false;
    bool m_reportLandings = true;
    bool m_spawnPending = false;
};
