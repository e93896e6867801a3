/*
 * Keeps one state per task and mirrors it in a row of icons on the top bar. build() sets up both,
 * set() stores a state and then redraws its icon, and the counting methods read the states alone.
 * Once the bar's children are removed, forget() must run before the next set() or showAll(), which
 * would otherwise touch icons that are gone.
 */
#include "core/frame/TaskIcons.h"

#include <string>

#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "util/Function.h"

using namespace engine;

namespace frame {

const char* taskIconImage(const char* folder, TaskState state) {
    // Compared as a string, since == on two char pointers would compare addresses. A folder other
    // than "game2" gets the "game1" images.
    const bool second = std::string(folder) == "game2";
    switch (state) {
    case TaskState::InPlay:
        return second ? "game2/answering.png" : "game1/answering.png";
    case TaskState::Right:
        return second ? "game2/scuess.png" : "game1/scuess.png";
    case TaskState::Wrong:
        return second ? "game2/answererror.png" : "game1/answererror.png";
    case TaskState::NotPlayed:
        break;
    }
    return second ? "game2/noanswer.png" : "game1/noanswer.png";
}

void TaskIcons::build(Node* topBar, const TaskIconRow& row, int count) {
    // Only the pointer is kept, so the folder text must outlive this object.
    m_folder = row.folder;
    m_icons.clear();
    // A negative count becomes 0 before the cast, which would otherwise turn it into a huge size.
    // The states are set even without a top bar.
    m_states.assign(static_cast<size_t>(count > 0 ? count : 0), TaskState::NotPlayed);
    if (!topBar) {
        return;
    }
    const Size size = topBar->getContentSize();
    for (int i = 0; i < count; ++i) {
        // Icons stand 25 points apart whatever the bar's width: with row.x 0.1 on a bar 600 wide,
        // icon 3 is at 60 + 75 = 135.
        const Vec2 at(row.x * size.width + 25.f * static_cast<float>(i), row.y * size.height);
        if (Sprite* icon = CREATE_SP(topBar, taskIconImage(m_folder, TaskState::NotPlayed), at, 1.f)) {
            m_icons.push_back(icon);
        }
    }
    if (Label* caption =
            CREATE_LB(topBar, "通关进度", 24, Vec2(0.85f * size.width, row.captionY * size.height), "Thonburi")) {
        caption->setTextColor(Color3B::WHITE);
    }
}

void TaskIcons::set(int index, TaskState state) {
    if (index < 0 || index >= count()) {
        return;
    }
    // Stored first, because show() picks the image from m_states.
    m_states[static_cast<size_t>(index)] = state;
    show(index);
}

void TaskIcons::showAll() {
    for (int i = 0; i < count(); ++i) {
        show(i);
    }
}

void TaskIcons::show(int index) {
    // Checked against the icons, not the states: after forget() a change of state is still kept
    // but draws nothing.
    if (index < 0 || static_cast<size_t>(index) >= m_icons.size()) {
        return;
    }
    m_icons[static_cast<size_t>(index)]->setTexture(taskIconImage(m_folder, m_states[static_cast<size_t>(index)]));
}

TaskState TaskIcons::state(int index) const {
    if (index < 0 || index >= count()) {
        return TaskState::NotPlayed;
    }
    return m_states[static_cast<size_t>(index)];
}

int TaskIcons::rightCount() const {
    int right = 0;
    for (TaskState s : m_states) {
        right += s == TaskState::Right ? 1 : 0;
    }
    return right;
}

// Tasks that are wrong, in play or not played all give false, so the number of true entries equals
// rightCount().
std::vector<bool> TaskIcons::marks() const {
    std::vector<bool> out;
    for (TaskState s : m_states) {
        out.push_back(s == TaskState::Right);
    }
    return out;
}

}  // namespace frame
