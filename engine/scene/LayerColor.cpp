/*
 * Draws a layer as one untextured quad. The fill is held as the node's own colour and opacity, so
 * changing those recolours it, and draw uses the values handed to it.
 */
#include "engine/scene/LayerColor.h"

#include "engine/render/DrawList.h"
#include "engine/scene/DrawHelpers.h"
#include "engine/scene/SceneHost.h"

namespace engine {

LayerColor* LayerColor::create(const Color4B& color) {
    SceneHost* host = SceneHost::get();
    // With no host the size is zero, and draw skips the layer until it is given a size.
    Size size = host ? host->getWinSize() : Size();
    return create(color, size.width, size.height);
}

LayerColor* LayerColor::create(const Color4B& color, float width, float height) {
    LayerColor* layer = new LayerColor();
    if (!layer->initWithColor(color, width, height)) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

bool LayerColor::initWithColor(const Color4B& color, float width, float height) {
    if (!Layer::init()) return false;
    setColor(Color3B(color));
    setOpacity(color.a);
    // Must follow Layer::init(), which sets the window size and would overwrite the requested one.
    setContentSize(Size(width, height));
    return true;
}

void LayerColor::draw(DrawList& list, const AffineTransform& world, uint8_t opacity, const Color3B& color) {
    if (opacity == 0 || m_contentSize.width <= 0 || m_contentSize.height <= 0) return;
    float corners[8];
    quadCorners(world, 0, 0, m_contentSize.width, m_contentSize.height, corners);
    list.addQuad(nullptr, corners, 0, 0, 1, 1, color.r, color.g, color.b, opacity);
}

}  // namespace engine
