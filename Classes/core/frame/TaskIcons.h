#pragma once
// Form A's row of task icons on the top bar, one per task of the level, under the caption
// "通关进度" (where the table's row puts them): not played, in play, right, wrong.

#include <vector>

#include "core/frame/PlayFrameTable.h"

namespace engine {
class Node;
class Sprite;
}  // namespace engine

namespace frame {

enum class TaskState { NotPlayed = -1, InPlay = 0, Right = 1, Wrong = 2 };

// The icon image of `state` in `folder` ("game1/noanswer.png", "game1/answering.png", ...).
const char* taskIconImage(const char* folder, TaskState state);

class TaskIcons {
public:
    // `count` icons, all not played, and the caption on `topBar`.
    void build(engine::Node* topBar, const TaskIconRow& row, int count);
    // Icon `index` shows `state` (nothing outside the row).
    void show(int index, TaskState state);
    int count() const { return static_cast<int>(m_icons.size()); }
    // The icons went with the top bar's children.
    void forget() { m_icons.clear(); }

private:
    const char* m_folder = "game1";
    std::vector<engine::Sprite*> m_icons;
};

}  // namespace frame
