/*
 * Holds a frame size and a design size and derives the rest from their ratio: the scales are
 * computed on each call, and both conversions use them and flip y, since window y runs down and
 * design y up.
 */
#include "engine/core/View.h"

namespace engine {

View* View::create(const std::string& title, float width, float height) {
    View* view = new View();
    view->m_title = title;
    view->m_frameSize = Size(width, height);
    view->m_designSize = Size(width, height);
    view->autorelease();
    return view;
}

// A new fit stretches the same design picture differently: it must be drawn again.
void View::setFrameSize(float width, float height) {
    if (Size(width, height) == m_frameSize) return;
    m_frameSize = Size(width, height);
    changed();
}

void View::setDesignResolutionSize(float width, float height, ResolutionPolicy policy) {
    if (width <= 0 || height <= 0) return;
    if (!(Size(width, height) == m_designSize) || policy != m_policy) changed();
    m_designSize = Size(width, height);
    m_policy = policy;
}

float View::getScaleX() const { return m_designSize.width > 0 ? m_frameSize.width / m_designSize.width : 1.f; }
float View::getScaleY() const { return m_designSize.height > 0 ? m_frameSize.height / m_designSize.height : 1.f; }

// With a 960 x 640 frame over a 480 x 320 design both scales are 2, so window pixel (100, 40)
// becomes (50, 320 - 20) = (50, 300). A frame without area cannot be inverted and gives a default
// Vec2.
Vec2 View::convertToDesign(const Vec2& windowPixel) const {
    float sx = getScaleX(), sy = getScaleY();
    if (sx <= 0 || sy <= 0) return Vec2();
    return Vec2(windowPixel.x / sx, m_designSize.height - windowPixel.y / sy);
}

Vec2 View::convertToWindow(const Vec2& designPoint) const {
    return Vec2(designPoint.x * getScaleX(), (m_designSize.height - designPoint.y) * getScaleY());
}

}  // namespace engine
