#pragma once
// Form A's task row: the state of each task of the level (not played, in play, right, wrong)
// and its icon on the top bar, under the caption "通关进度" (where the table's row puts them).
// The states outlive the icons: the result card and the grade read them after the top bar went.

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
    // `count` tasks, all not played, their icons and the caption on `topBar` (states only
    // without one).
    void build(engine::Node* topBar, const TaskIconRow& row, int count);
    // Task `index` is in `state`, and its icon shows it (nothing outside the row).
    void set(int index, TaskState state);
    // Every icon shows its task's state again.
    void showAll();
    TaskState state(int index) const;
    int count() const { return static_cast<int>(m_states.size()); }
    int rightCount() const;
    // One entry per task: true when it is right.
    std::vector<bool> marks() const;
    // The icons went with the top bar's children; the states stay.
    void forget() { m_icons.clear(); }

private:
    void show(int index);

    const char* m_folder = "game1";
    std::vector<TaskState> m_states;
    std::vector<engine::Sprite*> m_icons;  // m_icons[i] shows m_states[i]; empty once forgotten
};

}  // namespace frame
