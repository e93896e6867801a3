#pragma once
// The middle of the result card in its three forms. Internal to the result screen.

#include "core/frame/PlayFrameTable.h"
#include "core/frame/ResultSummary.h"

class GameLayer;

namespace frame {

// Form A: one mark per task popping in one after the other, count line "%d/%d题正确", verdict.
void buildAnswerMarks(engine::Sprite* card, const PlayFrameValues& values, const ResultSummary& summary);

// Form B1: the pass bar with its fill, tip, win cap and pass mark, count line, verdict.
void buildPassBar(GameLayer* layer, engine::Sprite* card, const PlayFrameValues& values, const ResultSummary& summary,
                  EndBar* endBar);

// Form B2: the pass-info bar with the pass and player marks, count line, verdict.
void buildPassInfo(GameLayer* layer, engine::Sprite* card, const PlayFrameValues& values, const ResultSummary& summary,
                   EndBar* endBar);

}  // namespace frame
