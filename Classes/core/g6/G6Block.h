#pragma once
// One block of game 6's board: a sprite that knows its cell, what the route walk and the bomb
// placement made of it, whether it is in the player's trace, and the flip that turns it over.
// The board's block layer owns blocks through the scene graph; the game's block list holds a
// reference to each until the board is replaced.

#include <functional>
#include <string>

#include "data/GameData.h"
#include "engine/scene/Sprite.h"
#include "util/SpriteFile.h"

namespace engine {
class ActionInterval;
class FiniteTimeAction;
}  // namespace engine

// Game 6 calls it G6_AvoidBomb::Block.
class G6Block : public engine::Sprite {
public:
    // A block showing `file`, autoreleased; null (and a log line) when the image cannot load.
    static G6Block* create(const std::string& file);
    const char* typeName() const override { return "G6Block"; }

    // The face of a kind: "game6/normal.png", "game6/bomb.png" or "game6/result.png".
    static std::string faceOf(G6_Data::BlockType kind);
    // The reveal's face: a bomb is "game6/bomb_an.png" when the trace ran over it and
    // "game6/boom.png" otherwise; the other kinds as faceOf.
    static std::string getTextureByType(G6_Data::BlockType kind, bool trodden);

    // Middle of a flip: the block (the action's target) shows the face of its kind / of its
    // shown kind, edge-on (x scale 0.1) so the outspread that follows opens it.
    static void showRealyView(engine::Node* node);
    static void showTempView(engine::Node* node);

    // 0.3 s to x scale 0.1 (y 1), and 0.3 s back to scale 1.
    static engine::ActionInterval* createContract();
    static engine::ActionInterval* createOutspread();
    // Contract, `middle` on the block, outspread: 0.6 s.
    static engine::FiniteTimeAction* createFlip(const std::function<void(engine::Node*)>& middle);

    int col = 0;
    int row = 0;
    int weight = 10;        // 10 created, 5 passed over by the route walk, 0 on the path
    int pathContacts = 0;   // path blocks next to it
    bool disabled = false;  // a disabled block refuses touches (never set in play)
    bool inTrace = false;
    G6_Data::BlockType kind = G6_Data::Empty;
    G6_Data::BlockType shownKind = G6_Data::Empty;  // the face it shows

protected:
    G6Block() = default;
    template <typename T>
    friend T* createFromFile(const std::string& file);
};
