/*
 * Turns a card plan into nodes, with the card image as the parent and the question and symbol text
 * as labels on it. Planning comes before building, so a record that cannot be planned costs no
 * sprite.
 */
#include "core/g8/G8Card.h"

#include <cstdlib>

#include "core/g8/G8CardPlan.h"
#include "data/GameData.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "util/Function.h"
#include "util/GameLog.h"

using namespace engine;

engine::Sprite* makeG8CardSprite(const std::string& folder, int kind, const g8::CardPlan& plan) {
    Sprite* card = Sprite::create(folder + "/" + g8::cardImage(kind));
    if (!card) {
        GAME_LOG("card image missing");
        return nullptr;
    }
    const Size s = card->getContentSize();
    // The plan's places are fractions of the card: (0.75, 0.9) on a card of 400 by 500 becomes
    // (300, 450).
    const Vec2 questionAt(plan.questionAt.x * s.width, plan.questionAt.y * s.height);
    const Vec2 textAt(plan.textAt.x * s.width, plan.textAt.y * s.height);
    if (Label* question = CREATE_LB(card, g8::questionText(plan.question), 26, questionAt, "Thonburi")) {
        question->setTextColor(Color3B(136, 136, 136));
    }
    if (Label* text = CREATE_LB(card, plan.text(), 100, textAt, "Thonburi")) {
        text->setTextColor(Color3B::BLACK);
    }
    return card;
}

shared::YesNoCard makeG8Card(const G8_Data& record, const std::string& folder) {
    shared::YesNoCard card;
    g8::CardPlan plan;
    if (!g8::planCard(
            record, [] { return lrand48(); }, plan)) {
        GAME_LOG("a symbol list is empty");
        return card;
    }
    card.sprite = makeG8CardSprite(folder, record.maptype, plan);
    // The answer is filled in even when the image is missing, so a caller must look at the sprite
    // to tell whether the card is usable.
    card.answer = plan.answer;
    return card;
}
