/*
 * Turns raw lrand48 draws into a ball's image, place and heading, and finds the ball a tap means;
 * the functions keep no state.
 */
#include "core/g2/G2Rules.h"

#include <cmath>

namespace g2 {

float unitDraw(long draw) {
    const float r = static_cast<float>(static_cast<double>(draw) * (1.0 / 2147483648.0));
    return r < 1.f ? r : std::nextafter(1.f, 0.f);
}

std::string ballImage(long colourDraw, long patternDraw) {
    std::string name = "game2/unit_??.png";
    // The two question marks stand at 11 and 12: draws 23 and 10 give "game2/unit_db.png".
    name[11] = static_cast<char>('a' + colourDraw % 10);
    name[12] = static_cast<char>('a' + patternDraw % 9);
    return name;
}

void spawnPoint(float r, float r2, float width, float height, float w, float h, float& x, float& y) {
    // On a width of 750 with w = 100, r = 0.5 gives 100 + 0.5 * 550 = 375.
    x = w + r * (width - 2.f * w);
    y = h + r2 * (0.75f * height - 2.f * h);
}

float headingOf(long draw) { return static_cast<float>(draw % 360); }

int pickBall(const std::vector<BallSpot>& balls, float x, float y) {
    int best = -1;
    float bestDistance = kPickDistance;
    for (size_t i = 0; i < balls.size(); ++i) {
        if (balls[i].selected) continue;
        const float d = std::hypot(balls[i].x - x, balls[i].y - y);
        if (d < bestDistance) {
            bestDistance = d;
            best = static_cast<int>(i);
        }
    }
    return best;
}

}  // namespace g2
