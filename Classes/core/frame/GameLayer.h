#pragma once
// Base of the ten game layers: the pause button and panel, the paused flag the games read to
// freeze their clocks and input, the stored sound setting, the way back to the map and restart.
// A game derives from GameLayer first and PlatformDelegate second; the scene graph owns the layer,
// and every node reference below is non-owning.
//
// Games do not derive from GameLayer directly: PlayLayer (core/frame/PlayLayer.h), the level
// skeleton, derives from it and adds everything else a level has.
//
// Leaving: from the moment the layer starts to leave (back to the map, restart, next gate) only
// its slide-out and its removal run. beginLeaving() stops every timer, update, action and
// listener of the layer and of everything under it, the pause panel's buttons included.

#include "engine/scene/Layer.h"

namespace engine {
class Label;
class Menu;
class Node;
class Ref;
class EventListener;
}  // namespace engine

class GameLayer : public engine::Layer {
public:
    GameLayer();
    ~GameLayer() override;

    // Pause button at the top left (true) or top right (false), and the background observer.
    // Only the first call does anything.
    virtual void initPauseUI(bool left);
    // Sets the paused flag; while paused a listener holds every touch of the layer.
    virtual void ShowMenu(bool paused);
    // Opens the pause panel once.
    virtual void ShowPauseMenu(engine::Ref* sender);
    virtual void hidePauseBtn(bool hide);
    // Closes the pause panel and resumes.
    virtual void ClosePause();
    // Removes this layer and builds a new one for the same gate.
    virtual void RestartGame();
    // The pause panel's "退出"; games leave to the map (backSelectMap).
    virtual void ExitGame();
    virtual void WhatPlay();
    virtual void applicationDidEnterBackground(engine::Ref* sender);

    // Result-card and pause-panel navigation shared by every game.
    // Tag 1: back to the map, then the next gate's panel; any other tag: restart.
    virtual void callNextGate(engine::Ref* item);
    // Slides the layer out to the right, removes it, and brings the map back. Runs once.
    virtual void backSelectMap(engine::Ref* sender);

    // The back key: closes the pause panel when it is open, else opens it.
    void onKeyReleased(engine::KeyCode key, engine::Event* event) override;

    // Handler of the four pause-panel buttons, by tag (1 resume, 3 restart, 4 sound, 5 exit).
    void MenuCallBack(engine::Ref* item);

    bool isPaused() const { return m_paused; }
    // True once the layer has started to leave (back to the map or restart).
    bool isLeaving() const { return m_leaving; }

protected:
    // The layer starts to leave: keys, touches, timers, updates and actions of the layer and its
    // whole subtree stop, and the background observer goes. False when it was leaving already.
    bool beginLeaving();
    // The first step of leaving, before anything stops (once).
    virtual void onLeaving() {}

    bool m_paused = false;
    engine::Menu* m_pauseMenu = nullptr;
    engine::Node* m_pausePanel = nullptr;
    engine::Label* m_soundLabel = nullptr;
    bool m_soundOn = false;

private:
    void toggleSound();

    // Our own reference, so the game's touch listener reference survives a pause.
    engine::EventListener* m_pauseTouchListener = nullptr;
    bool m_leaving = false;
    bool m_observing = false;
};
