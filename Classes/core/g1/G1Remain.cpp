/*
 * Keeps two labels on the top bar, a caption and a number, and fades them as a pair. build() comes
 * first; without labels, or after forget(), setCount() and fade() do nothing.
 */
#include "core/g1/G1Remain.h"

#include <string>

#include "engine/actions/ActionInterval.h"
#include "engine/actions/FadeTo.h"
#include "engine/actions/Sequence.h"
#include "engine/scene/Label.h"
#include "util/Function.h"

using namespace engine;

void G1Remain::build(Node* topBar) {
    if (!topBar) {
        return;
    }
    const Size bar = topBar->getContentSize();
    m_caption = CREATE_LB(topBar, "剩余方块数: ", 30, Vec2(0.25f * bar.width, 0.35f * bar.height), "Thonburi");
    m_count = CREATE_LB(topBar, "0", 30, Vec2(0.38f * bar.width, 0.35f * bar.height), "Thonburi");
    if (m_count) {
        m_count->setTextColor(Color3B::WHITE);
        m_count->setOpacity(0);
        m_count->setUserData(m_caption);
    }
    if (m_caption) {
        m_caption->setOpacity(0);
    }
}

void G1Remain::setCount(int left) {
    if (m_count) {
        m_count->setString(std::to_string(left));
    }
}

void G1Remain::fade(bool in) {
    for (Label* label : {m_count, m_caption}) {
        if (!label) {
            continue;
        }
        // Drops a fade still waiting or running. Otherwise a task decided within the 2 s of the
        // fade in would have both fades working on the same opacity.
        label->stopAllActions();
        if (in) {
            label->runAction(Sequence::create(DelayTime::create(1.f), FadeIn::create(1.f), nullptr));
        } else {
            label->runAction(FadeOut::create(1.f));
        }
    }
}

void G1Remain::forget() {
    m_caption = nullptr;
    m_count = nullptr;
}
