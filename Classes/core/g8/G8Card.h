#pragma once
// One card of game 8's stack as nodes: the card image of the question kind with the question
// label and the card's text (a letter followed by a number) where the plan puts them.

#include <string>

#include "core/shared/YesNoStack.h"

class G8_Data;

namespace engine {
class Sprite;
}
namespace g8 {
struct CardPlan;
}

// The card sprite (autoreleased, not yet added anywhere) for `plan` on a card of question kind
// `kind`, its images from `folder` ("game8"). Null (and a log line) when the card image is missing.
engine::Sprite* makeG8CardSprite(const std::string& folder, int kind, const g8::CardPlan& plan);

// Game 8's card maker: plans a card of `record` from the process-wide lrand48 sequence and
// builds it. A null sprite when a symbol list is empty or the card image is missing.
shared::YesNoCard makeG8Card(const G8_Data& record, const std::string& folder);
