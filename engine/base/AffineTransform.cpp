/*
 * Implements rotation, rectangle bounds and inversion for the affine transform, each returning a
 * new value.
 */
#include "engine/base/AffineTransform.h"

#include <algorithm>
#include <cmath>

namespace engine {

AffineTransform AffineTransform::rotationClockwise(float degrees) {
    // For 90 degrees s is 1 and c about 0, so (0, 1) maps to about (1, 0): up turns to the right.
    float radians = degrees * static_cast<float>(M_PI) / 180.f;
    float s = std::sin(radians);
    float c = std::cos(radians);
    // Clockwise with y up: (x, y) -> (x cos + y sin, -x sin + y cos).
    return AffineTransform(c, -s, s, c, 0.f, 0.f);
}

Rect AffineTransform::apply(const Rect& r) const {
    // All four corners are needed, since after a rotation any of them can be the extreme on an
    // axis.
    Vec2 p[4] = {apply(Vec2(r.getMinX(), r.getMinY())), apply(Vec2(r.getMaxX(), r.getMinY())),
                 apply(Vec2(r.getMaxX(), r.getMaxY())), apply(Vec2(r.getMinX(), r.getMaxY()))};
    float minX = p[0].x, maxX = p[0].x, minY = p[0].y, maxY = p[0].y;
    for (const Vec2& q : p) {
        minX = std::min(minX, q.x);
        maxX = std::max(maxX, q.x);
        minY = std::min(minY, q.y);
        maxY = std::max(maxY, q.y);
    }
    return Rect(minX, minY, maxX - minX, maxY - minY);
}

AffineTransform AffineTransform::inverse() const {
    float det = a * d - b * c;
    if (det == 0.f || !std::isfinite(det)) return AffineTransform();
    float inv = 1.f / det;
    // The last two terms undo the translation: scaling by 2 with tx = 6 inverts to scale 0.5 with
    // tx = -3.
    return AffineTransform(inv * d, -inv * b, -inv * c, inv * a, inv * (c * ty - d * tx), inv * (b * tx - a * ty));
}

}  // namespace engine
