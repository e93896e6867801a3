/*
 * Plain float pair with value semantics: the binary operators build new vectors, while the
 * compound ones and set() change this one in place. The geometric helpers rest on each other, with
 * distance() taking the length of a difference and getNormalized() dividing by length(). Nothing
 * is allocated or shared apart from the constant vectors at the end.
 */
#pragma once
// A 2D point or vector in points (design space unless a node's space is named).

#include <cmath>

namespace engine {

struct Vec2 {
    float x = 0.f;
    float y = 0.f;

    constexpr Vec2() = default;
    constexpr Vec2(float px, float py) : x(px), y(py) {}

    void set(float px, float py) {
        x = px;
        y = py;
    }

    constexpr Vec2 operator+(const Vec2& o) const { return Vec2(x + o.x, y + o.y); }
    constexpr Vec2 operator-(const Vec2& o) const { return Vec2(x - o.x, y - o.y); }
    constexpr Vec2 operator-() const { return Vec2(-x, -y); }
    constexpr Vec2 operator*(float s) const { return Vec2(x * s, y * s); }
    // The divisor is not checked; dividing by zero gives infinities or NaN in IEEE arithmetic.
    constexpr Vec2 operator/(float s) const { return Vec2(x / s, y / s); }
    Vec2& operator+=(const Vec2& o) {
        x += o.x;
        y += o.y;
        return *this;
    }
    Vec2& operator-=(const Vec2& o) {
        x -= o.x;
        y -= o.y;
        return *this;
    }
    Vec2& operator*=(float s) {
        x *= s;
        y *= s;
        return *this;
    }
    Vec2& operator/=(float s) {
        x /= s;
        y /= s;
        return *this;
    }
    // Exact comparison: a rounding difference makes two vectors unequal, and a NaN component makes
    // a vector unequal even to itself. Use fuzzyEquals() for computed values.
    constexpr bool operator==(const Vec2& o) const { return x == o.x && y == o.y; }
    constexpr bool operator!=(const Vec2& o) const { return !(*this == o); }

    float length() const { return std::sqrt(x * x + y * y); }
    // Skips the square root, so compare it with a squared limit: (3, 4) gives 25, to be tested
    // against 5 * 5.
    constexpr float lengthSquared() const { return x * x + y * y; }
    float distance(const Vec2& o) const { return (*this - o).length(); }
    constexpr float dot(const Vec2& o) const { return x * o.x + y * o.y; }
    /// Unit vector in the same direction (zero stays zero).
    Vec2 getNormalized() const {
        float l = length();
        return l > 0.f ? Vec2(x / l, y / l) : Vec2();
    }
    /// Component-wise equality within `tolerance`.
    bool fuzzyEquals(const Vec2& o, float tolerance) const {
        return std::fabs(x - o.x) <= tolerance && std::fabs(y - o.y) <= tolerance;
    }

    static const Vec2 ZERO;
    static const Vec2 ONE;
    static const Vec2 ANCHOR_MIDDLE;
    static const Vec2 ANCHOR_BOTTOM_LEFT;
    static const Vec2 ANCHOR_TOP_LEFT;
};

inline constexpr Vec2 operator*(float s, const Vec2& v) { return v * s; }

// Defined outside the struct because Vec2 is incomplete inside its own body; inline lets each
// including source file share one object.
inline const Vec2 Vec2::ZERO{0.f, 0.f};
inline const Vec2 Vec2::ONE{1.f, 1.f};
inline const Vec2 Vec2::ANCHOR_MIDDLE{0.5f, 0.5f};
inline const Vec2 Vec2::ANCHOR_BOTTOM_LEFT{0.f, 0.f};
inline const Vec2 Vec2::ANCHOR_TOP_LEFT{0.f, 1.f};

/// The classic name for a position.
using Point = Vec2;

}  // namespace engine
