/*
 * Provides a width and height pair, and a rectangle stored as an origin plus such a pair. Edges
 * and centres are computed on each call, so changing origin or size leaves nothing else to update.
 * Nothing here normalises a rectangle: the point, overlap and union methods expect sizes of zero
 * or more.
 */
#pragma once
// Size and axis-aligned rectangle value types (points).

#include "engine/base/Vec2.h"

namespace engine {

struct Size {
    float width = 0.f;
    float height = 0.f;

    constexpr Size() = default;
    constexpr Size(float w, float h) : width(w), height(h) {}

    void setSize(float w, float h) {
        width = w;
        height = h;
    }
    constexpr Size operator*(float s) const { return Size(width * s, height * s); }
    // The divisor must be non-zero for a finite result.
    constexpr Size operator/(float s) const { return Size(width / s, height / s); }
    constexpr Size operator+(const Size& o) const { return Size(width + o.width, height + o.height); }
    constexpr Size operator-(const Size& o) const { return Size(width - o.width, height - o.height); }
    // Exact comparison, with no tolerance for rounding; Rect equality inherits this for its size.
    constexpr bool operator==(const Size& o) const { return width == o.width && height == o.height; }
    constexpr bool operator!=(const Size& o) const { return !(*this == o); }
    bool equals(const Size& o) const { return *this == o; }

    static const Size ZERO;
};

inline const Size Size::ZERO{0.f, 0.f};

struct Rect {
    Vec2 origin;
    Size size;

    constexpr Rect() = default;
    constexpr Rect(float x, float y, float w, float h) : origin(x, y), size(w, h) {}
    constexpr Rect(const Vec2& o, const Size& s) : origin(o), size(s) {}

    void setRect(float x, float y, float w, float h) {
        origin.set(x, y);
        size.setSize(w, h);
    }

    float getMinX() const { return origin.x; }
    float getMidX() const { return origin.x + size.width * 0.5f; }
    float getMaxX() const { return origin.x + size.width; }
    float getMinY() const { return origin.y; }
    float getMidY() const { return origin.y + size.height * 0.5f; }
    float getMaxY() const { return origin.y + size.height; }

    /// True when `p` lies inside or on the edge.
    bool containsPoint(const Vec2& p) const {
        // Both ends are inclusive, so a point on the shared edge of two adjacent rectangles lies
        // in both.
        return p.x >= getMinX() && p.x <= getMaxX() && p.y >= getMinY() && p.y <= getMaxY();
    }
    /// True when the two rectangles overlap or touch.
    bool intersectsRect(const Rect& r) const {
        // Looks for a gap on either axis and negates the answer. The comparisons are strict, so x
        // ranges 0..10 and 10..20 leave no gap and count as touching.
        return !(getMaxX() < r.getMinX() || r.getMaxX() < getMinX() || getMaxY() < r.getMinY() ||
                 r.getMaxY() < getMinY());
    }
    /// The smallest rectangle holding both.
    Rect unionWithRect(const Rect& r) const;
    bool equals(const Rect& r) const { return origin == r.origin && size == r.size; }
    bool operator==(const Rect& r) const { return equals(r); }
    bool operator!=(const Rect& r) const { return !equals(r); }

    static const Rect ZERO;
};

inline const Rect Rect::ZERO{0.f, 0.f, 0.f, 0.f};

inline Rect Rect::unionWithRect(const Rect& r) const {
    float minX = getMinX() < r.getMinX() ? getMinX() : r.getMinX();
    float minY = getMinY() < r.getMinY() ? getMinY() : r.getMinY();
    float maxX = getMaxX() > r.getMaxX() ? getMaxX() : r.getMaxX();
    float maxY = getMaxY() > r.getMaxY() ? getMaxY() : r.getMaxY();
    return Rect(minX, minY, maxX - minX, maxY - minY);
}

}  // namespace engine
