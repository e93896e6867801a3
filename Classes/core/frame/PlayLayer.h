#pragma once
// The level skeleton every game derives from. It owns everything a level has that is not the
// game itself, and reads the game's row of the per-game table (PlayFrameTable) for what differs:
//
//   built      initPlay(record): the engine layer, the background
//              m_bg; the game builds its screen; startCountdown(): the countdown of the game's kind
//              (the turning card, the three ticks at once, or none).
//   playing    the countdown's last tick (reverseTime) turns the keys on, adds the pause button
//              and calls the game's startPlay(). The pause panel sets m_paused, which the game
//              reads to freeze its clocks; touches that begin while paused never reach the game.
//   ended      the game calls endLevel (one request to the host with the table's grade rule),
//              endLevelWithGrade (a grade of its own) or endLevelWithoutRequest (the result at
//              once). Keys go off; a second end does nothing.
//   result     the host's reply (onResponse) shows the result card 0.01 s later, once: the game's
//              clearPlay(), then the card of the game's form from its resultSummary().
//   left       restart / exit / back / next gate / the back key (by the table): from the first
//              step of leaving nothing of the game runs any more (GameLayer::beginLeaving).
//
// A game overrides startPlay() and resultSummary(), and where it needs them clearPlay(),
// onResultShown() and the touch handlers (bound by listenToTouches()).
//
// Ownership: the scene graph owns the layer and its nodes; node fields are non-owning. The game
// holds its level record as a typed share (std::shared_ptr<const G<N>_Data>, given to its
// create), so the record outlives the layer even when the map loads another gate while this one
// slides out.

#include <memory>

#include "PlatformDelegate.h"
#include "core/frame/GameLayer.h"
#include "core/frame/PlayFrame.h"

namespace engine {
class Event;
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
    // The gate this level plays (the map's current gate when the layer was made).
    int gate() const { return m_gate; }
    bool hasStarted() const { return m_started; }
    bool hasEnded() const { return m_end.hasEnded(); }
    // The grade the request carried (0 before the end or without a request).
    int starsSent() const { return m_end.starsSent(); }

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

    // First step of the game's init: the engine layer and the background. False (logged) when the
    // game was given no record (`record` null) or the background cannot be made.
    bool initPlay(const void* record);
    // Last step of the game's init: the countdown of the game's kind.
    void startCountdown();

    // --- hooks ------------------------------------------------------------------------------
    // The countdown's last tick: build the board, the top bar contents, schedule the clocks.
    virtual void startPlay() = 0;
    // What the result card shows (the skeleton fills in the gate).
    virtual frame::ResultSummary resultSummary() const = 0;
    // Just before the result card: take the game's board off the screen.
    virtual void clearPlay() {}
    // Just after the result card was built.
    virtual void onResultShown(const frame::ResultScreen& screen) { (void)screen; }

    // Touch handlers of the listener listenToTouches() adds (scene-graph priority, stored as the
    // layer's touch listener). A touch that begins while paused is not passed on.
    virtual bool onTouchBegan(engine::Touch* touch, engine::Event* event);
    virtual void onTouchMoved(engine::Touch* touch, engine::Event* event);
    virtual void onTouchEnded(engine::Touch* touch, engine::Event* event);
    virtual void onTouchCancelled(engine::Touch* touch, engine::Event* event);
    void listenToTouches();

    // --- screen pieces ------------------------------------------------------------------------
    // The top bar on the background, anchored at its top-left corner at (0, top).
    engine::Sprite* buildTopBar(float top);
    engine::Sprite* topBar() const;
    // Where the result card goes (default: the background).
    void setResultHolder(engine::Node* holder) { m_resultHolder = holder; }

    // --- end of level -------------------------------------------------------------------------
    // Sends the request with the table's grade rule. False when the level already ended or is
    // leaving (nothing sent).
    bool endLevel(int done, int total, int passCount);
    // The same with the game's own grade.
    bool endLevelWithGrade(int stars);
    // Ends without a request and shows the result screen at once.
    bool endLevelWithoutRequest();

    const frame::PlayFrameValues& m_values;
    engine::Sprite* m_bg = nullptr;
    frame::TopBarProgress m_progress;
    frame::EndBar m_endBar;

private:
    void beginPlay();

    frame::StartCountdown m_countdown;
    frame::LevelEnd m_end;
    engine::Node* m_resultHolder = nullptr;
    int m_gate = 0;
    bool m_started = false;
    bool m_resultShown = false;
};
