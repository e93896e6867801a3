#pragma once
// Measures and rasterises text with SDL_ttf. Glyphs are white on transparent so the label's
// colour tints them. Font handles are cached per (file, face, size) until the engine shuts down.
// Ownership: a process-wide singleton; surfaces it returns belong to the caller.

#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "engine/base/Geometry.h"

struct SDL_Surface;
typedef struct _TTF_Font TTF_Font;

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
    /// Lines as white glyphs on a transparent RGBA32 surface of `box` (rounded up to pixels),
    /// aligned inside it: hAlign 0 left, 1 centre, 2 right; vAlign 0 top, 1 centre, 2 bottom.
    /// Null and a log line on failure.
    SDL_Surface* rasterize(const FontFace& face, float size, const std::vector<std::string>& lines, const Size& box,
                           int hAlign, int vAlign);

    /// Fonts opened so far.
    size_t cachedFontCount() const { return m_fonts.size(); }
    /// Closes every font (and shuts SDL_ttf down).
    void shutdown();

private:
    TextRasterizer() = default;
    TTF_Font* font(const FontFace& face, float size);

    bool m_initialised = false;
    std::map<std::tuple<std::string, int, int, bool>, TTF_Font*> m_fonts;
};

}  // namespace engine
