#pragma once

// Text utilities shared by every screen: number texts (decimal and Chinese numerals), splitting
// of the comma-separated texts of the host and of the level files, and the random-seed reset.
// They hold no state.

#include <array>
#include <string>
#include <vector>

// An optional table of texts; nothing creates it at present.
struct GlobaTable {
    std::vector<std::string> strings;
    std::vector<std::array<std::string, 3>> entries;
};

class GlobaData {
public:
    GlobaData() = default;
    ~GlobaData();
    GlobaData(const GlobaData&) = delete;
    GlobaData& operator=(const GlobaData&) = delete;

    void init();
    // Releases the table, when there is one.
    void free();

    GlobaTable* m_table = nullptr;  // owned
};

extern GlobaData g_globalData;

// "%d" of n.
std::string int2str(int n);

// Chinese numeral of one digit (2..9; 0, 1 and 10 give "一"); null for any other value.
const char* CV_D_COUNT(int d);

// n in Chinese numerals, for 0..99 ("十", "十一", "二十", "三十"); 0 gives "".
std::string CV_B_COUNT(int n);

// Appends the pieces of `text` cut at every `sep` to `out` (an empty rest gives an empty piece).
// A null or empty separator leaves the text whole.
void parse(const std::string& text, const char* sep, std::vector<std::string>& out);

// The same pieces, each read as a decimal integer (leading blanks, optional sign, digits; no
// digits gives 0; values beyond int are clamped).
std::vector<int> parseToInt(const std::string& text, const char* sep);

// The same pieces, each read as a decimal number and narrowed to float.
std::vector<float> parseToFloat(const std::string& text, const char* sep);

// Seeds the 48-bit generator (srand48) from the clock, in seconds.
void cleanRandSeed();

// The wall clock in milliseconds, in 32-bit arithmetic (seconds * 1000 + microseconds / 1000):
// the seed of the games that seed from the clock in milliseconds.
long clockMillisSeed();

// ---- Node makers: one call creates the node, places it and (for CREATE_SP and CREATE_LB) adds
// it to `parent` with the default z-order; the parent owns it from then on. They return null
// (with a log line) when the node cannot be made; a null parent leaves the node unattached
// (autoreleased, so it is gone after the frame unless someone keeps it).

#include <functional>

#include "engine/base/Vec2.h"

namespace engine {
class Label;
class MenuItemSprite;
class Node;
class Ref;
class Sprite;
}  // namespace engine

// A sprite of `image` at `position`, scaled by `scale`.
engine::Sprite* CREATE_SP(engine::Node* parent, const std::string& image, const engine::Vec2& position, float scale);
// A system-font label (no fixed dimensions, left/top alignment) at `position`.
engine::Label* CREATE_LB(engine::Node* parent, const std::string& text, int fontSize, const engine::Vec2& position,
                         const std::string& fontName);
// A menu item of `image` (pressed: the same image at opacity 178), not added anywhere; the tag
// is set unless it is -1.
engine::MenuItemSprite* CREATE_MISP(const std::string& image, const engine::Vec2& position,
                                    const std::function<void(engine::Ref*)>& callback, int tag);
// A menu item whose normal and pressed images are the same sprite image (no dimmed copy): the
// pause button and the result card's buttons. Not added anywhere; tag -1 keeps the default.
engine::MenuItemSprite* createSameImageItem(const std::string& image, const engine::Vec2& position,
                                            const std::function<void(engine::Ref*)>& callback, int tag);
