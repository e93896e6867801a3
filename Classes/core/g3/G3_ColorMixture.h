#pragma once
// Game 3, colour words: a stack of cards, each a colour word in a coloured font (kind 1), over a
// colour picture (kind 2) or over a second word (kind 3); the player answers yes or no.
// A right answer flies the card off to the pressed side; a wrong one shakes it, drains an error
// clock on it for 1 s with both buttons disabled, then sends it off. The level ends when every
// card is answered or the clock runs out, exactly once either way.

#include <string>
#include <vector>

#include "PlatformDelegate.h"
#include "core/frame/GameLayer.h"
#include "core/frame/PlayFrame.h"

class DataParse;
class G3_Data;

namespace engine {
class Layer;
class MenuItemSprite;
class ProgressTimer;
class Sprite;
}  // namespace engine

class G3_ColorMixture : public GameLayer, public PlatformDelegate {
public:
    // The layer for `data` (not owned; DataParse keeps it), autoreleased; null when `data` is null.
    static G3_ColorMixture* create(G3_Data* data);

    G3_ColorMixture() = default;
    ~G3_ColorMixture() override;

    using GameLayer::init;
    bool init(G3_Data* data);
    const char* typeName() const override { return "G3_ColorMixture"; }

    void update(float dt) override;
    void onKeyReleased(engine::KeyCode key, engine::Event* event) override;
    void ShowMenu(bool paused) override;
    void RestartGame() override;
    void ExitGame() override;
    void backSelectMap(engine::Ref* sender) override;
    void onResponse() override;

    void reverseTime(engine::Node* sender);
    void createBlock();
    void initUI();
    void menuCallBack(engine::Ref* item);
    void addErrorHint(engine::Sprite* card, float duration);
    void continueGame(engine::Node* sender);
    void refershBlockHeight();
    void updateTime(float dt);
    void refershProgress();
    void requestFinish();
    void finish(float dt);
    void refershEndPro(float dt);

private:
    // The countdown's last tick: pause button, keys, cards, clock, banner, top bar, buttons.
    void startLevel();
    int rightCount() const;
    void applyStackGeometry();

    const frame::PlayFrameValues& m_values = frame::playFrameValues(3);
    G3_Data* m_data = nullptr;
    int m_remainCount = 0;
    frame::TopBarProgress m_progress;
    engine::ProgressTimer* m_timeBar = nullptr;
    frame::EndBar m_endBar;
    std::vector<engine::Sprite*> m_cards;
    std::vector<unsigned char> m_results;
    frame::StartCountdown m_countdown;
    float m_timeLeft = 0.f;
    std::vector<unsigned char> m_answers;
    engine::Sprite* m_bg = nullptr;
    engine::Layer* m_cardLayer = nullptr;
    engine::MenuItemSprite* m_noItem = nullptr;
    engine::MenuItemSprite* m_yesItem = nullptr;
    frame::LevelEnd m_end;
    bool m_clockRunning = false;
};

// Game 3's row of the game registry: the factory and the check that refuses a record that
// cannot be played (no level entry, fewer than two colours, a pass count above the cards).
engine::Layer* createColorMixture(DataParse& data);
std::string checkColorMixturePlayable(const DataParse& data);
