#pragma once
// The level's clock and its time bar: `seconds` counted down in the steps the layer gives it,
// shown as the share left on the bar "game3/timeProgress.png" (or a game's own image) along the
// bottom edge of the top bar. The layer steps it only while play runs (PlayLayer::schedulePlay).

#include <string>

namespace engine {
class Node;
class ProgressTimer;
}  // namespace engine

namespace frame {

class LevelClock {
public:
    // Starts the count of `seconds` and builds the bar on `topBar` (no bar when it is null or
    // the image is missing: the clock still runs, logged).
    void start(float seconds, engine::Node* topBar, const std::string& image);

    // One step: the time left shrinks by `dt` and the bar follows. True once the time is up
    // (and on every later step).
    bool step(float dt);

    float timeLeft() const { return m_left; }
    bool timeUp() const;
    float seconds() const { return m_seconds; }
    engine::ProgressTimer* bar() const { return m_bar; }
    // The bar went with the top bar's children.
    void forgetBar() { m_bar = nullptr; }

private:
    float m_seconds = 0.f;
    float m_left = 0.f;
    engine::ProgressTimer* m_bar = nullptr;
};

}  // namespace frame
