#pragma once
// The window's frame size in pixels and the design resolution stretched over it.
// Exact fit: the design area is stretched independently in x and y to fill the frame.
// Ownership: the director retains the view it is given.

#include <functional>
#include <string>

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/base/Vec2.h"

namespace engine {

enum class ResolutionPolicy { EXACT_FIT };

class View : public Ref {
public:
    /// A view of `width` x `height` window pixels; the design size starts equal to it.
    static View* create(const std::string& title, float width, float height);
    static View* create(float width, float height) { return create("", width, height); }

    const std::string& getTitle() const { return m_title; }
    void setFrameSize(float width, float height);
    const Size& getFrameSize() const { return m_frameSize; }
    void setDesignResolutionSize(float width, float height, ResolutionPolicy policy = ResolutionPolicy::EXACT_FIT);
    const Size& getDesignResolutionSize() const { return m_designSize; }
    ResolutionPolicy getResolutionPolicy() const { return m_policy; }
    /// Window pixels per design point on each axis.
    float getScaleX() const;
    float getScaleY() const;

    /// Window pixel (origin top-left) to design point (origin bottom-left).
    Vec2 convertToDesign(const Vec2& windowPixel) const;
    /// Design point to window pixel.
    Vec2 convertToWindow(const Vec2& designPoint) const;

    /// Called whenever a new size or fit makes the picture differ (its user, the Director, redraws).
    void onChange(std::function<void()> changed) { m_changed = std::move(changed); }

private:
    View() = default;
    void changed() const {
        if (m_changed) m_changed();
    }
    std::function<void()> m_changed;
    std::string m_title;
    Size m_frameSize;
    Size m_designSize;
    ResolutionPolicy m_policy = ResolutionPolicy::EXACT_FIT;
};

}  // namespace engine
