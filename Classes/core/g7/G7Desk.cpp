/*
 * Plays one question at a time: ask draws a plan and sends its symbols flying, allMoveEnd opens
 * the board for touches, touchEnded picks one symbol, and showPlayerAnswer shows the mark until
 * markDone hands control back to the listener. m_state gates createQuestion, allMoveEnd and
 * touchEnded. build must succeed before a question is asked, since the later steps use the
 * background, the grid and the mark without checking them.
 */
#include "core/g7/G7Desk.h"

#include <cstdio>
#include <limits>

#include "core/g7/G7Sprite.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/actions/FadeTo.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Spawn.h"
#include "engine/core/Director.h"
#include "engine/scene/Sprite.h"
#include "util/GameLog.h"

using namespace engine;

namespace {

const char* const kRightMark = "game7/answer_right.png";
const char* const kWrongMark = "game7/answer_wrong.png";

}  // namespace

bool G7Desk::build(Node* bg, const G7DeskConfig& config, G7DeskListener* listener) {
    m_bg = bg;
    m_config = config;
    m_listener = listener;
    m_state = 0;
    initQuestionPoint();
    m_answerMark = Sprite::create(kRightMark);
    if (!m_answerMark) {
        GAME_LOG("answer mark missing");
        return false;
    }
    const Size size = bg->getContentSize();
    m_answerMark->setPosition(Vec2(0.5f * size.width, 0.6f * size.height));
    m_answerMark->setVisible(false);
    bg->addChild(m_answerMark, 2);
    return true;
}

void G7Desk::initQuestionPoint() { m_gridPoints = g7::gridPoints(); }

void G7Desk::createQuestion() {
    if (m_state == 3) return;
    switch (m_config.mapType) {
    case 1:
        createQuestion1();
        break;
    case 2:
        createQuestion2();
        break;
    case 3:
        createQuestion3();
        break;
    default:
        break;
    }
}

void G7Desk::createQuestion1() { ask(1, 0.2f, 0.3f); }
void G7Desk::createQuestion2() { ask(2, 0.3f, 0.5f); }
void G7Desk::createQuestion3() { ask(3, 0.3f, 0.5f); }

void G7Desk::ask(int mapType, float wait, float move) {
    // This only forgets the pointers; the old sprites must already have been taken off the board
    // by clearDesk, as the mark sequence does.
    m_symbols.clear();
    m_distractors.clear();
    m_state = 1;

    g7::QuestionPlan plan;
    std::vector<int> places;
    bool ok = g7::drawQuestion(mapType, m_config.unitsNumber, m_config.unitsKind, plan);
    if (ok) {
        m_distractors = plan.distractors;
        const Size visible = Director::getInstance()->getVisibleSize();
        // One start more than there are distractors, for the target at index 0. With 7 distractors
        // there are 8 starts, and symbol 3 takes m_distractors[2].
        const auto starts =
            g7::drawStartPoints(static_cast<int>(m_distractors.size()) + 1, visible.width, visible.height);
        for (size_t i = 0; ok && i < starts.size(); ++i) {
            G7Sprite* symbol = G7Sprite::create(i == 0 ? plan.target : m_distractors[i - 1]);
            if (!symbol) {
                ok = false;
                break;
            }
            symbol->setRight(i == 0);
            symbol->setPosition(Vec2(static_cast<float>(starts[i].x), static_cast<float>(starts[i].y)));
            m_bg->addChild(symbol, 1);
            m_symbols.push_back(symbol);
        }
        GAME_LOG("gameSprites size : " + std::to_string(m_symbols.size()));
        ok = ok && g7::drawPlaces(static_cast<int>(m_symbols.size()), places);
    }
    if (!ok) {
        GAME_LOG("question could not be made: type " + std::to_string(mapType) + ", " +
                 std::to_string(m_config.unitsNumber) + " symbols, " + std::to_string(m_config.unitsKind) + " kinds");
        // A failure midway may leave some symbols on the background, so they are removed before
        // the listener hears of it.
        clearDesk();
        m_state = 0;
        if (m_listener) m_listener->questionFailed();
        return;
    }

    for (size_t i = 0; i < m_symbols.size(); ++i) {
        const g7::GridPoint& to = m_gridPoints[static_cast<size_t>(places[i])];
        auto* fly = MoveTo::create(move, Vec2(to.x, to.y));
        // Wait and flight time are the same for each symbol, so the last one's callback speaks for
        // them all: after 0.5 s in type 1, 0.8 s in types 2 and 3.
        if (i + 1 == m_symbols.size()) {
            m_symbols[i]->runAction(
                Sequence::create(DelayTime::create(wait), fly, CallFunc::create([this] { allMoveEnd(); })));
        } else {
            m_symbols[i]->runAction(Sequence::create(DelayTime::create(wait), fly));
        }
    }
}

void G7Desk::allMoveEnd() {
    GAME_LOG("All Move End...");
    if (m_state == 1) m_state = 2;
}

void G7Desk::touchEnded(const Vec2& location) {
    if (m_state != 2) return;
    // One answer per touch: where spinning boxes overlap, the symbol whose centre is nearest.
    G7Sprite* hit = nullptr;
    float best = std::numeric_limits<float>::max();
    for (G7Sprite* symbol : m_symbols) {
        if (!symbol->getBoundingBox().containsPoint(location)) continue;
        const Vec2 centre = symbol->getPosition();
        const float dx = centre.x - location.x;
        const float dy = centre.y - location.y;
        // Squared distances order the symbols without a root. On a tie the one earlier in
        // m_symbols wins, because the test is strict.
        if (dx * dx + dy * dy < best) {
            best = dx * dx + dy * dy;
            hit = symbol;
        }
    }
    if (hit) showPlayerAnswer(hit->getRight());
}

void G7Desk::showPlayerAnswer(bool right) {
    GAME_LOG(std::string("回答结果 : ") + (right ? "1" : "0") + " ");
    // Leaving state 2 first shuts out a second touch. As the state is set before the call, a
    // listener that calls end() here keeps state 3 for markDone to find.
    m_state = 0;
    if (m_listener) m_listener->questionAnswered(right);
    m_answerMark->setTexture(right ? kRightMark : kWrongMark);
    // The last fade-out left the mark at opacity 0, so it has to be made opaque again.
    m_answerMark->setOpacity(255);
    m_answerMark->setVisible(true);
    m_answerMark->stopAllActions();
    // The spawn lasts as long as its longer part, 0.6 s, so the mark has faded by 0.8 s and
    // markDone runs at 1.1 s.
    m_answerMark->runAction(Sequence::create(DelayTime::create(0.5f), CallFunc::create([this] { clearDesk(); }),
                                             Spawn::create(FadeOut::create(0.3f), DelayTime::create(0.6f)),
                                             CallFunc::create([this] { markDone(); })));
}

void G7Desk::markDone() {
    m_answerMark->setVisible(false);
    if (m_state == 3) return;  // the level ended while the mark showed: no new question
    if (m_listener) m_listener->answerShown();
}

void G7Desk::clearDesk() {
    // Removal with clean-up also stops the symbols' actions, so a flight cut short never calls
    // allMoveEnd.
    for (G7Sprite* symbol : m_symbols) symbol->removeFromParentAndCleanup(true);
    m_symbols.clear();
}

void G7Desk::end() {
    // A mark sequence under way keeps running; markDone then hides the mark and stops at state 3.
    m_state = 3;
    clearDesk();
}
