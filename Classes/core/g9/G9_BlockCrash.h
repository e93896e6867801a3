#pragma once
// Game 9, block elimination ("消除方块"): a stage of `task` maps against one clock of `time`
// seconds. Each map shows a small target board and a large play board (G9Boards); a tap takes a
// group off the play board and the groups above it fall. The map is solved when the play board's
// cells are the target's, failed as soon as fewer blocks are left while they still differ.
//
// Flow (no countdown: play starts when the layer is made; the back key does nothing):
//   BuildMap -> createBlock() -> Playing -> taps ... -> solved or failed: MapDone -> the falls
//   end, then 1 s -> nextGate() -> BuildMap ... -> after the last map, or when the clock runs
//   out: finishRequest(). A passed stage sends one request and shows the pass-bar card after the
//   host's reply; a failed stage sends nothing and shows the card at once.
//
// A stage whose map list is shorter than `task` ends after its last map; a map that yields no
// play board is skipped (logged) and counts as not solved.

#include <memory>
#include <vector>

#include "core/frame/PlayLayer.h"
#include "core/g9/G9Boards.h"

class G9_Data;

namespace engine {
class Layer;
class Sprite;
}  // namespace engine

class G9_BlockCrash : public PlayLayer {
public:
    using Block = G9Block;

    // Play states.
    enum State { BuildMap = 1, Playing = 3, MapDone = 5 };

    // The layer for `data` (shared with DataParse), autoreleased; null when G9Problems refuses it.
    static G9_BlockCrash* create(std::shared_ptr<const G9_Data> data, int gate);

    G9_BlockCrash() : PlayLayer(9) {}
    ~G9_BlockCrash() override;

    using GameLayer::init;
    bool init(std::shared_ptr<const G9_Data> data, int gate);
    const char* typeName() const override { return "G9_BlockCrash"; }

    // The top bar with the progress bar (solved maps of `task`, pass mark at `target`).
    void initUI();
    // The map sequencer, every 0.01 s.
    void update(float dt) override;
    // Builds the next map on both boards.
    void createBlock();
    void nextGate();

    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void clickBlock(Block* b);
    void checkClickResult();

    void refershProgress();
    void finishRequest();

    // Map k seeds its draws with the clock's seconds (or the pinned seed + k).
    int state() const { return m_state; }
    int mapIndex() const { return m_mapIndex; }
    int solvedCount() const;
    const G9Boards& boards() const { return m_boards; }

protected:
    void startPlay() override;
    void clearPlay() override;
    void onResultShown(const frame::ResultScreen& screen) override;

private:
    void showMark(const char* image);
    int mapCount() const;

    std::shared_ptr<const G9_Data> m_data;
    engine::Layer* m_gameLayer = nullptr;
    engine::Sprite* m_playBoard = nullptr;
    engine::Sprite* m_targetBoard = nullptr;
    int m_state = BuildMap;
    int m_cols = 0;
    int m_rows = 0;
    G9Boards m_boards;  // both grids, the play board's groups, origin and cell size
    int m_mapIndex = 0;
    float m_delay = 0.f;
};
