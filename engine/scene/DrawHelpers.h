#pragma once
// Small helpers the drawing nodes share (internal to the scene module).

#include "engine/base/AffineTransform.h"
#include "engine/base/Color.h"

namespace engine {

/// The corners of `local` (bottom-left, bottom-right, top-right, top-left) through `t`.
inline void quadCorners(const AffineTransform& t, float x0, float y0, float x1, float y1, float out[8]) {
    Vec2 p[4] = {t.apply(Vec2(x0, y0)), t.apply(Vec2(x1, y0)), t.apply(Vec2(x1, y1)), t.apply(Vec2(x0, y1))};
    for (int i = 0; i < 4; ++i) {
        out[2 * i] = p[i].x;
        out[2 * i + 1] = p[i].y;
    }
}

inline uint8_t mulByte(uint8_t a, uint8_t b) { return static_cast<uint8_t>((a * b + 127) / 255); }

}  // namespace engine
