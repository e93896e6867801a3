#pragma once
// A level of yes/no cards (games 3 and 8): the stack of YesNoStack, a question banner that fades
// after 3 s, the top bar with the progress bar (right answers of `task`, pass mark at `target`)
// and the skeleton's level clock with its time bar ("<folder>/timeProgress.png"). The level ends
// exactly once: when the last card is answered right, when the last wrong answer's animation
// reaches its fly-off, or when the clock runs out, whichever comes first.
//
// A game supplies its image folder, its card maker (makeCard) and its banner text, and calls
// initCardLevel from its init. Everything else is here.

#include <string>

#include "core/frame/PlayLayer.h"
#include "core/shared/YesNoStack.h"

struct YesNoLevelValues {
    int task = 0;    // cards
    int target = 0;  // right answers to pass
    int time = 0;    // seconds
};

class YesNoCardLevel : public PlayLayer, public shared::YesNoStackHost {
public:
    // The names the games' play rules use.
    void createBlock();
    void initUI();
    void menuCallBack(engine::Ref* item) { m_stack.menuCallBack(item); }
    void addErrorHint(engine::Sprite* card, float duration) { m_stack.addErrorHint(card, duration); }
    void continueGame(engine::Node* sender) { m_stack.continueGame(sender); }
    void refershBlockHeight() { m_stack.refershBlockHeight(); }
    void refershProgress();
    void requestFinish();

    const shared::YesNoStack& stack() const { return m_stack; }

protected:
    YesNoCardLevel(int gameId, std::string folder);

    // The game's init: the skeleton's first step for `record`, the card layer for the level's
    // values, the countdown. False when the record is null or the screen cannot be built.
    bool initCardLevel(const void* record, int gate, const YesNoLevelValues& values);

    // Card `index` of the level (0-based, creation order), drawn when play starts.
    virtual shared::YesNoCard makeCard(int index) = 0;
    virtual std::string bannerText() const = 0;

    const std::string& folder() const { return m_folder; }

private:
    void startPlay() override;
    void onLevelEnded() override;
    void clearPlay() override;
    void onResultShown(const frame::ResultScreen& screen) override;

    bool acceptsAnswers() const override;
    void onRightAnswer(bool lastCard) override;
    void onLastWrongAnswerShown() override;

    const std::string m_folder;
    YesNoLevelValues m_level;
    shared::YesNoStack m_stack;
};
