#pragma once
// The level skeleton every game derives from. It owns everything a level has that is not the
// game itself, and reads the game's row of the per-game table (PlayFrameTable) for what differs:
//
//   built      the game's create(record, gate) and init: playable(G<N>Problems(record)) refuses
//              a record the game cannot play; initPlay(record, gate): the engine layer, the
//              background m_bg, the gate the request will carry; the game builds its screen;
//              startCountdown(): the countdown of the game's kind (the turning card, the three
//              ticks at once, or none), the keys at once where the table says so.
//   playing    the countdown's last tick (reverseTime) turns the keys on, adds the pause button
//              and calls the game's startPlay(). Every clock and sequencer of the game runs
//              through schedulePlay / afterPlayTime and the level clock (startLevelClock): they
//              stand still while the pause panel is open and stop when the level ends. What else
//              the pause holds is the table's pause policy (freeze the board, hold the spawns).
//              Touches that begin while paused or after the end never reach the game.
//   ended      the game hands its outcome in once (finishLevel): the play timers stop, the table
//              says what goes at once (pause button, top bar, touches), the game's
//              onLevelEnded() takes its own pieces away, and the request carries the table's
//              grade rule (or the game's own); a failed level of a game that asks nothing on a
//              fail shows its card at once. Keys go off; a second end does nothing.
//   result     the host's reply (onResponse) shows the result card 0.01 s later, once: the game's
//              clearPlay(), then the card of the game's form, built from the outcome.
//   left       restart / exit / back / next gate / the back key (by the table): from the first
//              step of leaving nothing of the game runs any more (GameLayer::beginLeaving).
//
// Form A games keep their tasks in the skeleton's task row (buildTaskRow / setTaskState): it
// draws the icons, and taskOutcome() counts the right ones for the grade and the card's marks.
//
// A game overrides startPlay(), and where it needs them onLevelEnded(), clearPlay(),
// onResultShown() and the touch handlers (bound by listenToTouches()). Its random draws start
// from seedDraws(), which a test pins through pinDraws().
//
// Ownership: the scene graph owns the layer and its nodes; node fields are non-owning. The game
// holds its level record as a typed share (std::shared_ptr<const G<N>_Data>, given to its
// create), so the record outlives the layer even when the map loads another gate while this one
// slides out.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "PlatformDelegate.h"
#include "core/frame/GameLayer.h"
#include "core/frame/LevelClock.h"
#include "core/frame/PlayFrame.h"
#include "core/frame/TaskIcons.h"

struct LevelProblem;

namespace engine {
class Event;
class Layer;
class Node;
class Sprite;
class Touch;
}  // namespace engine

class PlayLayer : public GameLayer, public PlatformDelegate {
public:
    // The top bar "main/top_bg.png" on the background.
    static constexpr int kTopBarTag = 111;

    ~PlayLayer() override;

    const frame::PlayFrameValues& values() const { return m_values; }
    // The gate this level plays (given to the game's create).
    int gate() const { return m_gate; }
    bool hasStarted() const { return m_started; }
    bool hasEnded() const { return m_end.hasEnded(); }
    // The grade the request carried (0 before the end or without a request).
    int starsSent() const { return m_end.starsSent(); }
    // Seconds left on the level clock (0 without one).
    float timeLeft() const { return m_clock.timeLeft(); }
    bool timeIsUp() const { return m_clock.timeUp(); }

    // Tests: the level's random draws start from `seed` (round k of the level from seed + k)
    // instead of the clock. Takes effect for the draws made after the call.
    void pinDraws(long seed) { m_pinnedSeed = seed; }

    // One tick of the start countdown; the last one starts play.
    void reverseTime(engine::Node* sender);
    // The host's reply: the result screen once, 0.01 s later.
    void onResponse() override;
    // The result screen (the game's finish / showResultLayer): the game's clearPlay(), then the
    // card of the game's form. Runs once.
    void showResult(float dt);
    // Watcher of the end bar's tip (forms B1 and B2), every 0.01 s for 1.5 s.
    void refershEndPro(float dt);

    // Back key by the table: pause toggle, leave the level at once, or nothing.
    void onKeyReleased(engine::KeyCode key, engine::Event* event) override;
    void ShowMenu(bool paused) override;
    void RestartGame() override;
    // The pause panel's "退出": back to the map without a request.
    void ExitGame() override;

protected:
    explicit PlayLayer(int gameId);

    // The game's check of its record: false (the first reason logged) when it cannot be played.
    bool playable(const std::vector<LevelProblem>& problems) const;
    // First step of the game's init: the engine layer and the background, for `gate` (the gate
    // the request carries). False (logged) when the game was given no record (`record` null),
    // has no row in the table or the background cannot be made.
    bool initPlay(const void* record, int gate);
    // Last step of the game's init: the countdown of the game's kind.
    void startCountdown();

    // --- hooks ------------------------------------------------------------------------------
    // The countdown's last tick: build the board, the top bar contents, schedule the clocks.
    virtual void startPlay() = 0;
    // The level has just ended (once, inside finishLevel, before the request goes out): take
    // away what must not stay in play (a banner, the answer buttons, a desk's pending marks).
    virtual void onLevelEnded() {}
    // Just before the result card: take the game's board off the screen.
    virtual void clearPlay() {}
    // Just after the result card was built.
    virtual void onResultShown(const frame::ResultScreen& screen) { (void)screen; }

