/*
 * Turns a string and a font into a tinted, textured quad. Creation and the font setters go through
 * resolveFont, which checks and stores the font, then relayout, which splits and measures the text
 * and sets the content size. Both only mark the texture stale at most; draw rasterises it when
 * next needed. Colour changes skip that work because the glyphs are white and the tint is applied
 * per quad.
 */
#include "engine/scene/Label.h"

#include <utility>

#include "engine/base/Log.h"
#include "engine/io/FontLookup.h"
#include "engine/render/DrawList.h"
#include "engine/render/TextRasterizer.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/DrawHelpers.h"

namespace engine {

Label* Label::createWithSystemFont(const std::string& text, const std::string& fontName, float fontSize) {
    return createWithSystemFont(text, fontName, fontSize, Size(), TextHAlignment::LEFT, TextVAlignment::TOP);
}

Label* Label::createWithSystemFont(const std::string& text, const std::string& fontName, float fontSize,
                                   const Size& dimensions, TextHAlignment hAlign, TextVAlignment vAlign) {
    Label* label = new Label();
    if (!label->initWithSystemFont(text, fontName, fontSize, dimensions, hAlign, vAlign)) {
        delete label;
        return nullptr;
    }
    label->autorelease();
    return label;
}

bool Label::initWithSystemFont(const std::string& text, const std::string& fontName, float fontSize,
                               const Size& dimensions, TextHAlignment hAlign, TextVAlignment vAlign) {
    // Written as a negated comparison so that NaN is refused along with zero and negative sizes.
    if (!(fontSize > 0.f)) {
        log("LABEL: font size %g is not positive", static_cast<double>(fontSize));
        return false;
    }
    if (!resolveFont(fontName, fontSize)) return false;
    setAnchorPoint(Vec2(0.5f, 0.5f));
    m_text = text;
    m_dimensions = dimensions;
    m_hAlign = hAlign;
    m_vAlign = vAlign;
    relayout();
    return true;
}

Label::~Label() {
    if (m_textTexture) m_textTexture->release();
}

// Stores the font fields only after both the lookup and the opening have succeeded, so a failed
// switch leaves the old font whole. It does not lay out the text again: callers must call
// relayout() afterwards, or lines and size still belong to the previous font.
bool Label::resolveFont(const std::string& fontName, float fontSize) {
    FontFace face;
    if (!FontLookup::getInstance()->find(fontName, face)) {
        log("LABEL: no font for '%s'", fontName.c_str());
        return false;
    }
    if (!TextRasterizer::getInstance()->prepare(face, fontSize)) {
        log("LABEL: cannot open font '%s' (%s) at size %g", fontName.c_str(), face.path.c_str(),
            static_cast<double>(fontSize));
        return false;
    }
    m_fontName = fontName;
    m_fontSize = fontSize;
    m_fontPath = face.path;
    m_fontIndex = face.index;
    m_italic = face.italic;
    return true;
}

// Recomputes what depends on text, font or dimensions. Each fixed dimension above zero replaces
// the measured one on its own axis: text measuring 80 x 20 with dimensions 200 x 0 gives a content
// size of 200 x 20. Empty text measures zero but still takes the fixed dimensions.
void Label::relayout() {
    FontFace face{m_fontPath, m_fontIndex, m_italic};
    TextRasterizer* text = TextRasterizer::getInstance();
    m_lines = text->layoutLines(face, m_fontSize, m_text, m_dimensions.width);
    m_textSize = m_text.empty() ? Size() : text->measure(face, m_fontSize, m_lines);
    Size size = m_textSize;
    if (m_dimensions.width > 0) size.width = m_dimensions.width;
    if (m_dimensions.height > 0) size.height = m_dimensions.height;
    setContentSize(size);
    m_textureDirty = true;
    markChanged();
}

void Label::setString(const std::string& text) {
    if (text == m_text) return;
    m_text = text;
    relayout();
}

bool Label::setSystemFontName(const std::string& fontName) {
    if (fontName == m_fontName) return true;
    if (!resolveFont(fontName, m_fontSize)) return false;
    relayout();
    return true;
}

void Label::setSystemFontSize(float size) {
    if (size == m_fontSize || !(size > 0.f)) return;
    // resolveFont takes the name by reference and writes m_fontName, so it gets a copy rather than
    // a reference to the member it assigns.
    std::string name = m_fontName;
    if (!resolveFont(name, size)) return;
    relayout();
}

void Label::setTextColor(const Color3B& color) {
    if (color == m_textColor) return;
    m_textColor = color;
    markChanged();
}

Color3B Label::getEffectiveColor() const {
    Color3B node = getDisplayedColor();
    // Uses the same per-channel product as draw: text red 200 under node red 128 gives (200 * 128
    // + 127) / 255 = 100.
    return Color3B(mulByte(m_textColor.r, node.r), mulByte(m_textColor.g, node.g), mulByte(m_textColor.b, node.b));
}

void Label::setDimensions(float width, float height) {
    m_dimensions = Size(width, height);
    relayout();
}

void Label::setHorizontalAlignment(TextHAlignment align) {
    if (align == m_hAlign) return;
    m_hAlign = align;
    // Alignment moves glyphs inside the box without changing lines or content size, so a new
    // raster is enough and relayout() is not needed.
    m_textureDirty = true;
    markChanged();
}

void Label::setVerticalAlignment(TextVAlignment align) {
    if (align == m_vAlign) return;
    m_vAlign = align;
    m_textureDirty = true;
    markChanged();
}

void Label::draw(DrawList& list, const AffineTransform& world, uint8_t opacity, const Color3B& color) {
    if (m_text.empty() || opacity == 0 || m_contentSize.width <= 0 || m_contentSize.height <= 0) return;
    if (m_textureDirty) {
        // Cleared before rasterising, so a failure is attempted once per change and not repeated
        // each frame. After a failure an earlier texture, if there is one, stays in use.
        m_textureDirty = false;
        FontFace face{m_fontPath, m_fontIndex, m_italic};
        Image glyphs = TextRasterizer::getInstance()->rasterize(face, m_fontSize, m_lines, m_contentSize,
                                                                static_cast<int>(m_hAlign), static_cast<int>(m_vAlign));
        if (!glyphs.empty()) {
            if (m_textTexture) {
                m_textTexture->replaceImage(std::move(glyphs));
            } else {
                m_textTexture = Texture2D::createFromImage(std::move(glyphs));
            }
        }
    }
    if (!m_textTexture) return;
    float corners[8];
    quadCorners(world, 0, 0, m_contentSize.width, m_contentSize.height, corners);
    // The image is rounded up to whole pixels, so the quad samples only the part the content
    // covers: a width of 100.5 in a 101 pixel image gives u1 of about 0.995. The clamp below keeps
    // coordinates inside the image when the content is larger than the texture.
    float u1 = m_contentSize.width / static_cast<float>(m_textTexture->width());
    float v1 = m_contentSize.height / static_cast<float>(m_textTexture->height());
    list.addQuad(m_textTexture, corners, 0, 0, u1 > 1 ? 1 : u1, v1 > 1 ? 1 : v1, mulByte(m_textColor.r, color.r),
                 mulByte(m_textColor.g, color.g), mulByte(m_textColor.b, color.b), opacity);
}

}  // namespace engine
