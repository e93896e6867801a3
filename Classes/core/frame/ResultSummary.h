#pragma once
// What a finished level hands the result screen: its summary (the counts, pass and full score,
// the marks) and the pass bar of forms B1 and B2 with the watcher that hides its tip.

#include <functional>
#include <vector>

namespace engine {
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

}  // namespace frame
