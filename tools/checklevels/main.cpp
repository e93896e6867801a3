// mg-check-levels: checks the level content of every gate of every game, the way play will load
// it, and prints one line per problem ("game N gate G: reason"). Exit status 0 when the content
// is sound, 1 when anything is wrong, 2 on a usage error.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "platform/desktop/ContentFolder.h"
#include "tools/checklevels/ContentFiles.h"
#include "tools/checklevels/GameChecks.h"
#include "tools/checklevels/Violations.h"

namespace {

void usage(FILE* out) {
    std::fprintf(out,
                 "usage: mg-check-levels [--resources DIR] [--game N]...\n"
                 "  --resources DIR  content folder laid over the built-in one, as the player lays it ($MG_RESOURCES "
                 "or the repository's Resources)\n"
                 "  --game N         check only game N (1..10); repeatable\n");
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> roots;
    std::vector<int> games;
    for (int i = 1; i < argc; ++i) {
        if (!std::strcmp(argv[i], "--help") || !std::strcmp(argv[i], "-h")) {
            usage(stdout);
            return 0;
        }
        if (!std::strcmp(argv[i], "--resources") && i + 1 < argc) {
            roots.push_back(argv[++i]);
        } else if (!std::strcmp(argv[i], "--game") && i + 1 < argc) {
            char* end = nullptr;
            long game = std::strtol(argv[++i], &end, 10);
            if (*end || game < 1 || game > levelcheck::kGames) {
                std::fprintf(stderr, "mg-check-levels: no game \"%s\" (1..10)\n", argv[i]);
                return 2;
            }
            games.push_back(int(game));
        } else {
            std::fprintf(stderr, "mg-check-levels: unknown argument \"%s\"\n", argv[i]);
            usage(stderr);
            return 2;
        }
    }
    if (games.empty())
        for (int g = 1; g <= levelcheck::kGames; ++g) games.push_back(g);

    // Read as the player reads: the --resources folders first, the built-in one under them.
    roots.push_back(player::builtinResourceDir());
    std::string shown = roots.front();
    for (size_t i = 1; i < roots.size(); ++i) shown += " over " + roots[i];
    levelcheck::ContentFiles files(roots);
    levelcheck::Violations violations;
    for (int game : games) levelcheck::checkGame(game, files, violations);

    violations.print(stdout);
    std::printf("%s: %zu game(s) x %d gates checked, %zu problem(s)\n", shown.c_str(), games.size(), levelcheck::kGates,
                violations.list().size());
    return violations.empty() ? 0 : 1;
}
