/*
 * Measures, wraps and draws UTF-8 text with FreeType, giving a white image whose alpha is the
 * text. font() opens a face once per file, face index, pixel size and slant, and glyph() renders a
 * character once per font; both fill their caches on demand, and shutdown() empties them.
 * layoutLines() breaks the text, measure() sizes a box for the lines and rasterize() draws them
 * into it. Measuring and drawing share extent(), so a line fits a box of its measured width.
 */
#include "engine/render/TextRasterizer.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cmath>
#include <set>
#include <unordered_map>

#include "engine/base/Log.h"
#include "engine/io/FontLookup.h"

namespace engine {

struct TextRasterizer::Glyph {
    int advance = 0;  // pixels the pen moves on
    int left = 0;     // bitmap's left edge from the pen
    int top = 0;      // bitmap's top edge above the baseline
    int width = 0;    // bitmap size
    int rows = 0;
    std::vector<uint8_t> coverage;  // width * rows, 0..255
};

struct TextRasterizer::Font {
    FT_Face face = nullptr;
    int ascent = 0;    // baseline below a line's top, pixels
    int lineSkip = 0;  // one line's height, pixels
    std::unordered_map<uint32_t, Glyph> glyphs;
    std::set<uint32_t> missing;  // characters already reported as missing
};

namespace {
// Sizes are whole pixels, at least 1: 12.4 gives 12 and 0.3 gives 1. font() keys on this value, so
// 12.4 and 12 share one font.
int pixelSize(float size) { return std::max(1, static_cast<int>(std::lround(size))); }

// FreeType positions count 1/64 pixel: 64 stays 1 pixel, 65 becomes (65 + 63) >> 6 = 2.
int ceilPixels(FT_Pos v) { return static_cast<int>((v + 63) >> 6); }

// Byte length of the UTF-8 sequence starting at s[i] (1 for a stray byte).
size_t utf8Length(const std::string& s, size_t i) {
    unsigned char c = static_cast<unsigned char>(s[i]);
    size_t n = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 1;
    if (i + n > s.size()) return 1;
    for (size_t k = 1; k < n; ++k) {
        if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) return 1;
    }
    return n;
}

// The characters of a UTF-8 string; a stray byte becomes U+FFFD.
std::vector<uint32_t> decodeUtf8(const std::string& s) {
    std::vector<uint32_t> out;
    out.reserve(s.size());
    for (size_t i = 0; i < s.size();) {
        size_t n = utf8Length(s, i);
        unsigned char c = static_cast<unsigned char>(s[i]);
        uint32_t cp = 0;
        if (n == 1) {
            cp = c < 0x80 ? c : 0xFFFD;
        } else {
            // Keeps the payload bits of the lead byte, then adds six per following byte. For E2 82
            // AC, n is 3 and the mask 0x0F, so cp goes 0x2, 0x82, 0x20AC.
            cp = c & (0xFF >> (n + 1));
            for (size_t k = 1; k < n; ++k) cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
        }
        out.push_back(cp);
        i += n;
    }
    return out;
}
}  // namespace

TextRasterizer* TextRasterizer::getInstance() {
    static TextRasterizer* instance = new TextRasterizer();
    return instance;
}

