#pragma once
// A layer filled with one colour (its colour and opacity set the fill).

#include "engine/scene/Layer.h"

namespace engine {

class LayerColor : public Layer {
public:
    /// Design-size layer in `color`.
    static LayerColor* create(const Color4B& color);
    static LayerColor* create(const Color4B& color, float width, float height);
    bool initWithColor(const Color4B& color, float width, float height);
    const char* typeName() const override { return "LayerColor"; }

    void draw(DrawList& list, const AffineTransform& world, uint8_t opacity, const Color3B& color) override;

protected:
    LayerColor() = default;
};

}  // namespace engine