    // Touch handlers of the listener listenToTouches() adds (scene-graph priority, stored as the
    // layer's touch listener). While paused no touch begins or moves, and one that ends comes
    // as cancelled; after the end of the level none reaches the game.
    virtual bool onTouchBegan(engine::Touch* touch, engine::Event* event);
    virtual void onTouchMoved(engine::Touch* touch, engine::Event* event);
    virtual void onTouchEnded(engine::Touch* touch, engine::Event* event);
    virtual void onTouchCancelled(engine::Touch* touch, engine::Event* event);
    void listenToTouches();

    // --- play time ----------------------------------------------------------------------------
    // Whether play time runs now: not paused, not ended, not leaving.
    bool playRuns() const;
    // `step` every `interval` seconds of play under `key`: not while paused, never after the
    // level ended or while it leaves.
    void schedulePlay(std::function<void(float)> step, float interval, const std::string& key);
    // `then` wrapped so that it does nothing once the level has ended: for a piece's callback
    // (a slide, an animation) that may come after the result went out.
    std::function<void()> untilEnded(std::function<void()> then);
    // `then` once, after `seconds` of play (the same rules), under `key`.
    void afterPlayTime(float seconds, const std::string& key, std::function<void()> then);
    // The level clock of `seconds` with its time bar on the top bar (built first), stepped every
    // `interval`; `timeUp` runs once when it reaches zero.
    void startLevelClock(float seconds, std::function<void()> timeUp, float interval = 0.1f,
                         const std::string& barImage = "game3/timeProgress.png");

    // --- pause policy (the table's column) ------------------------------------------------------
    // FreezeBoard: the node whose actions (and its children's) stop while the pause panel is
    // open; null for none. The game names its board again whenever it changes.
    void setPausedBoard(engine::Node* board) { m_pausedBoard = board; }
    // HoldSpawns: true while the pause panel is open, so a spawn that falls due waits.
    bool spawnsHeld() const;

    // --- random draws -------------------------------------------------------------------------
    // Seeds the C library's generator for round `round` of the level (a board, a stage, a map):
    // the pinned seed + round, else the clock (in milliseconds, or seconds). Logs the seed.
    enum class ClockSeed { Seconds, Milliseconds };
    long seedDraws(int round, ClockSeed clock);
    // A stream the rules fix (the same for every play, pinned or not).
    void seedDrawsFixed(long seed);
    bool drawsPinned() const { return m_pinnedSeed.has_value(); }

    // --- screen pieces ------------------------------------------------------------------------
    // The top bar on the background, anchored at its top-left corner at (0, top).
    engine::Sprite* buildTopBar(float top);
    engine::Sprite* topBar() const;
    // The task row: `count` tasks, not played; for form A with their icons and caption on the top
    // bar, as the table's row places them (the other forms keep the states only).
    void buildTaskRow(int count);
    int taskCount() const { return m_taskIcons.count(); }
    // Task `index` is in `state`; its icon shows it. Nothing once the level has ended.
    void setTaskState(int index, frame::TaskState state);
    frame::TaskState taskState(int index) const { return m_taskIcons.state(index); }
    // Every icon shows its task's state again, and the run log gets one "<task> <state>" line
    // per task. Nothing once the level has ended.
    void showTaskRow();
    // The row's outcome: the right tasks of the row against `passCount`, one mark per task.
    frame::LevelOutcome taskOutcome(int passCount) const;
    // Where the result card goes (default: the background).
    void setResultHolder(engine::Node* holder) { m_resultHolder = holder; }
    // A layer of its own for the result card, added to `parent` at `z`, and made the holder.
    engine::Layer* addResultLayer(engine::Node* parent, int z = 0);

    // --- end of level -------------------------------------------------------------------------
    // The level ends with `outcome` (once; false when it already ended or is leaving): the play
    // timers stop, what the table says goes, and the request is sent with the grade (the
    // table's rule, or outcome.stars for a game of its own grade). A failed level of a game that
    // asks nothing on a fail shows its card at once.
    bool finishLevel(const frame::LevelOutcome& outcome);

    const frame::PlayFrameValues& m_values;
    engine::Sprite* m_bg = nullptr;
    frame::TopBarProgress m_progress;
    frame::EndBar m_endBar;

    // A passed level that leaves before its card keeps its result: the pass applies now when the
    // host has answered, else when it does.
    void onLeaving() override;

private:
    void beginPlay();
    void tearDownAtEnd();
    void applyPausePolicy(bool paused);

    frame::StartCountdown m_countdown;
    frame::LevelEnd m_end;
    frame::LevelClock m_clock;
    frame::TaskIcons m_taskIcons;
    frame::ResultSummary m_summary;
    std::vector<std::string> m_playKeys;  // timers scheduled through schedulePlay / afterPlayTime
    std::optional<long> m_pinnedSeed;
    engine::Node* m_resultHolder = nullptr;
    engine::Node* m_pausedBoard = nullptr;
    const int m_gameId;
    int m_gate = 0;
    bool m_started = false;
    bool m_resultShown = false;
};