// Returns null on failure and caches nothing then, so a later call tries and logs again. A
// returned pointer stays good until shutdown(), because the map holds the Font through a
// unique_ptr and can grow without moving it.
TextRasterizer::Font* TextRasterizer::font(const FontFace& face, float size) {
    const int px = pixelSize(size);
    auto key = std::make_tuple(face.path, face.index, px, face.italic);
    auto it = m_fonts.find(key);
    if (it != m_fonts.end()) return it->second.get();
    if (!m_library) {
        FT_Library library = nullptr;
        if (FT_Init_FreeType(&library) != 0) {
            log("FONT: FreeType cannot start");
            return nullptr;
        }
        m_library = library;
    }
    FT_Face ftFace = nullptr;
    FT_Error error = FT_New_Face(static_cast<FT_Library>(m_library), face.path.c_str(), face.index, &ftFace);
    if (error != 0) {
        log("FONT: cannot open '%s' (face %d): FreeType error %d", face.path.c_str(), face.index, error);
        return nullptr;
    }
    if (FT_Set_Pixel_Sizes(ftFace, 0, static_cast<FT_UInt>(px)) != 0) {
        log("FONT: '%s' has no size %d", face.path.c_str(), px);
        FT_Done_Face(ftFace);
        return nullptr;
    }
    if (face.italic) {
        // A slanted family is the plain one sheared, as a system does for a missing oblique.
        FT_Matrix shear = {0x10000, 0x0366C, 0, 0x10000};
        // Shifts points right by about 0.21 of their height above the baseline (0x366C / 0x10000).
        // The transform stays on the face and applies to glyphs loaded later, which is why italic
        // is part of the cache key.
        FT_Set_Transform(ftFace, &shear, nullptr);
    }
    auto font = std::make_unique<Font>();
    font->face = ftFace;
    // From the font's own units, rounded up once: the size metrics are already rounded per value.
    const FT_Fixed yScale = ftFace->size->metrics.y_scale;
    // FT_MulFix gives 1/64 pixels here. An ascender of 1900 in a 2048-unit font at 20 pixels is
    // 18.55, so the baseline sits 19 pixels down.
    font->ascent = ceilPixels(FT_MulFix(ftFace->ascender, yScale));
    font->lineSkip = ceilPixels(FT_MulFix(ftFace->height, yScale));
    Font* raw = font.get();
    m_fonts.emplace(key, std::move(font));
    return raw;
}

// Does not return null: a character that fails to load or render is cached as an empty glyph with
// no advance. An unknown character has index 0, the font's own missing-glyph shape, which is drawn
// in its place. Growth of an unordered_map does not move its elements, so earlier pointers stay
// valid.
const TextRasterizer::Glyph* TextRasterizer::glyph(Font& font, uint32_t codepoint) {
    auto it = font.glyphs.find(codepoint);
    if (it != font.glyphs.end()) return &it->second;
    FT_UInt index = FT_Get_Char_Index(font.face, codepoint);
    if (index == 0 && font.missing.insert(codepoint).second) {
        log("FONT: no glyph for U+%04X in '%s'", static_cast<unsigned>(codepoint), font.face->family_name);
    }
    Glyph g;
    if (FT_Load_Glyph(font.face, index, FT_LOAD_DEFAULT) == 0 &&
        FT_Render_Glyph(font.face->glyph, FT_RENDER_MODE_NORMAL) == 0) {
        FT_GlyphSlot slot = font.face->glyph;
        const FT_Bitmap& bitmap = slot->bitmap;
        g.advance = static_cast<int>((slot->advance.x + 32) >> 6);
        g.left = slot->bitmap_left;
        g.top = slot->bitmap_top;
        if (bitmap.pixel_mode == FT_PIXEL_MODE_GRAY) {
            g.width = static_cast<int>(bitmap.width);
            g.rows = static_cast<int>(bitmap.rows);
            g.coverage.resize(static_cast<size_t>(g.width) * static_cast<size_t>(g.rows));
            for (int row = 0; row < g.rows; ++row) {
                const unsigned char* src = bitmap.buffer + static_cast<ptrdiff_t>(row) * bitmap.pitch;
                std::copy(src, src + g.width, g.coverage.begin() + static_cast<ptrdiff_t>(row) * g.width);
            }
        }
    }
    return &font.glyphs.emplace(codepoint, std::move(g)).first->second;
}

// Finds the range covered by ink and pen, with the pen starting at 0. A lone glyph with left -2,
// width 10 and advance 9 spans -2..9, so the result is left -2, width 11. Counting the pen keeps
// trailing spaces in the width.
TextRasterizer::LineExtent TextRasterizer::extent(Font& font, const std::string& line) {
    int pen = 0, low = 0, high = 0;
    for (uint32_t cp : decodeUtf8(line)) {
        const Glyph* g = glyph(font, cp);
        if (g->width > 0) {
            low = std::min(low, pen + g->left);
            high = std::max(high, pen + g->left + g->width);
        }
        pen += g->advance;
        high = std::max(high, pen);
    }
    return LineExtent{low, high - low};
}

bool TextRasterizer::prepare(const FontFace& face, float size) { return font(face, size) != nullptr; }

