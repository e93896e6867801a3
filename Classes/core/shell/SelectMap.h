#pragma once
// The level-select map: the 30 gates of the running game drawn by state, the back button that
// ends the app, and the hub the ready panels and game layers use to start, restart, go on to the
// next gate and come back. One per process (the MainScene's child); the scene graph owns it and
// every node reference below is non-owning. Levels reach it as their LevelNavigation.

#include <functional>
#include <string>
#include <vector>

#include "core/frame/LevelNavigation.h"
#include "engine/scene/Layer.h"

class MapData;

class SelectMap : public engine::Layer, public LevelNavigation {
public:
    // Creates the map and makes it the instance (the size is not used). Autoreleased.
    static SelectMap* create(const engine::Size& size);
    // The map created last, or null when there is none (no lazy creation).
    static SelectMap* getInstance();

    ~SelectMap() override;
    bool init() override;
    const char* typeName() const override { return "SelectMap"; }

    // Rebuilds the grid from the progress list and turns the back key on.
    void refershGate() override;
    // Background, title and gate grid; onGate opens a gate's ready panel. `unused` is not shown.
    void initUI(std::string title, std::string unused, std::function<void(engine::Ref*)> onGate);

    void show() override;
    void hide();
    void hideBg(bool hide);

    // Ready panel of game N for the gate given by the sender's tag.
    void callShowReady_1(engine::Ref* sender);
    void callShowReady_2(engine::Ref* sender);
    void callShowReady_3(engine::Ref* sender);
    void callShowReady_4(engine::Ref* sender);
    void callShowReady_5(engine::Ref* sender);
    void callShowReady_6(engine::Ref* sender);
    void callShowReady_7(engine::Ref* sender);
    void callShowReady_8(engine::Ref* sender);
    void callShowReady_9(engine::Ref* sender);
    void callShowReady_10(engine::Ref* sender);

    // Creates the running game's layer for m_curGate and shows it above the map; the panel
    // leaves only once the layer exists.
    void startGame(engine::Ref* sender);
    // Replaces the level being played by a new one for the same gate.
    void restartGame() override;
    // The next gate's ready panel (from a result screen); nothing after gate 30.
    void callNext() override;
    // The panel's back button: the panel leaves and the map comes back.
    void backSelectLayer(engine::Ref* sender);
    // Asks the engine to end.
    void backApp(engine::Ref* sender);
    void initWithMapData(MapData* data);

    void onKeyReleased(engine::KeyCode key, engine::Event* event) override;

    int currentGate() const override { return m_curGate; }
    void levelGone(const engine::Layer* layer) override;

    int m_curGate = 0;
    std::vector<engine::Ref*> m_items;  // kept empty
    bool m_isShown = false;
    engine::Node* m_content = nullptr;
    engine::Layer* m_gameLayer = nullptr;
    engine::Node* m_readyPanel = nullptr;
    bool m_fromMap = true;

private:
    void showReady(int gameId, engine::Ref* sender);
    bool isChildOfParent(const engine::Node* node) const;

    static SelectMap* s_instance;
};
