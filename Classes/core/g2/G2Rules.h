#pragma once
// Game 2's rules that need neither nodes nor physics: where a ball appears and where it heads,
// which image it wears and which ball a tap answers with. Draws come from the C library's
// lrand48 stream, in the order play makes them.

#include <string>
#include <vector>

namespace g2 {

constexpr int kTaskCount = 6;
constexpr int kStageCount = 2;
constexpr int kStageSeconds[kStageCount] = {3, 3};
constexpr float kPickDistance = 100.f;  // a tap answers with a ball nearer than this (points)
constexpr int kBallTag = 100;
constexpr const char* kBallName = "qiu";
// Most balls one task may hold; more do not fit the field without covering each other.
constexpr int kMaxBalls = 24;

// lrand48() * 2^-31, kept below 1 (the float product can round up to 1.0).
float unitDraw(long draw);

// "game2/unit_<a..j><a..i>.png" from two draws, colour first.
std::string ballImage(long colourDraw, long patternDraw);

// Where a ball of w x h points appears on a width x height screen, from two unit draws:
// x in [w, width - w], y in [h, 0.75 height - h].
void spawnPoint(float r, float r2, float width, float height, float w, float h, float& x, float& y);

// The heading of a new ball: (draw mod 360) taken as radians.
float headingOf(long draw);

struct BallSpot {
    float x = 0.f;
    float y = 0.f;
    bool selected = false;
};

// The index of the unselected ball nearest to (x, y) and less than kPickDistance away; a
// strictly nearer ball replaces an earlier one. -1 when there is none.
int pickBall(const std::vector<BallSpot>& balls, float x, float y);

}  // namespace g2
