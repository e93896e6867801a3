/*
 * Loads an image through the texture cache and draws it as up to nine quads, keeping the border at
 * image size while the middle stretches. The insets are stored in image pixels as given and turned
 * into borders only in draw(), so a later content size change needs no recalculation here.
 * initWithFile() must set the texture first, because both the content size and the default insets
 * are derived from its size.
 */
#include "engine/scene/Scale9Sprite.h"

#include <algorithm>

#include "engine/render/DrawList.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/DrawHelpers.h"

namespace engine {

Scale9Sprite* Scale9Sprite::create(const std::string& file) { return create(file, Rect()); }

Scale9Sprite* Scale9Sprite::create(const std::string& file, const Rect& capInsets) {
    Scale9Sprite* sprite = new Scale9Sprite();
    if (!sprite->initWithFile(file, capInsets)) {
        delete sprite;
        return nullptr;
    }
    sprite->autorelease();
    return sprite;
}

bool Scale9Sprite::initWithFile(const std::string& file, const Rect& capInsets) {
    Texture2D* texture = TextureCache::getInstance()->addImage(file);
    if (!texture) return false;
    setRetained(m_texture, texture);
    m_imagePath = file;
    setAnchorPoint(Vec2(0.5f, 0.5f));
    setContentSize(getOriginalSize());
    // Runs after the texture is set: an empty rectangle becomes thirds of the image, so a 90x60
    // image gets (30, 20, 30, 20).
    setCapInsets(capInsets);
    return true;
}

Scale9Sprite::~Scale9Sprite() {
    if (m_texture) m_texture->release();
}

Size Scale9Sprite::getOriginalSize() const {
    if (!m_texture) return Size();
    return Size(static_cast<float>(m_texture->width()), static_cast<float>(m_texture->height()));
}

void Scale9Sprite::setCapInsets(const Rect& capInsets) {
    markChanged();
    Size original = getOriginalSize();
    if (capInsets.size.width <= 0 || capInsets.size.height <= 0) {
        // Default: the middle third of each side stretches.
        m_capInsets = Rect(original.width / 3, original.height / 3, original.width / 3, original.height / 3);
        return;
    }
    m_capInsets = capInsets;
}

void Scale9Sprite::draw(DrawList& list, const AffineTransform& world, uint8_t opacity, const Color3B& color) {
    if (!m_texture || opacity == 0) return;
    Size original = getOriginalSize();
    if (original.width <= 0 || original.height <= 0) return;
    // Source columns/rows in image pixels (top-left origin) and target columns/rows in points
    // (bottom-left origin). Corners shrink proportionally when the content is smaller than them.
    float left = std::clamp(m_capInsets.getMinX(), 0.f, original.width);
    // Limited by what left already took, so the two borders never exceed the image. With a 90 wide
    // image and insets from x 60 to 110, left is 60 and right is 0, not -20.
    float right = std::clamp(original.width - m_capInsets.getMaxX(), 0.f, original.width - left);
    float top = std::clamp(m_capInsets.getMinY(), 0.f, original.height);
    float bottom = std::clamp(original.height - m_capInsets.getMaxY(), 0.f, original.height - top);
    float w = m_contentSize.width, h = m_contentSize.height;
    // Borders of 30 + 30 in a content width of 30 give 0.5, so the columns fall at 0, 15, 15, 30
    // and the middle one vanishes.
    float sx = (left + right) > w && (left + right) > 0 ? w / (left + right) : 1.f;
    float sy = (top + bottom) > h && (top + bottom) > 0 ? h / (top + bottom) : 1.f;
    const float srcX[4] = {0, left, original.width - right, original.width};
    const float srcY[4] = {0, top, original.height - bottom, original.height};
    const float dstX[4] = {0, left * sx, w - right * sx, w};
    const float dstY[4] = {h, h - top * sy, bottom * sy, 0};  // image rows run downwards
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) {
            // Skips cells with no area, such as a squeezed-out middle or a border whose inset is
            // 0.
            if (dstX[col + 1] <= dstX[col] || dstY[row] <= dstY[row + 1]) continue;
            float corners[8];
            quadCorners(world, dstX[col], dstY[row + 1], dstX[col + 1], dstY[row], corners);
            list.addQuad(m_texture, corners, srcX[col] / original.width, srcY[row] / original.height,
                         srcX[col + 1] / original.width, srcY[row + 1] / original.height, color.r, color.g, color.b,
                         opacity);
        }
    }
}

}  // namespace engine
