#pragma once
// Text in a system font. The content size is the measured text ("\n" breaks lines), or the
// fixed dimensions when given (text wraps to their width and is aligned inside them).
//
// Ownership: the label owns its rasterised text texture; font handles are cached by the
// text rasteriser for the life of the process. The text is rasterised lazily, at the first draw
// after the text, font or size changed, never per frame.

#include <string>
#include <vector>

#include "engine/scene/Node.h"

namespace engine {

class Texture2D;

enum class TextHAlignment { LEFT, CENTER, RIGHT };
enum class TextVAlignment { TOP, CENTER, BOTTOM };

class Label : public Node {
public:
    /// Null and a log line when the font cannot be found or opened.
    static Label* createWithSystemFont(const std::string& text, const std::string& fontName, float fontSize);
    static Label* createWithSystemFont(const std::string& text, const std::string& fontName, float fontSize,
                                       const Size& dimensions, TextHAlignment hAlign = TextHAlignment::LEFT,
                                       TextVAlignment vAlign = TextVAlignment::TOP);
    bool initWithSystemFont(const std::string& text, const std::string& fontName, float fontSize,
                            const Size& dimensions, TextHAlignment hAlign, TextVAlignment vAlign);
    ~Label() override;

    const char* typeName() const override { return "Label"; }

    void setString(const std::string& text);
    const std::string& getString() const { return m_text; }
    /// The family name as given ("Thonburi", "Helvetica-Oblique", ...).
    const std::string& getSystemFontName() const { return m_fontName; }
    /// Switches font family; false (and a log line, the old font stays) when it cannot be found.
    bool setSystemFontName(const std::string& fontName);
    float getSystemFontSize() const { return m_fontSize; }
    void setSystemFontSize(float size);

    /// Colour of the glyphs (the node colour tints on top of it).
    void setTextColor(const Color3B& color);
    void setTextColor(const Color4B& color) { setTextColor(Color3B(color)); }
    const Color3B& getTextColor() const { return m_textColor; }
    /// What the glyphs look like: text colour times the displayed node colour.
    Color3B getEffectiveColor() const;

    void setDimensions(float width, float height);
    const Size& getDimensions() const { return m_dimensions; }
    void setHorizontalAlignment(TextHAlignment align);
    void setVerticalAlignment(TextVAlignment align);
    TextHAlignment getHorizontalAlignment() const { return m_hAlign; }
    TextVAlignment getVerticalAlignment() const { return m_vAlign; }
    /// Lines after "\n" breaks and wrapping.
    const std::vector<std::string>& getLines() const { return m_lines; }
    bool isItalic() const { return m_italic; }

    void draw(DrawList& list, const AffineTransform& world, uint8_t opacity, const Color3B& color) override;

protected:
    Label() = default;
    bool resolveFont(const std::string& fontName, float fontSize);
    /// Re-measures the text and marks the texture stale.
    void relayout();

    std::string m_text;
    std::string m_fontName;
    float m_fontSize = 12.f;
    std::string m_fontPath;
    int m_fontIndex = 0;
    bool m_italic = false;
    Color3B m_textColor = Color3B::WHITE;
    Size m_dimensions;
    TextHAlignment m_hAlign = TextHAlignment::LEFT;
    TextVAlignment m_vAlign = TextVAlignment::TOP;
    std::vector<std::string> m_lines;
    Size m_textSize;                     // measured, before dimensions apply
    Texture2D* m_textTexture = nullptr;  // owned
    bool m_textureDirty = true;
};

}  // namespace engine
