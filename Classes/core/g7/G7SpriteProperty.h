#pragma once
// What a game-7 symbol looks like: shape, colour, image variant and spin. A plain value, copied
// freely; no engine dependency, so the question generator and the bot's model share it.

#include <string>
#include <vector>

// The letters that name a symbol image: "game7/<shape>_<color>_<variant>.png".
constexpr const char* kG7Shapes = "rstpf";  // round, square, triangle, pentagon, five-pointed star
constexpr const char* kG7Colors = "rgyb";   // red, green, yellow, blue
constexpr int kG7ShapeCount = 5;
constexpr int kG7ColorCount = 4;
constexpr int kG7VariantCount = 3;

struct G7SpriteProperty {
    std::string shape;   // one of kG7Shapes
    std::string color;   // one of kG7Colors
    int shapeIndex = 0;  // 0..4
    int colorIndex = 0;  // 0..3
    int variant = 1;     // 1..3
    int rotation = 0;    // degrees per second; 0 = still

    // A property with its letters filled in from the indices (indices outside the lists are
    // clamped, so the letters always name an image).
    static G7SpriteProperty make(int shapeIndex, int colorIndex, int variant, int rotation);
    // Sets the index and its letter together.
    void setShape(int index);
    void setColor(int index);

    // "game7/r_g_2.png" for shape "r", colour "g", variant 2.
    std::string imageName() const;
};

// The same symbol: equal shape, colour, variant and rotation (the letters follow the indices).
bool sameSymbol(const G7SpriteProperty& a, const G7SpriteProperty& b);

// Whether `list` holds a property equal to `p` (an empty list holds none).
bool checkVectorHaveVector(const std::vector<G7SpriteProperty>& list, const G7SpriteProperty& p);
