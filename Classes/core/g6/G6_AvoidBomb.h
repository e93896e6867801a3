#pragma once
// Game 6, avoid the bombs ("连线避炸弹"): each task lays an n x n board over a hidden path walked
// from a block on the edge; bombs placed around and away from it are shown for 2 s and covered
// again, then the path's two ends are marked. The player draws a trace with one finger from one
// end to the other; it is right when it runs over no bomb. The bombs are revealed, the board
// slides out to the left and the next one slides in. After the last task the level ends with the
// grade of seven tasks (7 right: 3; at least 5: 1; else 0) and the answer-mark card.
//
// State machine (update, every 0.01 s, does nothing while a block of the board moves):
//   BuildBoard -> createBlock -> BombsShown -> showEndPath -> Drawing
//   -> (the trace holds both ends and three blocks) showAllBomb -> Judged
//   -> switchNewGame: the board slides out, then the next board (BombsShown) or the level's end.
//
// The board and its blocks are G6Board and G6Block; the rules under them (route walk, bombs,
// trace) are the pure unit in G6Route / G6Bombs / G6Trace.

#include <memory>
#include <string>
#include <vector>

#include "core/frame/PlayLayer.h"
#include "core/g6/G6Trace.h"

class G6Block;
class G6Board;
class G6_Data;

namespace engine {
class Sprite;
}  // namespace engine

class G6_AvoidBomb : public PlayLayer {
public:
    using Block = G6Block;

    enum State { Drawing = 0, BuildBoard = 1, BombsShown = 4, Judged = 5 };

    // The layer for `data` (shared with DataParse), autoreleased; null when G6Problems
    // refuses it. Board k (from 1) seeds the generator from the clock in seconds, or with the
    // pinned seed + k.
    static G6_AvoidBomb* create(std::shared_ptr<const G6_Data> data, int gate);

    G6_AvoidBomb();
    ~G6_AvoidBomb() override;

    using PlayLayer::init;
    bool init(std::shared_ptr<const G6_Data> data, int gate);
    const char* typeName() const override { return "G6_AvoidBomb"; }

    void update(float dt) override;
    void createBlock(bool later);
    void showEndPath();
    void showAllBomb();
    void switchNewGame();
    void refershUI();
    void refershOpacity();
    void finishRequest();

    int state() const { return m_state; }
    G6Board* board() const { return m_blockLayer; }

protected:
    void startPlay() override;

    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchMoved(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;
    void onTouchCancelled(engine::Touch* touch, engine::Event* event) override;

private:
    int blockUnder(engine::Touch* touch) const;
    void dropTrace();
    size_t taskCount() const;
    // The board in play, which the pause panel freezes (the table's policy).
    void setBoard(G6Board* board);

    std::shared_ptr<const G6_Data> m_data;
    G6Board* m_blockLayer = nullptr;
    g6::G6Trace m_trace;
    int m_state = BuildBoard;
    int m_taskIndex = 0;  // tasks started
};
