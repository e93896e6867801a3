/*
 * Runs a level of stacked-disk questions as a chain of callbacks. Once play starts, the desk, the
 * level clock and the touches are set up and the first question is drawn. A touch ending on an
 * option is graded, the mark's animation clears the desk, and its last step draws the next
 * question or ends the level. m_state lets taps through only while it is 1. The clock, the last
 * answer and a question that cannot be made all lead to finishRequest.
 */
#include "core/g4/G4_StackDisk.h"

#include "core/g4/G4Problems.h"
#include "core/g4/TouchDisk.h"
#include "data/GameData.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/actions/FadeTo.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Create.h"
#include "engine/input/Touch.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"
#include "util/Function.h"
#include "util/GameLog.h"
#include "util/Shake.h"

using namespace engine;

G4_StackDisk* G4_StackDisk::create(std::shared_ptr<const G4_Data> data, int gate) {
    return engine::create<G4_StackDisk>(data, gate);
}

G4_StackDisk::~G4_StackDisk() = default;

bool G4_StackDisk::init(std::shared_ptr<const G4_Data> data, int gate) {
    if (!playable(G4Problems(data.get())) || !initPlay(data.get(), gate)) return false;
    // Set before the countdown starts, since startPlay and all that follows read m_data unchecked.
    m_data = data;
    addResultLayer(m_bg);
    startCountdown();
    return true;
}

void G4_StackDisk::startPlay() {
    initUI();
    startLevelClock(static_cast<float>(m_data->stage_time), [this]() { finishRequest(); });
    listenToTouches();
    // Comes last: the first question needs the seeded draws, the reset index and the built desk
    // from initUI.
    createQuestion();
}

void G4_StackDisk::initUI() {
    m_questionIndex = 0;
    m_colorCount = g4::kColourCount;
    m_rightCount = 0;
    m_state = 0;
    seedDraws(0, ClockSeed::Milliseconds);

    if (!m_desk.build(m_bg)) GAME_LOG("game 4 panel images missing");
    if (Sprite* bar = buildTopBar(1304.f)) m_progress.build(bar, m_data->stage_aim, m_data->question_number, true);
    initAnswerPoint();
}

void G4_StackDisk::initAnswerPoint() { m_desk.initAnswerPoint(); }

// questions_index holds positions counted from 1: an entry of 3 selects questions[2]. An index
// past the list, a position outside the catalogue or a null entry gives false and leaves shape
// untouched.
bool G4_StackDisk::currentShape(g4::QuestionShape& shape) const {
    const size_t k = static_cast<size_t>(m_questionIndex);
    if (m_questionIndex < 0 || k >= m_data->questions_index.size()) return false;
    const int position = m_data->questions_index[k];
    if (position < 1 || static_cast<size_t>(position) > m_data->questions.size()) return false;
    const G4_Data::_question* entry = m_data->questions[static_cast<size_t>(position - 1)];
    if (!entry) return false;
    shape = {m_data->stage_class, entry->units, entry->options, m_data->stage_color};
    return true;
}

void G4_StackDisk::createQuestion() {
    g4::QuestionShape shape;
    if (!currentShape(shape)) {
        GAME_LOG_ERROR("game 4: question " + std::to_string(m_questionIndex + 1) + " has no catalogue entry");
        // Grades the answers given so far; just returning would leave the player with nothing to
        // tap until the clock ran out.
        finishRequest();
        return;
    }
    g4::LibcDraws draws;
    g4::Question question;
    g4::Trace trace;
    if (GameLog::shareLog()->accepts(kLogDebug)) trace = [](const std::string& line) { GAME_LOG(line); };
    if (!g4::createQuestion(shape, draws, question, trace)) {
        // The ready panel replays every shape, so this is a rare draw: end the level cleanly.
        GAME_LOG_ERROR("game 4: question " + std::to_string(m_questionIndex + 1) + " not made: " + question.stuck);
        finishRequest();
        return;
    }
    createTopStackDisk(question.stack);
    createChooseStackDisk(question.options, question.correct);
}

void G4_StackDisk::createTopStackDisk(const g4::DiskList& stack) { m_desk.createTopStackDisk(stack); }

void G4_StackDisk::createChooseStackDisk(const std::vector<g4::DiskList>& options, int correct) {
    if (!m_desk.createChooseStackDisk(options, correct)) return;
    m_state = 1;  // answers count at once, during the fade-in
}

bool G4_StackDisk::onTouchBegan(Touch*, Event*) { return true; }

void G4_StackDisk::onTouchMoved(Touch*, Event*) {}

// The place where the finger lifts decides, so a touch may begin elsewhere and slide onto an
// option.
void G4_StackDisk::onTouchEnded(Touch* touch, Event*) {
    if (!touch || m_state != 1) return;
    const std::vector<TouchDisk*> hit = m_desk.optionsAt(touch->getLocation());
    if (hit.empty()) return;
    // The places never overlap; one touch answers once.
    TouchDisk* option = hit.front();
    option->runAction(Shake::create(0.3f, 4.f));
    showPlayerAnswer(option->getRight());
}

void G4_StackDisk::showPlayerAnswer(bool right) {
    GAME_LOG("回答结果 : " + std::to_string(right ? 1 : 0) + " ");
    // Closed before the mark appears, so a second tap during the animation cannot count the same
    // question twice.
    m_state = 0;
    if (right) {
        m_rightCount += 1;
        refershProgress();
    }
    m_questionIndex += 1;
    Sprite* mark = m_desk.answerMark();
    if (!mark) {
        afterMark();
        return;
    }
    mark->stopAllActions();
    mark->setTexture(right ? "game4/answer_right.png" : "game4/answer_wrong.png");
    // The previous answer's FadeOut left the mark at opacity 0, so it is raised again here.
    mark->setOpacity(255);
    mark->setVisible(true);
    // At 0.5 s the desk clears and the mark starts its own 0.3 s fade beside this sequence; it is
    // gone by 0.8 s and hidden at 1.1 s. Only then does afterMark run, and untilEnded keeps it
    // from drawing a question after the level has ended.
    mark->runAction(Sequence::create(DelayTime::create(0.5f), CallFunc::create([this, mark] {
                                         clearDesk();
                                         mark->runAction(FadeOut::create(0.3f));
                                     }),
                                     DelayTime::create(0.6f), CallFunc::create([mark] { mark->setVisible(false); }),
                                     CallFunc::create(untilEnded([this] { afterMark(); }))));
}

void G4_StackDisk::afterMark() {
    // The index was already advanced by the answer: with 5 questions, the fifth answer makes it 5
    // and the level ends.
    if (m_questionIndex < m_data->question_number) {
        createQuestion();
        return;
    }
    GAME_LOG("答题结束...");
    finishRequest();
}

void G4_StackDisk::clearDesk() { m_desk.clearDesk(); }

void G4_StackDisk::refershProgress() { m_progress.refresh(m_rightCount, m_data->question_number); }

void G4_StackDisk::finishRequest() {
    finishLevel(frame::outcomeOf(m_rightCount, m_data->question_number, m_data->stage_aim));
}

// The clock can run out with options still on the desk, so they are cleared here, and state 2
// makes onTouchEnded ignore later taps.
void G4_StackDisk::onLevelEnded() {
    m_state = 2;
    clearDesk();
    m_desk.setPanelsVisible(false);
}
