#include "core/frame/LevelEnd.h"

#include <string>

#include "PlatformInterface.h"
#include "core/shell/SelectMap.h"
#include "engine/scene/Node.h"
#include "util/GameLog.h"

namespace frame {

bool LevelEnd::request(PlatformDelegate* delegate, const PlayFrameValues& values, int done, int total,
                       int passCount, int* stars) {
    const int grade = starGrade(values.grade, done, total, passCount);
    if (stars) {
        *stars = grade;
    }
    return requestWithGrade(delegate, values.idSent, grade);
}

bool LevelEnd::requestWithGrade(PlatformDelegate* delegate, const char* idSent, int stars) {
    if (m_ended || m_left) {
        return false;
    }
    m_ended = true;
    m_stars = stars;
    PlatformInterface::setDelegate(delegate);
    const SelectMap* map = SelectMap::getInstance();
    const std::string gate = std::to_string(map ? map->m_curGate : 0);
    PlatformInterface::onRequest(PlatformInterface::m_userid.c_str(), idSent, gate.c_str(), stars, "aaa");
    return true;
}

bool LevelEnd::endWithoutRequest() {
    if (m_ended || m_left) {
        return false;
    }
    m_ended = true;
    return true;
}

void LevelEnd::onResponse(engine::Node* layer, std::function<void()> show) {
    if (!m_ended || m_replied || m_left || !layer) {
        return;
    }
    m_replied = true;
    layer->scheduleOnce([show](float) { show(); }, 0.01f, "levelEndResult");
}

}  // namespace frame
