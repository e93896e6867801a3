#pragma once
// The progress bar on a game's top bar ("main/top_bg.png", tag 111): a fill, an end cap that
// follows the fill's end, the count of done tasks, and marks at the pass count and the end.

#include <string>

namespace engine {
class Label;
class Node;
class ProgressTimer;
class Sprite;
}  // namespace engine

namespace frame {

class TopBarProgress {
public:
    // Builds the bar on `topBar`. With `withNumbers`, the pass count and the total are written
    // above their marks, the images "<markFolder>/progressPoint.png" and "progressEnd.png".
    // Returns false (and logs) when an image is missing.
    bool build(engine::Node* topBar, int passCount, int total, bool withNumbers,
               const std::string& markFolder = "game3");

    // Shows done / total; the end cap hides from 97 % on.
    void refresh(int done, int total);

    engine::ProgressTimer* fill() const { return m_fill; }
    engine::Sprite* endCap() const { return m_endCap; }
    engine::Label* countLabel() const { return m_count; }
    float barWidth() const { return m_barWidth; }

private:
    engine::ProgressTimer* m_fill = nullptr;
    engine::Sprite* m_endCap = nullptr;
    engine::Label* m_count = nullptr;
    float m_barWidth = 0.f;
};

// x of a mark at `count` of `total` on a bar `width` wide (0 when total is 0).
float markX(int count, int total, float width);

}  // namespace frame
