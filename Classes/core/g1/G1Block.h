#pragma once
// One block of game 1's board: a sprite that knows its cell, its true face and the face it shows,
// and the flip that turns it over (contract to a sliver, change the face, spread out again).
// The block layer owns blocks through the scene graph; the game's block list adds a reference.

#include <functional>
#include <string>

#include "data/GameData.h"
#include "engine/scene/Sprite.h"
#include "util/SpriteFile.h"

namespace engine {
class ActionInterval;
class FiniteTimeAction;
}  // namespace engine

class G1Block : public engine::Sprite {
public:
    // A block showing `file`, autoreleased; null (and a log line) when the image cannot load.
    static G1Block* create(const std::string& file);
    const char* typeName() const override { return "G1Block"; }

    // Face image of a block kind; "" for a value outside the enum.
    static std::string getTextureByColor(G1_Data::BlockColor color);

    // Middle of a flip: the block (the action's target) shows its true face / its shown face,
    // seen edge-on (x scale 0.1) so the outspread that follows opens it.
    static void showShowBlock(engine::Node* node);
    static void showMaskBlock(engine::Node* node);

    // 0.3 s to x scale 0.1 (y 1), and 0.3 s back to scale 1.
    static engine::ActionInterval* createContract();
    static engine::ActionInterval* createOutspread();
    // Contract, `middle` on the block, outspread: 0.6 s. `middle` may be empty (no face change).
    static engine::FiniteTimeAction* createFlip(const std::function<void(engine::Node*)>& middle);

    // Shows the face of `face`; false when it has no image.
    bool showFace(G1_Data::BlockColor face);

    int col = 0;
    int row = 0;
    bool disabled = false;                             // a disabled block refuses touches (never set in play)
    G1_Data::BlockColor color = G1_Data::Normal;       // the true face
    G1_Data::BlockColor shownColor = G1_Data::Normal;  // the face it shows once covered

protected:
    G1Block() = default;
    template <typename T>
    friend T* createFromFile(const std::string& file);
};
