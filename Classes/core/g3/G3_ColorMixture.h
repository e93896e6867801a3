#pragma once
// Game 3, colour words: a stack of cards, each a colour word in a coloured font (kind 1), over a
// colour picture (kind 2) or over a second word (kind 3); the player answers yes or no.
// A right answer flies the card off to the pressed side; a wrong one shakes it, drains an error
// clock on it for 1 s with both buttons disabled, then sends it off. The level ends when every
// card is answered or the clock runs out, exactly once either way.

#include <string>
#include <vector>

#include "core/frame/PlayLayer.h"

class G3_Data;

namespace engine {
class Layer;
class MenuItemSprite;
class ProgressTimer;
class Sprite;
}  // namespace engine

class G3_ColorMixture : public PlayLayer {
public:
    // The layer for `data` (shared with DataParse), autoreleased; null when `data` is null.
    static G3_ColorMixture* create(G3_Data* data);

    G3_ColorMixture() : PlayLayer(3) {}
    ~G3_ColorMixture() override;

    using GameLayer::init;
    bool init(G3_Data* data);
    const char* typeName() const override { return "G3_ColorMixture"; }

    void createBlock();
    void initUI();
    void menuCallBack(engine::Ref* item);
    void addErrorHint(engine::Sprite* card, float duration);
    void continueGame(engine::Node* sender);
    void refershBlockHeight();
    void updateTime(float dt);
    void refershProgress();
    void requestFinish();

protected:
    // The countdown's last tick: cards, clock, banner, top bar, buttons.
    void startPlay() override;
    frame::ResultSummary resultSummary() const override;
    void clearPlay() override;
    void onResultShown(const frame::ResultScreen& screen) override;

private:
    int rightCount() const;
    void applyStackGeometry();

    G3_Data* m_data = nullptr;
    int m_remainCount = 0;
    engine::ProgressTimer* m_timeBar = nullptr;
    std::vector<engine::Sprite*> m_cards;
    std::vector<unsigned char> m_results;
    float m_timeLeft = 0.f;
    std::vector<unsigned char> m_answers;
    engine::Layer* m_cardLayer = nullptr;
    engine::MenuItemSprite* m_noItem = nullptr;
    engine::MenuItemSprite* m_yesItem = nullptr;
    bool m_clockRunning = false;
};
