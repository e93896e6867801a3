#pragma once
// Shows part of a sprite by percentage: a bar cut along the change rate from the midpoint, or a
// radial sweep clockwise from 12 o'clock around the midpoint.
//
// Ownership: retains the sprite it shows (the sprite is not a child).

#include <vector>

#include "engine/scene/Node.h"

namespace engine {

class Sprite;

class ProgressTimer : public Node {
public:
    enum class Type { RADIAL, BAR };

    /// Null and a log line for a null sprite. Default: radial, midpoint (0.5, 0.5), 0 %.
    static ProgressTimer* create(Sprite* sprite);
    bool initWithSprite(Sprite* sprite);
    ~ProgressTimer() override;

    const char* typeName() const override { return "ProgressTimer"; }

    void setType(Type type);
    Type getType() const { return m_type; }
    /// Clamped to 0..100.
    void setPercentage(float percentage);
    float getPercentage() const { return m_percentage; }
    /// Where the bar grows from / the centre of the sweep (normalised, 0..1).
    void setMidpoint(const Vec2& midpoint);
    const Vec2& getMidpoint() const { return m_midpoint; }
    /// Bar only: per axis, 1 means the bar grows along it, 0 that it is always full.
    void setBarChangeRate(const Vec2& rate);
    const Vec2& getBarChangeRate() const { return m_barChangeRate; }
    /// Radial: counter-clockwise. Bar: grows from the opposite side.
    void setReverseDirection(bool reverse);
    bool isReverseDirection() const { return m_reverse; }
    Sprite* getSprite() const { return m_sprite; }
    void setSprite(Sprite* sprite);

    void setColor(const Color3B& color) override;
    void setOpacity(uint8_t opacity) override;

    /// The shown area as triangles in node space (x, y pairs, three points per triangle), with
    /// matching normalised texture coordinates. For tests and the draw.
    void geometry(std::vector<Vec2>& points, std::vector<Vec2>& uvs) const;

    void draw(DrawList& list, const AffineTransform& world, uint8_t opacity, const Color3B& color) override;

protected:
    ProgressTimer() = default;

    Sprite* m_sprite = nullptr;  // retained
    Type m_type = Type::RADIAL;
    float m_percentage = 0.f;
    Vec2 m_midpoint{0.5f, 0.5f};
    Vec2 m_barChangeRate{1.f, 1.f};
    bool m_reverse = false;
};

}  // namespace engine
