/*
 * Turns numbers into text and separated text into numbers, and supplies clock-based seeds. Both
 * number parsers cut their text with parse and convert piece by piece, so the result has one value
 * per piece. The conversions bring out-of-range input to a defined value instead of failing.
 */
#include "util/Function.h"

#include <sys/time.h>

#include <cstdint>

#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <ctime>

#include "engine/base/Log.h"
#include "util/GameLog.h"

GlobaData g_globalData;

GlobaData::~GlobaData() { free(); }

void GlobaData::init() {}

void GlobaData::free() {
    // Deleting null does nothing and the pointer is cleared afterwards, so an explicit call
    // followed by the destructor's call releases the table once.
    delete m_table;
    m_table = nullptr;
}

std::string int2str(int n) { return std::to_string(n); }

const char* CV_D_COUNT(int d) {
    switch (d) {
    case 0:
    case 1:
    case 10:
        return "一";
    case 2:
        return "二";
    case 3:
        return "三";
    case 4:
        return "四";
    case 5:
        return "五";
    case 6:
        return "六";
    case 7:
        return "七";
    case 8:
        return "八";
    case 9:
        return "九";
    default:
        return nullptr;
    }
}

// Joins a tens part and a units part: 21 gives "二十" then "一", while 10 to 19 start with a bare
// "十". A zero unit is left out, so 30 is "三十".
std::string CV_B_COUNT(int n) {
    std::string text;
    const int tens = n / 10;
    if (tens >= 2) {
        // A tens digit without a numeral (from 110 up) adds nothing.
        if (const char* numeral = CV_D_COUNT(tens)) {
            text += numeral;
            text += "十";
        }
    } else if (tens == 1) {
        text += "十";
    }
    if (n % 10 != 0) {
        // A negative n has a negative remainder, for which there is no numeral; appending the null
        // pointer to a string would be undefined.
        if (const char* numeral = CV_D_COUNT(n % 10)) {
            text += numeral;
        }
    }
    engine::log("%s", text.c_str());
    return text;
}

// Adds to `out` without clearing it, so a caller reusing a vector must clear it first. With ",",
// the text "a,,b" gives "a", "" and "b".
void parse(const std::string& text, const char* sep, std::vector<std::string>& out) {
    if (!sep || !*sep) {
        out.push_back(text);
        return;
    }
    std::string::size_type start = 0;
    std::string::size_type found;
    while ((found = text.find(sep, start)) != std::string::npos) {
        out.push_back(text.substr(start, found - start));
        start = found + 1;
    }
    out.push_back(text.substr(start));
}

namespace {

// Where long is wider than int the clamps matter: "3000000000" becomes 2147483647. An empty piece
// gives 0, so "4,,5" reads as 4, 0, 5 and later values keep their positions.
int decimalInt(const std::string& piece) {
    const long value = std::strtol(piece.c_str(), nullptr, 10);
    if (value > INT_MAX) {
        return INT_MAX;
    }
    if (value < INT_MIN) {
        return INT_MIN;
    }
    return static_cast<int>(value);
}

float narrowToFloat(double value) {
    // Out of float's range the conversion is undefined; such values become infinite.
    if (value > static_cast<double>(FLT_MAX)) {
        return HUGE_VALF;
    }
    if (value < -static_cast<double>(FLT_MAX)) {
        return -HUGE_VALF;
    }
    // NaN fails both comparisons above and passes through as NaN.
    return static_cast<float>(value);
}

}  // namespace

std::vector<int> parseToInt(const std::string& text, const char* sep) {
    std::vector<std::string> pieces;
    parse(text, sep, pieces);
    std::vector<int> values;
    values.reserve(pieces.size());
    for (const std::string& piece : pieces) {
        values.push_back(decimalInt(piece));
    }
    return values;
}

std::vector<float> parseToFloat(const std::string& text, const char* sep) {
    std::vector<std::string> pieces;
    parse(text, sep, pieces);
    std::vector<float> values;
    values.reserve(pieces.size());
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        if (i + 1 < pieces.size()) {
            GAME_LOG("Speed : " + pieces[i] + " ");
        }
        values.push_back(narrowToFloat(std::strtod(pieces[i].c_str(), nullptr)));
    }
    return values;
}

long clockMillisSeed() {
    struct timeval tv;
    gettimeofday(&tv, nullptr);
    // Unsigned arithmetic wraps by definition, where signed overflow would be undefined. The
    // signed reading below can be negative: 3000000 seconds give 3000000000, returned as
    // -1294967296.
    const uint32_t ms = static_cast<uint32_t>(tv.tv_sec) * 1000u + static_cast<uint32_t>(tv.tv_usec / 1000);
    return static_cast<long>(static_cast<int32_t>(ms));
}

void cleanRandSeed() {
    srand48(static_cast<long>(std::time(nullptr)));
    srand48(static_cast<long>(std::time(nullptr)));
}
