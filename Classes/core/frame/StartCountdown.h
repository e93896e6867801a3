#pragma once
// The start countdown: a card "main/reverse.png" with "3" on it that turns over to 2 and 1 and
// then starts the level. Ticks come 1.0 s, 2.2 s and 3.4 s after start().

#include <functional>

namespace engine {
class Label;
class Node;
class Sprite;
}  // namespace engine

namespace frame {

class StartCountdown {
public:
    // Called on each tick with the countdown sprite; the game forwards it to its reverseTime.
    using TickHandler = std::function<void(engine::Node*)>;

    // Adds the card at the centre of `parent` (the game's background) and runs its ticks.
    // Returns false (and logs) when the card cannot be built; the game then starts at once.
    bool start(engine::Node* parent, TickHandler onTick);

    // One tick: the counter goes down. Returns true on the last tick, after the card has been
    // removed: the game then runs its own start steps.
    bool tick();

    int counter() const { return m_counter; }
    // The number on the card; null once the level has started.
    engine::Label* label() const { return m_label; }

private:
    int m_counter = 3;
    engine::Label* m_label = nullptr;
    engine::Sprite* m_card = nullptr;
};

}  // namespace frame
