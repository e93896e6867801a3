/*
 * Routes a game number to its check and turns lists of reasons into violations, one per reason and
 * in list order.
 */
#include "tools/checklevels/GameChecks.h"

namespace levelcheck {

void addAll(Violations& out, int game, int gate, const std::string& prefix, const Reasons& reasons) {
    for (const std::string& r : reasons) out.add(game, gate, prefix.empty() ? r : prefix + " " + r);
}

void addProblems(Violations& out, int game, int gate, const LevelProblems& problems) {
    for (const LevelProblem& p : problems) out.add(game, gate, p.reason);
}

bool checkGame(int game, ContentFiles& files, Violations& out) {
    // The position in this table is the game number less one, so the entries must stay in game
    // order.
    static void (*const kChecks[kGames])(ContentFiles&, Violations&) = {checkGame1, checkGame2, checkGame3, checkGame4,
                                                                        checkGame5, checkGame6, checkGame7, checkGame8,
                                                                        checkGame9, checkGame10};
    // This must precede the lookup, which has no bounds check.
    if (game < 1 || game > kGames) return false;
    kChecks[game - 1](files, out);
    return true;
}

}  // namespace levelcheck
