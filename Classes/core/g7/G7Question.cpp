/*
 * Draws a question as plain data: drawQuestion picks the target and the distractor looks, then
 * drawStartPoints and drawPlaces pick where the symbols start and land. They share one random
 * stream, so adding, dropping or reordering a draw changes what follows for a given seed.
 */
#include "core/g7/G7Question.h"

#include <cstdlib>

namespace g7 {

namespace {

G7SpriteProperty drawTarget() {
    const int shape = getRandomNum(0, kG7ShapeCount);
    const int color = getRandomNum(0, kG7ColorCount);
    const int variant = getRandomNum(1, kG7VariantCount);
    return G7SpriteProperty::make(shape, color, variant, 0);
}

void applyChange(int mapType, G7SpriteProperty& p) {
    // Map type 1 leaves out the spin. A redraw can hit the old value, so a change may leave the
    // look as it was, one reason why drawQuestion compares and retries.
    const int type = getRandomNum(1, mapType == 1 ? 3 : 4);
    switch (type) {
    case 1:
        p.setShape(getRandomNum(0, kG7ShapeCount));
        break;
    case 2:
        p.setColor(getRandomNum(0, kG7ColorCount));
        break;
    case 3:
        p.variant = getRandomNum(1, kG7VariantCount);
        break;
    default:
        if (mapType == 2) {
            // Type 2 can turn a kind back to rest; in type 3 a spin change always ends at -60 or
            // 60.
            static const int kSpins[3] = {-60, 0, 60};
            p.rotation = kSpins[getRandomNum(0, 3)];
        } else {
            static const int kSpins[2] = {-60, 60};
            p.rotation = kSpins[getRandomNum(0, 2)];
        }
        break;
    }
}

}  // namespace

bool drawQuestion(int mapType, int unitsNumber, int unitsKind, QuestionPlan& out) {
    out = QuestionPlan();
    if (mapType < 1 || mapType > 3 || unitsKind < 1) return false;
    out.target = drawTarget();
    std::vector<G7SpriteProperty> made{out.target};
    int remaining = unitsNumber - 1;
    int step = 0;
    for (int i = 0; i < unitsKind; ++i) {
        DistractorKind kind;
        // For 20 symbols and 3 kinds, 19 remain after the target: the first kind takes 2 to 7 (19
        // / 3 = 6 values). If it takes 7, 12 remain, the second also takes 2 to 7, and the last
        // gets the rest.
        kind.copies = i == unitsKind - 1 ? remaining : getRandomNum(2, remaining / (unitsKind - i));
        kind.look = out.target;
        for (int c = 0; c <= step; ++c) applyChange(mapType, kind.look);
        kind.changes = step + 1;
        while (checkVectorHaveVector(made, kind.look)) {
            if (kind.retries == kMaxRetries) return false;
            ++kind.retries;
            for (int c = 0; c <= step; ++c) applyChange(mapType, kind.look);
            kind.changes += step + 1;
        }
        // Only one entry per kind goes in, so a kind's own copies never count as a clash.
        made.push_back(kind.look);
        for (int c = 0; c < kind.copies; ++c) out.distractors.push_back(kind.look);
        out.kinds.push_back(kind);
        remaining -= kind.copies;
        step = (step + 1) % 3;
    }
    return true;
}

std::vector<StartPoint> drawStartPoints(int count, float visibleWidth, float visibleHeight) {
    std::vector<StartPoint> out;
    // With a height of 1000, y runs from 700 to 1899, and distractors under 1055 start on the
    // left.
    const int low = static_cast<int>(0.7f * visibleHeight);
    const int high = static_cast<int>(1.2f * visibleHeight);
    for (int i = 0; i < count; ++i) {
        StartPoint p;
        p.y = getRandomNum(low, high);
        if (i == 0) {
            p.x = static_cast<int>(0.5f * visibleWidth);
        } else if (static_cast<float>(p.y) < visibleHeight + 55.f) {
            p.x = getRandomNum(-360, -120);
        } else {
            p.x = getRandomNum(0, static_cast<int>(visibleWidth));
        }
        out.push_back(p);
    }
    return out;
}

bool drawPlaces(int count, std::vector<int>& out) {
    out.clear();
    if (count > kGridPlaces) return false;
    bool taken[kGridPlaces] = {};
    for (int i = 0; i < count; ++i) {
        int index = static_cast<int>(lrand48() % kGridPlaces);
        // The check on count leaves a free place for each symbol, so the step to the next free
        // place below always ends.
        for (int draws = 1; taken[index] && draws < kMaxPlaceDraws; ++draws) {
            index = static_cast<int>(lrand48() % kGridPlaces);
        }
        while (taken[index]) index = (index + 1) % kGridPlaces;  // only after kMaxPlaceDraws misses
        taken[index] = true;
        out.push_back(index);
    }
    return true;
}

}  // namespace g7
