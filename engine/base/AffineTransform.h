#pragma once
// 2D affine transform: x' = a*x + c*y + tx, y' = b*x + d*y + ty.

#include "engine/base/Geometry.h"
#include "engine/base/Vec2.h"

namespace engine {

struct AffineTransform {
    float a = 1.f, b = 0.f, c = 0.f, d = 1.f, tx = 0.f, ty = 0.f;

    constexpr AffineTransform() = default;
    constexpr AffineTransform(float pa, float pb, float pc, float pd, float ptx, float pty)
        : a(pa), b(pb), c(pc), d(pd), tx(ptx), ty(pty) {}

    static AffineTransform translation(float x, float y) { return AffineTransform(1, 0, 0, 1, x, y); }
    static AffineTransform scaling(float sx, float sy) { return AffineTransform(sx, 0, 0, sy, 0, 0); }
    /// Clockwise rotation by `degrees` (y axis up).
    static AffineTransform rotationClockwise(float degrees);

    /// this * other: applies `other` first, then this (parentToWorld.multiply(nodeToParent)).
    AffineTransform multiply(const AffineTransform& other) const {
        return AffineTransform(a * other.a + c * other.b, b * other.a + d * other.b, a * other.c + c * other.d,
                               b * other.c + d * other.d, a * other.tx + c * other.ty + tx,
                               b * other.tx + d * other.ty + ty);
    }
    AffineTransform operator*(const AffineTransform& other) const { return multiply(other); }

    Vec2 apply(const Vec2& p) const { return Vec2(a * p.x + c * p.y + tx, b * p.x + d * p.y + ty); }
    /// Axis-aligned bounds of the transformed rectangle.
    Rect apply(const Rect& r) const;
    /// The inverse; identity when the transform is singular (a zero scale).
    AffineTransform inverse() const;
    bool isIdentity() const { return a == 1 && b == 0 && c == 0 && d == 1 && tx == 0 && ty == 0; }

    static const AffineTransform IDENTITY;
};

inline const AffineTransform AffineTransform::IDENTITY{};

}  // namespace engine
