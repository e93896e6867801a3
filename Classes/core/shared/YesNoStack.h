#pragma once
// The yes/no card stack of games 3 and 8: a stack of cards on a card layer, the no and yes
// buttons on a bottom panel, and what a press does. A right answer flies the card off to the
// pressed side with a tick; a wrong one shakes the card, drains an error clock on it for 1 s with
// both buttons disabled, then sends it off too. After each answer the stack moves up one place.
//
// Stack geometry (card layer at the screen origin, every card centred on x 375): the top card
// at y 670.3 scale 1, the second at 630.3 scale 0.9, the third at 590.3 scale 0.8, the others
// hidden at 600.3. A card's z-order is its index: card k is answered when k cards are left.
//
// What is not the stack (the clock, the banner, the top bar, the end of the level) belongs to
// the level that holds it; the stack asks that level through YesNoStackHost. Images come from
// the game's folder ("game3", "game8"): bottom.png, fou.png, fou_1.png, shi.png, shi_1.png,
// scuess.png, error.png, errorprogress.png; the cards come from the game's card maker.
//
// Ownership: a plain member of the level layer. Its nodes belong to the scene graph; the
// pointers it keeps are non-owning and valid while the layer lives. The host must outlive it.

#include <functional>
#include <string>
#include <vector>

namespace engine {
class Layer;
class MenuItemSprite;
class Node;
class Ref;
class Sprite;
}  // namespace engine

namespace shared {

struct YesNoCard {
    engine::Sprite* sprite = nullptr;  // autoreleased, not yet added anywhere
    unsigned char answer = 0;          // 1 when yes is the right answer
};

// Makes card `index` (0-based, in creation order). A null sprite stops the build there.
using YesNoCardMaker = std::function<YesNoCard(int index)>;

// What the stack asks of its level.
class YesNoStackHost {
public:
    virtual ~YesNoStackHost() = default;
    // Presses count only while this holds (play time runs: not paused, not over).
    virtual bool acceptsAnswers() const = 0;
    // A right answer; `lastCard` when it answered the last card (the level ends at once).
    virtual void onRightAnswer(bool lastCard) = 0;
    // The last card was answered wrongly and its animation has reached the fly-off.
    virtual void onLastWrongAnswerShown() = 0;
};

class YesNoStack {
public:
    // Makes the card layer on `bg` and room for `task` cards (none when task <= 0). Returns false
    // when the layer cannot be made.
    bool init(YesNoStackHost* host, engine::Node* bg, const std::string& folder, int task);

    // Builds the cards with `maker` and lays out the stack (createBlock's cards).
    void buildCards(const YesNoCardMaker& maker);
    // The bottom panel on the card layer and the no / yes buttons in a menu on the background.
    void buildButtons();

    // Both buttons: the pressed item's tag is the answer (1 yes, 0 no).
    void menuCallBack(engine::Ref* item);
    // The wrong-answer hint on `card`: the error mark, and the error clock draining in `duration` s.
    void addErrorHint(engine::Sprite* card, float duration);
    // A wrong answer's animation reached the fly-off: the buttons come back and the stack moves up.
    void continueGame(engine::Node* sender);
    // Moves the stack up one place.
    void refershBlockHeight();

    // The level ended: the buttons go, and a wrong answer's animation changes nothing more.
    void end();
    void hideButtons();
    // The result screen replaces the stack: the card layer leaves the scene.
    void removeCardLayer();

    engine::Layer* cardLayer() const { return m_cardLayer; }
    engine::MenuItemSprite* noItem() const { return m_noItem; }
    engine::MenuItemSprite* yesItem() const { return m_yesItem; }
    int remainCount() const { return m_remainCount; }
    int total() const { return static_cast<int>(m_results.size()); }
    int rightCount() const;
    const std::vector<unsigned char>& results() const { return m_results; }
    const std::vector<unsigned char>& answers() const { return m_answers; }

private:
    void applyStackGeometry();
    void setButtonsEnabled(bool enabled);

    YesNoStackHost* m_host = nullptr;
    engine::Node* m_bg = nullptr;
    std::string m_folder;
    int m_remainCount = 0;
    std::vector<engine::Sprite*> m_cards;  // unanswered, in creation order: the last is on top
    std::vector<unsigned char> m_results;  // per card: 1 answered right
    std::vector<unsigned char> m_answers;  // per card: 1 when yes is right
    engine::Layer* m_cardLayer = nullptr;
    engine::MenuItemSprite* m_noItem = nullptr;
    engine::MenuItemSprite* m_yesItem = nullptr;
    bool m_ended = false;
};

}  // namespace shared
