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
