/*
 * Judges plain values from level records and returns a sentence for each rule they break, without
 * touching files or the violation list. The rules hold no state and can be called in any order.
 * Most of them test their conditions independently, so one bad record can yield several reasons.
 * The board rules work as a pair: centredBoardExtent computes the outer edges and boardFitProblems
 * compares them with the screen.
 */
#include "tools/checklevels/GameRules.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>

namespace levelcheck {
namespace {

// Same order as the mission counts. Entries 4 and 5 combine green (0) with round (2) and triangle
// (3), which memoryContentProblems relies on.
const char* const kMissionKeys[6] = {"blank_green",   "blank_blue",       "unit_round",
                                     "unit_triangle", "unit_green_round", "unit_green_triangle"};

std::string str(int v) { return std::to_string(v); }

// Digits only, so a sign, a decimal point or a space makes the text fail.
bool isNumber(const std::string& s) {
    if (s.empty()) return false;
    return std::all_of(s.begin(), s.end(), [](unsigned char c) { return std::isdigit(c); });
}

bool isLetter(const std::string& s) { return s.size() == 1 && std::isalpha(static_cast<unsigned char>(s[0])); }

// Accepts either case. Y is not in the set, so it counts as a consonant.
bool isVowel(const std::string& s) {
    return isLetter(s) && std::string("AEIOU").find(char(std::toupper(s[0]))) != std::string::npos;
}

// An empty list gives one reason and stops; otherwise each misfit gets its own, repeated entries
// included.
void checkList(const std::string& name, const std::vector<std::string>& list, bool (*fits)(const std::string&),
               const std::string& what, Reasons* out) {
    if (list.empty()) {
        out->push_back("symbol list \"" + name + "\" is empty");
        return;
    }
    for (const std::string& s : list) {
        if (!fits(s)) out->push_back("symbol list \"" + name + "\" holds \"" + s + "\", not " + what);
    }
}

}  // namespace

Reasons passMarkProblems(const std::string& totalName, int total, const std::string& passName, int pass) {
    Reasons out;
    if (total < 1) out.push_back(totalName + " is " + str(total) + ": nothing to play");
    if (pass < 1) out.push_back(passName + " is " + str(pass) + ": the level passes without play");
    // With total 0 and pass 1 both this and the first test report.
    if (pass > total) out.push_back(passName + " " + str(pass) + " is above " + totalName + " " + str(total));
    return out;
}

Reasons timeProblems(const std::string& name, double seconds) {
    // Fractions above zero pass. The message drops the fraction, so -0.5 is shown as 0.
    if (seconds > 0) return {};
    return {name + " is " + std::to_string(int(seconds)) + " seconds: the level ends at once"};
}

Reasons kindProblems(const std::string& name, int kind) {
    if (kind >= 1 && kind <= 3) return {};
    return {name + " " + str(kind) + " is not a question kind (1, 2 or 3)"};
}

Reasons memoryContentProblems(int cols, int rows, const std::vector<int>& units, const std::vector<int>& mission) {
    Reasons out;
    if (units.size() < 4 || mission.size() != 6) return out;  // play refuses it (G1Problems)
    int sum = 0;
    // A negative count is taken as zero, so it cannot hide an excess of another kind.
    for (int k = 0; k < 4; ++k) sum += std::max(0, units[k]);
    const int cells = std::max(0, cols) * std::max(0, rows);
    if (cells > 0 && sum > cells)
        out.push_back("units need " + str(sum) + " blocks, the board has " + str(cells) +
                      " (later kinds would be cut)");
    for (int k = 4; k < 6; ++k) {
        if (mission[k] <= 0) continue;
        // Entry 4 pairs with round at 2, entry 5 with triangle at 3. With 3 green and 1 round, m
        // is 1 and the range 1..0 is empty.
        int mark = k == 4 ? 2 : 3;
        int m = std::min(mission[0], mission[mark]);
        if (m < 2)
            out.push_back(std::string(kMissionKeys[k]) + " draws 1..m-1 blocks with m = min(" + kMissionKeys[0] + ", " +
                          kMissionKeys[mark] + ") = " + str(m) + ": needs at least 2");
    }
    return out;
}

Reasons bombTaskProblems(int size, int bomb, int dMax) {
    Reasons out;
    const int cells = size * size;
    // The path length is clamped to 0..cells before subtracting. For size 4 and dMax 6, 16 - 6
    // leaves room for 10 bombs, so 11 is reported.
    if (size >= 2 && bomb > cells - std::min(std::max(dMax, 0), cells))
        out.push_back(str(bomb) + " bombs and a path of up to " + str(dMax) + " blocks do not fit " + str(cells) +
                      " blocks");
    return out;
}

Reasons numberSymbolProblems(const std::vector<std::string>& odds, const std::vector<std::string>& evens,
                             const std::vector<std::string>& vowels, const std::vector<std::string>& consonants) {
    Reasons out;
    checkList(
        "odd", odds, [](const std::string& s) { return isNumber(s) && (s.back() - '0') % 2 == 1; }, "an odd number",
        &out);
    checkList(
        "double", evens, [](const std::string& s) { return isNumber(s) && (s.back() - '0') % 2 == 0; },
        "an even number", &out);
    checkList("vowel", vowels, isVowel, "a vowel", &out);
    checkList(
        "consonant", consonants, [](const std::string& s) { return isLetter(s) && !isVowel(s); }, "a consonant", &out);
    return out;
}

namespace {

// Centre of the first block on one axis. At pitch 100 around 375, five blocks start at 375 - 200 =
// 175 and four at 375 - 50 - 100 = 225. The cast drops any half point.
int firstCentre(int count, int pitch, float centre) {
    if (count % 2 == 1) return int(centre - pitch * ((count - 1) / 2));
    return int(centre - 0.5f * pitch - pitch * (count / 2 - 1));
}

}  // namespace

BoardExtent centredBoardExtent(int cols, int rows, int pitchX, int pitchY, int w, int h) {
    int x0 = firstCentre(cols, pitchX, 375.f);
    int y0 = firstCentre(rows, pitchY, 667.f);
    // From the first centre, go out half a block on one side, and count - 1 pitches plus half a
    // block on the other. Five columns at pitch 100 and width 90 span 130 to 620.
    return {x0 - w / 2.f, x0 + float(pitchX) * (cols - 1) + w / 2.f, y0 - h / 2.f,
            y0 + float(pitchY) * (rows - 1) + h / 2.f};
}

Reasons boardFitProblems(const BoardExtent& board, float ceiling, const std::string& ceilingName) {
    Reasons out;
    // Edges exactly on 0 or 750 still fit.
    if (board.left < 0 || board.right > 750)
        out.push_back("board spans x " + std::to_string(int(board.left)) + ".." + std::to_string(int(board.right)) +
                      ", wider than the 750-point screen");
    if (board.bottom < 0 || board.top > ceiling)
        out.push_back("board spans y " + std::to_string(int(board.bottom)) + ".." + std::to_string(int(board.top)) +
                      ", past " + ceilingName + " at " + std::to_string(int(ceiling)));
    return out;
}

Reasons fallSpeedProblems(int speedCount, float speedStart, float speedEnd) {
    Reasons out;
    if (speedCount != 2) out.push_back("speed lists " + str(speedCount) + " values (needs 2: start and end)");
    // Written as a negation so that NaN is reported too.
    if (!(speedStart > 0)) out.push_back("start speed " + std::to_string(speedStart) + " is not above 0");
    if (!(speedEnd > 0)) out.push_back("end speed " + std::to_string(speedEnd) + " is not above 0");
    return out;
}

}  // namespace levelcheck
