#pragma once
// The level-select map: the 30 gates of the running game drawn by state, the back button that
// ends the app, and the hub the game layers use to restart, go on to the next gate and come back.
// One per process (the MainScene's child); the scene graph owns it and every node reference below
// is non-owning. Levels reach it as their LevelNavigation; the ready panels it opens are told
// their gate and call it back through the actions it hands them.
//
// The gate travels as a value: a gate item's tag -> showReady(game, gate) (m_curGate, the gate
// whose panel or level is up) -> the panel's start(gate) -> startGate(gate) -> the registry's
// factory create(record, gate) -> the layer's gate() -> the end-of-level request.

#include <functional>
#include <string>

#include "core/frame/LevelNavigation.h"
#include "engine/scene/Layer.h"

class MapData;

class SelectMap : public engine::Layer, public LevelNavigation {
public:
    // Creates the map of game `gameId` and makes it the instance (the size is not used).
    // Autoreleased.
    static SelectMap* create(const engine::Size& size, int gameId);
    // The map created last, or null when there is none (no lazy creation).
    static SelectMap* getInstance();

    ~SelectMap() override;
    bool init() override;
    const char* typeName() const override { return "SelectMap"; }

    // Rebuilds the grid from the progress list and turns the back key on.
    void refershGate() override;
    // Background, title and gate grid; onGate opens a gate's ready panel (the item's tag is its gate).
    void initUI(const std::string& title, std::function<void(engine::Ref*)> onGate);

    void show() override;
    bool isShown() const override { return m_isShown; }
    void hide();
    void hideBg(bool hide);

    // Ready panel of game N for the gate given by the sender's tag (the map's gate items call
    // showReady with the running game).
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

    // The running game's level for m_curGate (startGate).
    void startGame(engine::Ref* sender);
    // Creates the running game's layer for `gate` and shows it above the map; the panel leaves
    // only once the layer exists.
    void startGate(int gate);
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

    int currentGate() const { return m_curGate; }
    int gameId() const { return m_gameId; }
    void levelGone(const engine::Layer* layer) override;

    int m_curGate = 0;
    bool m_isShown = false;
    engine::Node* m_content = nullptr;
    engine::Layer* m_gameLayer = nullptr;
    engine::Node* m_readyPanel = nullptr;
    bool m_fromMap = true;

private:
    explicit SelectMap(int gameId) : m_gameId(gameId) {}
    void showReady(int gameId, int gate);
    bool isChildOfParent(const engine::Node* node) const;

    const int m_gameId;

    static SelectMap* s_instance;
};
