#pragma once
// Game 1's count of blocks still to pick, on the top bar: the caption "剩余方块数: " and the
// number, both hidden until the board is covered, fading out when the task is decided. The top
// bar owns the labels; forget() drops them when the result screen retitles the bar.

namespace engine {
class Label;
class Node;
}  // namespace engine

class G1Remain {
public:
    // The two labels on `topBar`, transparent (nothing without a bar).
    void build(engine::Node* topBar);
    void setCount(int left);
    // A 1 s fade in after 1 s (in), or a 1 s fade out.
    void fade(bool in);
    void forget();

private:
    engine::Label* m_caption = nullptr;
    engine::Label* m_count = nullptr;
};
