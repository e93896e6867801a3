#pragma once
// One card of game 8's stack as nodes: the card image of the question kind with the question
// label and the card's text (a letter followed by a number) where the plan puts them.

#include <string>

namespace engine {
class Sprite;
}
namespace g8 {
struct CardPlan;
}

// The card sprite (autoreleased, not yet added anywhere) for `plan` on a card of question kind
// `kind`, its images from `folder` ("game8/"). Null (and a log line) when the card image is missing.
engine::Sprite* makeG8CardSprite(const std::string& folder, int kind, const g8::CardPlan& plan);
