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
                 "  --resources DIR  content folder holding base/ (default: the player's, $MG_RESOURCES or the "
                 "repository's Resources)\n"
                 "  --game N         check only game N (1..10); repeatable\n");
}

}  // namespace

int main(int argc, char** argv) {
    std::string root = player::builtinResourceDir();
    std::vector<int> games;
    for (int i = 1; i < argc; ++i) {
        if (!std::strcmp(argv[i], "--help") || !std::strcmp(argv[i], "-h")) {
            usage(stdout);
            return 0;
        }
        if (!std::strcmp(argv[i], "--resources") && i + 1 < argc) {
            root = argv[++i];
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

    levelcheck::ContentFiles files(root);
    levelcheck::Violations violations;
    for (int game : games) levelcheck::checkGame(game, files, violations);

    violations.print(stdout);
    std::printf("%s: %zu game(s) x %d gates checked, %zu problem(s)\n", root.c_str(), games.size(), levelcheck::kGates,
                violations.list().size());
    return violations.empty() ? 0 : 1;
}
