/*
 * Measures, wraps and draws text with SDL_ttf. Every operation gets its font from font(), which
 * starts SDL_ttf on first need and caches open fonts until shutdown(). layoutLines() splits text
 * into lines, which measure() and rasterize() then take as input. The surface from rasterize() is
 * white with the glyph shapes in alpha, so colour can be applied when it is drawn.
 */
#include "engine/render/TextRasterizer.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"
#include "engine/io/FontLookup.h"

namespace engine {

namespace {
// Rounds to whole pixels with a minimum of 1, so 12.5 gives 13 and 0.2 gives 1.
int pixelSize(float size) { return std::max(1, static_cast<int>(std::lround(size))); }

// Byte length of the UTF-8 sequence starting at s[i] (1 for a stray byte).
size_t utf8Length(const std::string& s, size_t i) {
    unsigned char c = static_cast<unsigned char>(s[i]);
    // The lead byte's high bits give the length: 0xC3 >> 5 is 6, so two bytes. A sequence cut off
    // by the end of the string, or without proper continuation bytes, counts as one byte, so
    // callers always move forward.
    size_t n = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 1;
    if (i + n > s.size()) return 1;
    for (size_t k = 1; k < n; ++k) {
        if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) return 1;
    }
    return n;
}
}  // namespace

// The instance is never deleted; fonts are closed through shutdown().
TextRasterizer* TextRasterizer::getInstance() {
    static TextRasterizer* instance = new TextRasterizer();
    return instance;
}

// Sizes that round to the same pixel size share one font. The cache owns the result, so callers
// must not close it. Failures are not cached, so a later call tries again.
TTF_Font* TextRasterizer::font(const FontFace& face, float size) {
    auto key = std::make_tuple(face.path, face.index, pixelSize(size), face.italic);
    auto it = m_fonts.find(key);
    if (it != m_fonts.end()) return it->second;
    if (!m_initialised) {
        if (TTF_Init() != 0) {
            log("FONT: SDL_ttf cannot start: %s", TTF_GetError());
            return nullptr;
        }
        m_initialised = true;
    }
    TTF_Font* f = TTF_OpenFontIndex(face.path.c_str(), pixelSize(size), face.index);
    if (!f) {
        log("FONT: cannot open '%s': %s", face.path.c_str(), TTF_GetError());
        return nullptr;
    }
    // The style is a property of the open font itself, which is why italic is part of the key:
    // otherwise upright text would change too.
    if (face.italic) TTF_SetFontStyle(f, TTF_STYLE_ITALIC);
    m_fonts[key] = f;
    return f;
}

// Opens the font ahead of use, so that later calls find it in the cache.
bool TextRasterizer::prepare(const FontFace& face, float size) { return font(face, size) != nullptr; }

float TextRasterizer::lineHeight(const FontFace& face, float size) {
    TTF_Font* f = font(face, size);
    return f ? static_cast<float>(TTF_FontLineSkip(f)) : 0.f;
}

float TextRasterizer::lineWidth(const FontFace& face, float size, const std::string& line) {
    TTF_Font* f = font(face, size);
    if (!f || line.empty()) return 0.f;
    int w = 0, h = 0;
    if (TTF_SizeUTF8(f, line.c_str(), &w, &h) != 0) return 0.f;
    return static_cast<float>(w);
}

// Splits at newlines first, then wraps each paragraph if maxWidth is positive. Empty text gives
// one empty line, and blank lines are kept. With every character 10 wide and maxWidth 40, "ab cd"
// overflows at "d"; the line is cut at the space, "c" carries over, and the result is "ab" and
// "cd".
std::vector<std::string> TextRasterizer::layoutLines(const FontFace& face, float size, const std::string& text,
                                                     float maxWidth) {
    std::vector<std::string> paragraphs;
    size_t start = 0;
    for (;;) {
        size_t end = text.find('\n', start);
        paragraphs.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos) break;
        start = end + 1;
    }
    if (maxWidth <= 0.f) return paragraphs;
    std::vector<std::string> lines;
    for (const std::string& paragraph : paragraphs) {
        std::string line;
        size_t lastSpace = std::string::npos;  // in `line`
        for (size_t i = 0; i < paragraph.size();) {
            size_t n = utf8Length(paragraph, i);
            std::string piece = paragraph.substr(i, n);
            // An empty line takes any character, even one wider than maxWidth, so the loop always
            // advances.
            if (!line.empty() && lineWidth(face, size, line + piece) > maxWidth) {
                if (lastSpace != std::string::npos && piece != " ") {
                    lines.push_back(line.substr(0, lastSpace));
                    line = line.substr(lastSpace + 1);
                } else {
                    // There is no space to break at, or the overflowing piece is itself a space:
                    // the line is kept whole, and a long word is split between characters.
                    lines.push_back(line);
                    line.clear();
                }
                // The index referred to the line just finished.
                lastSpace = std::string::npos;
                if (piece == " ") {
                    i += n;
                    continue;  // a space at a break is dropped
                }
            }
            if (piece == " ") lastSpace = line.size();
            line += piece;
            i += n;
        }
        lines.push_back(line);
    }
    return lines;
}

