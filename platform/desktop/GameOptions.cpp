/*
 * Registers four options whose handlers write into the GameOptions captured by reference. A
 * handler that refuses a value fills err, returns false and leaves the option's field as it was.
 */
#include "GameOptions.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>

namespace player {

namespace {

// Accepts decimal text with nothing after the number, so 12x fails, and leaves out alone on
// failure. The limit of 9 characters keeps the value below a billion, which fits even a 32-bit
// long.
bool parseWhole(const std::string& text, long& out) {
    if (text.empty() || text.size() > 9) return false;
    char* end = nullptr;
    errno = 0;
    long value = std::strtol(text.c_str(), &end, 10);
    if (errno != 0 || !end || *end != '\0') return false;
    out = value;
    return true;
}

}  // namespace

void addGameOptions(OptionTable& table, GameOptions& game) {
    table.add({"--game", "N", "the game to run, 1..10 (default 3)",
               [&game](PlayerOptions&, const std::string& v, std::string& err) {
                   long id = 0;
                   if (!parseWhole(v, id) || id < 1 || id > 10) {
                       err = "--game wants a number from 1 to 10, got '" + v + "'";
                       return false;
                   }
                   game.gameId = static_cast<int>(id);
                   return true;
               }});
    table.add({"--progress", "CSV", "gate states handed to the game as the host would (default: the stored ones)",
               [&game](PlayerOptions&, const std::string& v, std::string&) {
                   game.progress = v;
                   // Kept apart from the text so that an empty list given as the value differs
                   // from no option at all.
                   game.hasProgress = true;
                   return true;
               }});
    table.add({"--reply-delay", "S", "seconds before the host answers a request, or 'never' (default 0.3)",
               [&game](PlayerOptions&, const std::string& v, std::string& err) {
                   if (v == "never") {
                       // A typed number can't be negative, so this value is free to mean never.
                       game.replyDelay = -1.f;
                       return true;
                   }
                   char* end = nullptr;
                   const double s = std::strtod(v.c_str(), &end);
                   // strtod also reads nan, and nan passes both range tests, hence isfinite. Empty
                   // text needs its own test because end then points at the terminator, as after a
                   // good number.
                   if (v.empty() || !end || *end != '\0' || !std::isfinite(s) || s < 0 || s > 3600) {
                       err = "--reply-delay wants seconds from 0 to 3600 or 'never', got '" + v + "'";
                       return false;
                   }
                   game.replyDelay = static_cast<float>(s);
                   return true;
               }});
    table.add({"--results", "FILE", "append every request to FILE as a JSON line",
               [&game](PlayerOptions&, const std::string& v, std::string& err) {
                   if (v.empty()) {
                       err = "--results needs a file name";
                       return false;
                   }
                   game.resultsFile = v;
                   return true;
               }});
}

}  // namespace player
