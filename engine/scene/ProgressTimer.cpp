/*
 * Draws part of a sprite's image, either as a bar or as a pie swept from 12 o'clock, according to
 * a percentage. The sprite is retained but is not a child: it supplies texture, rectangle, tint
 * and opacity at draw time, while its size is copied in setSprite. draw asks geometry for fresh
 * triangles on each call; geometry builds them in a unit square and maps every corner to both a
 * position and a texture coordinate, so the image is uncovered rather than stretched.
 */
#include "engine/scene/ProgressTimer.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"
#include "engine/render/DrawList.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Sprite.h"

namespace engine {

ProgressTimer* ProgressTimer::create(Sprite* sprite) {
    ProgressTimer* timer = new ProgressTimer();
    if (!timer->initWithSprite(sprite)) {
        delete timer;
        return nullptr;
    }
    timer->autorelease();
    return timer;
}

bool ProgressTimer::initWithSprite(Sprite* sprite) {
    if (!sprite) {
        log("PROGRESS: cannot create a progress timer from a null sprite");
        return false;
    }
    setAnchorPoint(Vec2(0.5f, 0.5f));
    setSprite(sprite);
    return true;
}

ProgressTimer::~ProgressTimer() {
    if (m_sprite) m_sprite->release();
}

void ProgressTimer::setSprite(Sprite* sprite) {
    if (sprite != m_sprite) markChanged();
    setRetained(m_sprite, sprite);
    // A null sprite empties the size, and geometry then yields nothing. If the sprite is resized
    // later, calling setSprite again with the same sprite picks up the new size.
    setContentSize(sprite ? sprite->getContentSize() : Size());
}

void ProgressTimer::setPercentage(float percentage) {
    if (!(percentage > 0.f)) percentage = 0.f;  // NaN too
    percentage = std::min(percentage, 100.f);
    if (percentage == m_percentage) return;
    m_percentage = percentage;
    markChanged();
}

void ProgressTimer::setType(Type type) {
    if (type == m_type) return;
    m_type = type;
    markChanged();
}

void ProgressTimer::setReverseDirection(bool reverse) {
    if (reverse == m_reverse) return;
    m_reverse = reverse;
    markChanged();
}

void ProgressTimer::setMidpoint(const Vec2& midpoint) {
    // The pie code measures corner angles and casts a ray from this point, which works only from
    // inside the unit square.
    Vec2 clamped(std::clamp(midpoint.x, 0.f, 1.f), std::clamp(midpoint.y, 0.f, 1.f));
    if (clamped == m_midpoint) return;
    m_midpoint = clamped;
    markChanged();
}

void ProgressTimer::setBarChangeRate(const Vec2& rate) {
    Vec2 clamped(std::clamp(rate.x, 0.f, 1.f), std::clamp(rate.y, 0.f, 1.f));
    if (clamped == m_barChangeRate) return;
    m_barChangeRate = clamped;
    markChanged();
}

void ProgressTimer::setColor(const Color3B& color) { Node::setColor(color); }

void ProgressTimer::setOpacity(uint8_t opacity) { Node::setOpacity(opacity); }

namespace {
// The visible part of one axis: an interval of length `extent` around `mid`, kept inside 0..1.
void barInterval(float mid, float extent, float& lo, float& hi) {
    lo = mid - extent / 2.f;
    hi = mid + extent / 2.f;
    // An end that sticks out is pushed back in and the other end moves with it, keeping the
    // length: mid 0 with extent 0.4 gives -0.2..0.2, then 0..0.4. The extent must not exceed 1;
    // the last line absorbs rounding.
    if (lo < 0.f) {
        hi -= lo;
        lo = 0.f;
    }
    if (hi > 1.f) {
        lo -= hi - 1.f;
        hi = 1.f;
    }
    lo = std::max(lo, 0.f);
}

// Clockwise angle from 12 o'clock of the direction (dx, dy), in [0, 2pi).
float clockAngle(float dx, float dy) {
    // The arguments are swapped from the usual atan2(y, x), which puts zero at straight up and
    // turns clockwise: (1, 0) gives pi/2, and (-1, 0) gives -pi/2, wrapped to 3pi/2.
    float a = std::atan2(dx, dy);
    if (a < 0) a += 2.f * static_cast<float>(M_PI);
    return a;
}

// Where the ray from `m` at clock angle `a` leaves the unit square.
Vec2 rayToEdge(const Vec2& m, float a) {
    float dx = std::sin(a), dy = std::cos(a);
    // `t` becomes the distance to the nearest side the ray heads for. Near-zero components are
    // skipped to avoid dividing by them. From (0.5, 0.5) at pi/2, t is 0.5 and the result is (1,
    // 0.5).
    float t = 1e9f;
    if (dx > 1e-6f) t = std::min(t, (1.f - m.x) / dx);
    if (dx < -1e-6f) t = std::min(t, -m.x / dx);
    if (dy > 1e-6f) t = std::min(t, (1.f - m.y) / dy);
    if (dy < -1e-6f) t = std::min(t, -m.y / dy);
    if (t > 1e8f) t = 0.f;
    return Vec2(std::clamp(m.x + dx * t, 0.f, 1.f), std::clamp(m.y + dy * t, 0.f, 1.f));
}
}  // namespace

void ProgressTimer::geometry(std::vector<Vec2>& points, std::vector<Vec2>& uvs) const {
    // Cleared first, so empty output means there is nothing to draw, which draw relies on.
    points.clear();
    uvs.clear();
    if (!m_sprite || m_percentage <= 0.f) return;
    float alpha = m_percentage / 100.f;
    // Work in the unit square (0,0 bottom-left), then map to points and texture coordinates.
    std::vector<Vec2> unit;
    if (m_type == Type::BAR) {
        // Reversing mirrors the fixed point: a bar growing from the left, midpoint (0, 0.5), grows
        // from the right, (1, 0.5).
        Vec2 mid = m_reverse ? Vec2(1.f - m_midpoint.x, 1.f - m_midpoint.y) : m_midpoint;
        float x0, x1, y0, y1;
        // The change rate is the share of an axis that depends on the percentage. At 25 % with
        // rate (1, 0) the width is 0.25 and the height stays 1.
        barInterval(mid.x, (1.f - m_barChangeRate.x) + alpha * m_barChangeRate.x, x0, x1);
        barInterval(mid.y, (1.f - m_barChangeRate.y) + alpha * m_barChangeRate.y, y0, y1);
        if (x1 <= x0 || y1 <= y0) return;
        unit = {Vec2(x0, y0), Vec2(x1, y0), Vec2(x1, y1), Vec2(x0, y0), Vec2(x1, y1), Vec2(x0, y1)};
    } else {
        const float twoPi = 2.f * static_cast<float>(M_PI);
        float sweep = alpha * twoPi;
        Vec2 m = m_midpoint;
        // Boundary points in clockwise order from 12 o'clock: the top edge above the midpoint,
        // then the corners by angle, then the end of the sweep.
        std::vector<std::pair<float, Vec2>> corners = {
            {clockAngle(1.f - m.x, 1.f - m.y), Vec2(1, 1)},
            {clockAngle(1.f - m.x, -m.y), Vec2(1, 0)},
            {clockAngle(-m.x, -m.y), Vec2(0, 0)},
            {clockAngle(-m.x, 1.f - m.y), Vec2(0, 1)},
        };
        if (m_reverse) {
            // Angles are turned into counter-clockwise ones so that the sort and the sweep test
            // below serve both directions. Zero stays zero, as 2pi would move a corner at the
            // start to the end.
            for (auto& c : corners) c.first = c.first == 0.f ? 0.f : twoPi - c.first;
        }
        std::sort(corners.begin(), corners.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        std::vector<Vec2> rim;
        rim.push_back(Vec2(m.x, 1.f));
        for (const auto& c : corners) {
            // A corner at angle 0 coincides with the starting point and is skipped. At 50 % from
            // the centre, the corners at pi/4 and 3pi/4 pass, so the rim has four points and makes
            // three triangles.
            if (c.first > 0.f && c.first < sweep) rim.push_back(c.second);
        }
        // rayToEdge expects a clockwise angle, so a reversed sweep is converted back.
        rim.push_back(rayToEdge(m, m_reverse ? twoPi - sweep : sweep));
        for (size_t i = 0; i + 1 < rim.size(); ++i) {
            unit.push_back(m);
            // A reversed rim runs counter-clockwise; swapping its two points keeps the triangles
            // wound the same way in both directions.
            if (m_reverse) {
                unit.push_back(rim[i + 1]);
                unit.push_back(rim[i]);
            } else {
                unit.push_back(rim[i]);
                unit.push_back(rim[i + 1]);
            }
        }
    }
    const Rect& tr = m_sprite->getTextureRect();
    Texture2D* tex = m_sprite->getTexture();
    float tw = tex ? static_cast<float>(tex->width()) : 1.f;
    float th = tex ? static_cast<float>(tex->height()) : 1.f;
    for (const Vec2& p : unit) {
        points.push_back(Vec2(p.x * m_contentSize.width, p.y * m_contentSize.height));
        // Image rows run downwards: unit y 1 is the rectangle's top row.
        uvs.push_back(
            Vec2((tr.getMinX() + p.x * tr.size.width) / tw, (tr.getMinY() + (1.f - p.y) * tr.size.height) / th));
    }
}

void ProgressTimer::draw(DrawList& list, const AffineTransform& world, uint8_t opacity, const Color3B& color) {
    if (!m_sprite || !m_sprite->getTexture() || opacity == 0) return;
    std::vector<Vec2> points, uvs;
    geometry(points, uvs);
    if (points.empty()) return;
    Color3B tint = m_sprite->getColor();
    // The sprite gets no cascade from this node, so its own tint and opacity are multiplied in
    // here. The division rounds down: 200 * 100 / 255 gives 78.
    uint8_t r = static_cast<uint8_t>(color.r * tint.r / 255), g = static_cast<uint8_t>(color.g * tint.g / 255),
            b = static_cast<uint8_t>(color.b * tint.b / 255);
    uint8_t a = static_cast<uint8_t>(opacity * m_sprite->getOpacity() / 255);
    std::vector<DrawVertex> vertices;
    std::vector<int> indices;
    vertices.reserve(points.size());
    for (size_t i = 0; i < points.size(); ++i) {
        // Only this node's transform places the image; the sprite's own position, scale and
        // rotation play no part.
        Vec2 p = world.apply(points[i]);
        vertices.push_back(DrawVertex{p.x, p.y, r, g, b, a, uvs[i].x, uvs[i].y});
        // Triangles share no vertices, so the indices simply count up, three to a triangle.
        indices.push_back(static_cast<int>(i));
    }
    list.addTriangles(m_sprite->getTexture(), vertices.data(), static_cast<int>(vertices.size()), indices.data(),
                      static_cast<int>(indices.size()));
}

}  // namespace engine