// Empty lines add height but no width.
Size TextRasterizer::measure(const FontFace& face, float size, const std::vector<std::string>& lines) {
    float width = 0.f;
    for (const std::string& line : lines) width = std::max(width, lineWidth(face, size, line));
    return Size(width, lineHeight(face, size) * static_cast<float>(lines.size()));
}

// Returns a new surface that the caller must free, or null. For alignment, 1 centres and 2 means
// right or bottom; other values mean left or top.
SDL_Surface* TextRasterizer::rasterize(const FontFace& face, float size, const std::vector<std::string>& lines,
                                       const Size& box, int hAlign, int vAlign) {
    TTF_Font* f = font(face, size);
    if (!f) return nullptr;
    int width = std::max(1, static_cast<int>(std::ceil(box.width)));
    int height = std::max(1, static_cast<int>(std::ceil(box.height)));
    SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!target) {
        log("FONT: cannot make a %dx%d text surface: %s", width, height, SDL_GetError());
        return nullptr;
    }
    // Transparent but white, so filtering between neighbouring pixels does not darken glyph edges.
    SDL_FillRect(target, nullptr, SDL_MapRGBA(target->format, 255, 255, 255, 0));
    int skip = TTF_FontLineSkip(f);
    int total = skip * static_cast<int>(lines.size());
    // Two lines of 20 in a height of 100 start at 30 when centred and at 60 at the bottom. Text
    // taller than the box can start at a negative y; the row check below clips it.
    int y = vAlign == 1 ? (height - total) / 2 : vAlign == 2 ? height - total : 0;
    const SDL_Color white = {255, 255, 255, 255};
    for (const std::string& line : lines) {
        if (!line.empty()) {
            SDL_Surface* glyphs = TTF_RenderUTF8_Blended(f, line.c_str(), white);
            // RGBA32 puts alpha in the fourth byte of each pixel, which the copy loop relies on.
            SDL_Surface* rgba = glyphs ? SDL_ConvertSurfaceFormat(glyphs, SDL_PIXELFORMAT_RGBA32, 0) : nullptr;
            if (glyphs) SDL_FreeSurface(glyphs);
            if (rgba) {
                int lineW = static_cast<int>(lineWidth(face, size, line));
                int x = hAlign == 1 ? (width - lineW) / 2 : hAlign == 2 ? width - lineW : 0;
                // Keep the strongest coverage where line boxes overlap; glyphs stay white.
                for (int row = 0; row < rgba->h; ++row) {
                    int ty = y + row;
                    if (ty < 0 || ty >= height) continue;
                    const uint8_t* src = static_cast<const uint8_t*>(rgba->pixels) + row * rgba->pitch;
                    uint8_t* dst = static_cast<uint8_t*>(target->pixels) + ty * target->pitch;
                    for (int col = 0; col < rgba->w; ++col) {
                        int tx = x + col;
                        if (tx < 0 || tx >= width) continue;
                        uint8_t a = src[col * 4 + 3];
                        uint8_t& da = dst[tx * 4 + 3];
                        if (a > da) da = a;
                    }
                }
                SDL_FreeSurface(rgba);
            }
        }
        // Advances for empty or failed lines too, so the rest keep their places.
        y += skip;
    }
    return target;
}

// Fonts must be closed before TTF_Quit. Pointers obtained from font() are invalid afterwards, but
// a later call starts SDL_ttf again.
void TextRasterizer::shutdown() {
    for (auto& entry : m_fonts) TTF_CloseFont(entry.second);
    m_fonts.clear();
    if (m_initialised) TTF_Quit();
    m_initialised = false;
}

}  // namespace engine
