/*
 * Draws a question on two panels: the stack as bars in the upper one, the options as touch areas
 * holding rings in the lower one. build() must come first, then initAnswerPoint(), because the
 * places are measured from the lower panel and options cannot be laid out without them. Each
 * question then adds its nodes to two lists, which clearDesk() empties for the next one.
 */
#include "core/g4/G4Desk.h"

#include <cstdio>

#include "core/g4/TouchDisk.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/actions/FadeTo.h"
#include "engine/actions/Sequence.h"
#include "engine/scene/Sprite.h"
#include "util/GameLog.h"

using namespace engine;

namespace {

std::string diskImage(const g4::Disk& disk, int style, char view) {
    char name[64];
    // Colour red, style 1 and view L give game4/red_1_L.png.
    std::snprintf(name, sizeof name, "game4/%s_%d_%c.png", disk.color.c_str(), style, view);
    return name;
}

Sprite* panel(Node* bg, const char* image, float fy) {
    Sprite* s = Sprite::create(image);
    if (!s) return nullptr;
    const Size size = bg->getContentSize();
    s->setPosition(0.5f * size.width, fy * size.height);
    bg->addChild(s);
    return s;
}

}  // namespace

bool G4Desk::build(Node* bg) {
    if (!bg) return false;
    // Both panels are attempted even if the first fails, so after a false result one may still be
    // attached to bg.
    m_sidePanel = panel(bg, "game4/side_view_bg.png", 0.7f);
    m_topPanel = panel(bg, "game4/top_view_bg.png", 0.3f);
    return m_sidePanel && m_topPanel;
}

void G4Desk::initAnswerPoint() {
    if (!m_topPanel) return;
    const Size s = m_topPanel->getContentSize();
    const float w = s.width, h = s.height;
    m_answerPoints[2] = {Vec2(w / 2 - 150, 0.55f * h), Vec2(w / 2 + 150, 0.55f * h)};
    // With a panel 600 wide, three options sit at x 150 and 450 in the upper row and 300 in the
    // lower.
    m_answerPoints[3] = {Vec2(w / 2 - 150, 0.75f * h), Vec2(w / 2 + 150, 0.75f * h), Vec2(w / 2, 0.35f * h)};
    m_answerPoints[4] = {Vec2(w / 2 - 170, 0.75f * h), Vec2(w / 2 + 110, 0.75f * h), Vec2(w / 2 - 110, 0.35f * h),
                         Vec2(w / 2 + 170, 0.35f * h)};
    m_answerMark = Sprite::create("game4/answer_right.png");
    if (!m_answerMark) return;
    m_answerMark->setPosition(w / 2, h);
    m_answerMark->setVisible(false);
    m_topPanel->addChild(m_answerMark, 2);
}

void G4Desk::createTopStackDisk(const g4::DiskList& stack) {
    if (!m_sidePanel) return;
    GAME_LOG("创建顶视图 数量为: " + std::to_string(stack.size()) + "  ");
    const Size s = m_sidePanel->getContentSize();
    for (size_t i = 0; i < stack.size(); ++i) {
        Sprite* bar = Sprite::create(diskImage(stack[i], 1, 'L'));
        if (!bar) continue;
        // The height follows the index, so the third bar sits 60 points above the first, and a bar
        // whose image is missing leaves a gap.
        bar->setPosition(0.5f * s.width, 0.4f * s.height + 30.f * static_cast<float>(i));
        // Only the width is scaled: size 7 gives a bar 0.7 as wide at full height.
        bar->setScale(static_cast<float>(stack[i].size) / 10.f, 1.f);
        m_sidePanel->addChild(bar, 1);
        m_sideBars.push_back(bar);
    }
}

bool G4Desk::createChooseStackDisk(const std::vector<g4::DiskList>& options, int correct) {
    // The lookup guards the indexing of places below; it also fails for any count while
    // initAnswerPoint() has not filled the map.
    auto places = m_answerPoints.find(static_cast<int>(options.size()));
    if (!m_topPanel || places == m_answerPoints.end()) {
        GAME_LOG_ERROR("错误的答案数量 : " + std::to_string(options.size()) + " ");
        return false;
    }
    for (size_t i = 0; i < options.size(); ++i) {
        TouchDisk* area = TouchDisk::create();
        if (!area) continue;
        area->setPosition(places->second[i]);
        // Correctness is kept on the area itself, so it still holds if a skipped area shifts later
        // positions in m_options. An index outside the options marks none as right.
        area->setRight(static_cast<int>(i) == correct);
        m_topPanel->addChild(area, 2);
        const Size a = area->getContentSize();
        // Rings share one centre and are added in list order, so later ones draw over earlier
        // ones; a list with the largest first keeps the smaller rings visible.
        for (const g4::Disk& disk : options[i]) {
            Sprite* ring = Sprite::create(diskImage(disk, disk.style == 1 ? 1 : 2, 'R'));
            if (!ring) continue;
            ring->setPosition(0.5f * a.width, 0.5f * a.height);
            ring->setScale(static_cast<float>(disk.size) / 10.f);
            // Starts transparent so that the fade-in does not begin with a visible flash.
            ring->setOpacity(0);
            area->addChild(ring);
            ring->runAction(FadeIn::create(0.5f));
        }
        m_options.push_back(area);
    }
    return true;
}

void G4Desk::clearDesk() {
    for (Sprite* bar : m_sideBars) bar->runAction(Sequence::create(FadeOut::create(0.3f), RemoveSelf::create()));
    // Forgotten while still fading, so no pointer remains once the bars remove themselves and a
    // new question can be added meanwhile.
    m_sideBars.clear();
    for (TouchDisk* area : m_options) {
        // The rings are faded one by one, while their area just waits the same 0.3 s and then
        // takes them away with it.
        for (Node* ring : area->getChildren()) ring->runAction(FadeOut::create(0.3f));
        area->runAction(Sequence::create(DelayTime::create(0.3f), RemoveSelf::create()));
    }
    m_options.clear();
}

void G4Desk::setPanelsVisible(bool visible) {
    if (m_sidePanel) m_sidePanel->setVisible(visible);
    if (m_topPanel) m_topPanel->setVisible(visible);
}

std::vector<TouchDisk*> G4Desk::optionsAt(const Vec2& world) const {
    std::vector<TouchDisk*> hit;
    // Overlapping boxes can give several hits, and a miss gives an empty list.
    for (TouchDisk* area : m_options)
        if (area->getBoundingBoxInWorld().containsPoint(world)) hit.push_back(area);
    return hit;
}
