#pragma once
// The result screen every level ends with: the top bar retitled, the card "game1/resultBg.png"
// growing in, the gate line, the middle in one of three forms (answer marks, pass bar, pass info),
// the count line, the verdict, the progress update with its IQ badge, and the buttons.

#include <functional>
#include <string>
#include <vector>

#include "core/frame/PlayFrameTable.h"

class GameLayer;

namespace engine {
class Node;
class ProgressTimer;
class Sprite;
}  // namespace engine

namespace frame {

// What the level achieved, as the result screen shows it.
struct ResultSummary {
    int gate = 0;
    int done = 0;       // right answers, solved maps, cleared targets...
    int total = 0;      // tasks of the level
    int passCount = 0;  // the bar's pass mark (forms B1 and B2)
    bool passed = false;
    bool fullScore = false;
    std::vector<bool> marks;  // form A: one entry per task, true when right
};

// Pass and full score read from done against the pass count and the total.
ResultSummary summaryFromCounts(int gate, int done, int total, int passCount);
// The card of a level that ended with `stars` (0 failed, 1 passed, 3 full score).
ResultSummary summaryOfGrade(int gate, int done, int total, int passCount, const std::vector<bool>& marks, int stars);

// The bar of forms B1 and B2 and the watcher that hides its tip near the ends. Lives in the game
// layer; the watcher is scheduled on the layer, so it stops when the layer goes.
struct EndBar {
    engine::ProgressTimer* timer = nullptr;
    engine::Sprite* tip = nullptr;
    float elapsed = 0.f;
    float width = 0.f;
    int tipEndMargins = 1;
    bool logTipHide = false;
    // What the 0.01 s timer calls (the layer's refershEndPro); by default watch() itself.
    std::function<void(float)> watcher;

    // One watcher step (refershEndPro). Returns true when the watcher should stop.
    bool watch(float dt);
};

// What the screen built, for callers and tests.
struct ResultScreen {
    engine::Sprite* card = nullptr;
    int badge = 0;
    bool nextItem = false;  // the next-gate item is offered (else restart)
    std::string gateLine;   // the gate line as written (form B1 games log it)
};

// Builds the screen for `layer`. `holder` receives the card; `topBar` is retitled (may be null).
// `endBar` (forms B1 and B2) is filled in and its watcher scheduled on the layer.
ResultScreen showResultScreen(GameLayer* layer, engine::Node* holder, engine::Node* topBar,
                              const PlayFrameValues& values, const ResultSummary& summary, EndBar* endBar);

// The gate line of the card: "第 %s 关" in Chinese numerals or "专注力 第%d关".
std::string gateLineText(GateLineKind kind, int gate);

}  // namespace frame
