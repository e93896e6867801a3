/*
 * Turns comma-separated progress text into a list of gate states and describes in one line what is
 * off about it. readProgressList converts the text, then passes it to progressTextProblem, which
 * splits and converts it again on its own. A problem is only logged: the list is returned as read,
 * so a caller can get values outside 1..4 or a length other than the gate count.
 */
#include "data/ProgressList.h"

#include <cctype>
#include <string>

#include "engine/base/Log.h"
#include "util/Function.h"
#include "util/GameLog.h"

namespace {

// A piece the host means as a state: optional blanks, then one digit 1..4, then optional blanks.
bool isGateState(const std::string& piece) {
    // The unsigned char casts matter: std::isspace is undefined for negative values, which
    // non-ASCII bytes can give.
    size_t i = 0;
    while (i < piece.size() && std::isspace(static_cast<unsigned char>(piece[i]))) ++i;
    if (i >= piece.size() || piece[i] < '1' || piece[i] > '4') return false;
    ++i;
    while (i < piece.size() && std::isspace(static_cast<unsigned char>(piece[i]))) ++i;
    // Anything left over fails the piece, so " 2 " passes but "12" and "2x" do not.
    return i == piece.size();
}

std::string quoted(const std::string& text) {
    constexpr size_t kShown = 80;
    return "\"" + (text.size() > kShown ? text.substr(0, kShown) + "..." : text) + "\"";
}

}  // namespace

std::string progressTextProblem(const char* csv, int gates) {
    const std::string text = csv ? csv : "";
    const std::string all = std::to_string(gates);
    if (text.empty()) {
        return "progress text is empty: no gate states, every gate is locked";
    }
    std::vector<std::string> pieces;
    parse(text, ",", pieces);
    const std::vector<int> states = parseToInt(text, ",");
    std::string problem;
    // Only the first bad piece is reported, which keeps the line short; both sizes bound the index
    // because the two lists come from separate calls.
    for (size_t i = 0; i < pieces.size() && i < states.size(); ++i) {
        if (isGateState(pieces[i])) continue;
        problem = "gate " + std::to_string(i + 1) + " reads " + quoted(pieces[i]) + ", not a state 1..4 (taken as " +
                  std::to_string(states[i]) + (states[i] < 2 ? ", locked)" : ")");
        break;
    }
    const int count = static_cast<int>(states.size());
    std::string length;
    if (count < gates) {
        // 28 states for 30 gates give "gates 29 to 30 are locked".
        length = std::to_string(count) + " state(s) for " + all + " gates (gates " + std::to_string(count + 1) +
                 " to " + all + " are locked)";
    } else if (count > gates) {
        length = std::to_string(count) + " states for " + all + " gates (the last " + std::to_string(count - gates) +
                 " are not used)";
    }
    if (problem.empty() && length.empty()) {
        return "";
    }
    std::string line = "progress text " + quoted(text) + ": ";
    line += problem;
    if (!problem.empty() && !length.empty()) line += "; ";
    return line + length;
}

std::vector<int> readProgressList(const char* csv) {
    const char* text = csv ? csv : "";
    engine::log("%s %d : %s", "init", 134, text);
    std::vector<int> states;
    if (*text) {
        states = parseToInt(text, ",");
    }
    engine::log("%s %d size : %ld", "init", 143, static_cast<long>(states.size()));
    const std::string problem = progressTextProblem(text);
    if (!problem.empty()) {
        GAME_LOG_ERROR(problem);
    }
    return states;
}
