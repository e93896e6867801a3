/*
 * Shows a texture, or a rectangle of it, as one tinted quad that fills the content size. Each
 * create function hands its init step to make(), which deletes the sprite on failure and
 * autoreleases it on success. Choosing a texture resets the rectangle to the whole image, so a
 * custom rectangle has to be set afterwards. The rectangle sets the content size, and draw() turns
 * it into texture coordinates every time.
 */
#include "engine/scene/Sprite.h"

#include "engine/base/Log.h"
#include "engine/render/DrawList.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/DrawHelpers.h"

namespace engine {

Sprite::Sprite() { m_anchorPoint = Vec2(0.5f, 0.5f); }

Sprite::~Sprite() {
    if (m_texture) m_texture->release();
}

Sprite* Sprite::create() {
    return Sprite::make([](Sprite* s) { return s->init(); });
}

Sprite* Sprite::create(const std::string& file) {
    return Sprite::make([&](Sprite* s) { return s->initWithFile(file); });
}

Sprite* Sprite::create(const std::string& file, const Rect& rect) {
    return Sprite::make([&](Sprite* s) {
        if (!s->initWithFile(file)) return false;
        s->setTextureRect(rect);
        return true;
    });
}

Sprite* Sprite::createWithTexture(Texture2D* texture) {
    return Sprite::make([&](Sprite* s) { return s->initWithTexture(texture); });
}

Sprite* Sprite::createWithTexture(Texture2D* texture, const Rect& rect) {
    return Sprite::make([&](Sprite* s) { return s->initWithTexture(texture, rect); });
}

bool Sprite::init() { return Node::init(); }

bool Sprite::initWithFile(const std::string& file) {
    Texture2D* texture = TextureCache::getInstance()->addImage(file);
    if (!texture) return false;  // the cache logged why
    setTexture(texture);
    m_imagePath = file;
    return true;
}

bool Sprite::initWithTexture(Texture2D* texture) {
    if (!texture) {
        log("SPRITE: cannot create a sprite from a null texture");
        return false;
    }
    setTexture(texture);
    return true;
}

bool Sprite::initWithTexture(Texture2D* texture, const Rect& rect) {
    if (!initWithTexture(texture)) return false;
    setTextureRect(rect);
    return true;
}

bool Sprite::setTexture(const std::string& file) {
    Texture2D* texture = TextureCache::getInstance()->addImage(file);
    if (!texture) return false;
    setTexture(texture);
    // Must follow setTexture(), which overwrites the path with the texture's own name or path. A
    // failed load returned earlier, so the old image and path stay together.
    m_imagePath = file;
    return true;
}

void Sprite::setTexture(Texture2D* texture) {
    markChanged();  // the same texture again may still reset a custom rectangle
    setRetained(m_texture, texture);
    m_imagePath = !texture ? std::string() : !texture->name().empty() ? texture->name() : texture->path();
    m_customRect = false;
    // A null texture gives an empty rectangle and so a zero content size.
    m_textureRect =
        texture ? Rect(0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height())) : Rect();
    setContentSize(m_textureRect.size);
}

void Sprite::setTextureRect(const Rect& rect) {
    // Choosing the whole image explicitly also counts as a change, since hasCustomTextureRect()
    // turns true even though the rectangle is equal.
    if (!m_customRect || !(rect == m_textureRect)) markChanged();
    m_textureRect = rect;
    m_customRect = true;
    setContentSize(rect.size);
}

void Sprite::setFlippedX(bool flipped) {
    if (flipped == m_flippedX) return;
    m_flippedX = flipped;
    markChanged();
}

void Sprite::setFlippedY(bool flipped) {
    if (flipped == m_flippedY) return;
    m_flippedY = flipped;
    markChanged();
}

void Sprite::textureCoords(float& u0, float& v0, float& u1, float& v1) const {
    float w = static_cast<float>(m_texture->width());
    float h = static_cast<float>(m_texture->height());
    // A rectangle from x 32 to 64 in a 128 wide texture gives 0.25 to 0.5; a zero-sized texture
    // gives 0 rather than a division by zero.
    u0 = w > 0 ? m_textureRect.getMinX() / w : 0.f;
    u1 = w > 0 ? m_textureRect.getMaxX() / w : 0.f;
    v0 = h > 0 ? m_textureRect.getMinY() / h : 0.f;
    v1 = h > 0 ? m_textureRect.getMaxY() / h : 0.f;
    // Swapping the coordinates mirrors the picture inside the same quad, so position and content
    // size don't change.
    if (m_flippedX) std::swap(u0, u1);
    if (m_flippedY) std::swap(v0, v1);
}

void Sprite::draw(DrawList& list, const AffineTransform& world, uint8_t opacity, const Color3B& color) {
    if (!m_texture || opacity == 0) return;
    float u0, v0, u1, v1;
    textureCoords(u0, v0, u1, v1);
    float corners[8];
    quadCorners(world, 0, 0, m_contentSize.width, m_contentSize.height, corners);
    list.addQuad(m_texture, corners, u0, v0, u1, v1, color.r, color.g, color.b, opacity);
}

}  // namespace engine
