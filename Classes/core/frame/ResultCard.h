#pragma once
// The result screen every level ends with: the top bar retitled, the card "game1/resultBg.png"
// growing in, the gate line, the middle in one of three forms (answer marks, pass bar, pass info),
// the count line, the verdict, the progress update with its IQ badge, and the buttons.

#include <functional>
#include <string>
#include <vector>

#include "core/frame/PlayFrameTable.h"
#include "core/frame/ResultSummary.h"

class GameLayer;

namespace engine {
class Node;
class ProgressTimer;
class Sprite;
}  // namespace engine

namespace frame {

// What the screen built, for callers and tests.
struct ResultScreen {
    engine::Sprite* card = nullptr;
    int badge = 0;
    bool nextItem = false;  // the next-gate item is offered (else restart)
    std::string gateLine;   // the gate line as written (form B1 games log it)
};

// Builds the screen for `layer`. `holder` receives the card; `topBar` is retitled (may be null).
// `endBar` (forms B1 and B2) is filled in and its watcher scheduled on the layer.
ResultScreen showResultScreen(GameLayer* layer, engine::Node* holder, engine::Node* topBar,
                              const PlayFrameValues& values, const ResultSummary& summary, EndBar* endBar);

// The gate line of the card: "第 %s 关" in Chinese numerals or "专注力 第%d关".
std::string gateLineText(GateLineKind kind, int gate);

}  // namespace frame