float TextRasterizer::lineHeight(const FontFace& face, float size) {
    Font* f = font(face, size);
    return f ? static_cast<float>(f->lineSkip) : 0.f;
}

float TextRasterizer::lineWidth(const FontFace& face, float size, const std::string& line) {
    Font* f = font(face, size);
    if (!f || line.empty()) return 0.f;
    return static_cast<float>(extent(*f, line).width);
}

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
            // Asking for a non-empty line first gives each line at least one character, even when
            // maxWidth is narrower than that character.
            if (!line.empty() && lineWidth(face, size, line + piece) > maxWidth) {
                // With "ab cd" in line and "e" too wide, lastSpace is 2: "ab" goes out and "cd"
                // stays to become "cde". Without an earlier space the word is split here; if piece
                // is itself a space, the line goes out whole.
                if (lastSpace != std::string::npos && piece != " ") {
                    lines.push_back(line.substr(0, lastSpace));
                    line = line.substr(lastSpace + 1);
                } else {
                    lines.push_back(line);
                    line.clear();
                }
                // The offset belonged to the old line, and what was carried over has no space in
                // it.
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

Size TextRasterizer::measure(const FontFace& face, float size, const std::vector<std::string>& lines) {
    float width = 0.f;
    for (const std::string& line : lines) width = std::max(width, lineWidth(face, size, line));
    return Size(width, lineHeight(face, size) * static_cast<float>(lines.size()));
}

Image TextRasterizer::rasterize(const FontFace& face, float size, const std::vector<std::string>& lines,
                                const Size& box, int hAlign, int vAlign) {
    Font* f = font(face, size);
    if (!f) return Image();
    const int width = std::max(1, static_cast<int>(std::ceil(box.width)));
    const int height = std::max(1, static_cast<int>(std::ceil(box.height)));
    // Starts as transparent white, not black: only alpha is written below, so smooth sampling at a
    // glyph's edge blends white with white and leaves no dark fringe.
    Image target(width, height, 255, 255, 255, 0);
    const int total = f->lineSkip * static_cast<int>(lines.size());
    // 1 centres, 2 aligns to the bottom, other values to the top. In a 50-pixel box two lines of
    // 20 start at 5, 10 or 0; text taller than the box can give a negative top, and the ty test
    // clips it.
    int top = vAlign == 1 ? (height - total) / 2 : vAlign == 2 ? height - total : 0;
    for (const std::string& line : lines) {
        if (!line.empty()) {
            const LineExtent ext = extent(*f, line);
            const int lineX = hAlign == 1 ? (width - ext.width) / 2 : hAlign == 2 ? width - ext.width : 0;
            // ext.left is 0 or negative, so ink that reaches left of the starting pen is moved
            // right to begin at lineX.
            int pen = lineX - ext.left;
            const int baseline = top + f->ascent;
            for (uint32_t cp : decodeUtf8(line)) {
                const Glyph* g = glyph(*f, cp);
                // Keep the strongest coverage where glyphs overlap; glyphs stay white.
                for (int row = 0; row < g->rows; ++row) {
                    const int ty = baseline - g->top + row;
                    if (ty < 0 || ty >= height) continue;
                    const uint8_t* src = g->coverage.data() + static_cast<size_t>(row) * g->width;
                    for (int col = 0; col < g->width; ++col) {
                        const int tx = pen + g->left + col;
                        if (tx < 0 || tx >= width) continue;
                        uint8_t& alpha = target.at(tx, ty)[3];
                        alpha = std::max(alpha, src[col]);
                    }
                }
                pen += g->advance;
            }
        }
        top += f->lineSkip;
    }
    return target;
}

// Faces close before the library, since FT_Done_FreeType frees faces still open and a later
// FT_Done_Face would touch freed memory. Font and Glyph pointers handed out earlier are dead after
// this; the next font() call starts FreeType again.
void TextRasterizer::shutdown() {
    for (auto& entry : m_fonts) FT_Done_Face(entry.second->face);
    m_fonts.clear();
    if (m_library) FT_Done_FreeType(static_cast<FT_Library>(m_library));
    m_library = nullptr;
}

}  // namespace engine
