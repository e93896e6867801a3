/*
 * Turns a level's counts or stars into the summary the result card reads, and steps the watcher
 * that shows the bar's tip only away from both ends.
 */
#include "core/frame/ResultSummary.h"

#include "engine/base/Log.h"
#include "engine/scene/Sprite.h"

namespace frame {

// Full score also needs a pass: 8 of 10 with a pass count of 6 is passed but not full. The marks
// stay empty.
ResultSummary summaryFromCounts(int gate, int done, int total, int passCount) {
    ResultSummary s;
    s.gate = gate;
    s.done = done;
    s.total = total;
    s.passCount = passCount;
    s.passed = done >= passCount;
    s.fullScore = s.passed && done >= total;
    return s;
}

// Stars alone decide the outcome, so 2 stars pass without full score; the counts are only carried
// along.
ResultSummary summaryOfGrade(int gate, int done, int total, int passCount, const std::vector<bool>& marks, int stars) {
    ResultSummary s;
    s.gate = gate;
    s.done = done;
    s.total = total;
    s.passCount = passCount;
    s.passed = stars > 0;
    s.fullScore = stars >= 3;
    s.marks = marks;
    return s;
}

bool EndBar::watch(float dt) {
    elapsed += dt;
    // The tip's 0.5 s delay and 1 s move end at 1.5 s, so later steps have nothing to follow.
    const bool finished = elapsed > 1.5f;
    if (tip) {
        const float x = tip->getPositionX();
        // With a width of 400, a tip 10 wide and one margin, the tip shows for x strictly between
        // 5 and 390.
        const float limit = width - static_cast<float>(tipEndMargins) * tip->getContentSize().width;
        const bool show = x > 5.f && x < limit;
        if (!show && logTipHide) {
            engine::log("%s", "");  // a plain empty line in the engine's debug log
        }
        tip->setVisible(show);
    }
    return finished;
}

}  // namespace frame
