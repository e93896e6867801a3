#pragma once
// Measures and rasterises text with FreeType. Glyphs are white on transparent so the label's
// colour tints them. A font is opened once per (file, face, pixel size, slant) and keeps each
// glyph it has drawn until the engine shuts down.
// Ownership: a process-wide singleton; images it returns belong to the caller.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/base/Image.h"

namespace engine {

struct FontFace;

class TextRasterizer {
public:
    static TextRasterizer* getInstance();

    /// Opens (or finds cached) the font at `size` points. False and a log line on failure.
    bool prepare(const FontFace& face, float size);
    /// Height of one line (line skip), in points.
    float lineHeight(const FontFace& face, float size);
    /// Width of one line (no breaks), in points.
    float lineWidth(const FontFace& face, float size, const std::string& line);
    /// Splits at "\n" and, when maxWidth > 0, wraps lines wider than it (at spaces when possible,
    /// else between characters).
    std::vector<std::string> layoutLines(const FontFace& face, float size, const std::string& text, float maxWidth);
    /// Size of the laid-out lines: widest line x lines * line height.
    Size measure(const FontFace& face, float size, const std::vector<std::string>& lines);
    /// Lines as white glyphs on a transparent image of `box` (rounded up to pixels), aligned
    /// inside it: hAlign 0 left, 1 centre, 2 right; vAlign 0 top, 1 centre, 2 bottom.
    /// An empty image and a log line on failure.
    Image rasterize(const FontFace& face, float size, const std::vector<std::string>& lines, const Size& box,
                    int hAlign, int vAlign);

    /// Fonts opened so far.
    size_t cachedFontCount() const { return m_fonts.size(); }
    /// Closes every font (and FreeType).
    void shutdown();

private:
    struct Font;
    struct Glyph;
    // A line's horizontal extent: the pen's start and the width its glyphs cover.
    struct LineExtent {
        int left = 0;  // <= 0: how far glyphs reach left of the pen's start
        int width = 0;
    };

    TextRasterizer() = default;
    Font* font(const FontFace& face, float size);
    const Glyph* glyph(Font& font, uint32_t codepoint);
    LineExtent extent(Font& font, const std::string& line);

    void* m_library = nullptr;  // FT_Library
    std::map<std::tuple<std::string, int, int, bool>, std::unique_ptr<Font>> m_fonts;
};

}  // namespace engine
