/*
 * Pure functions turn one dump, or a few of them, into symbols and an index to tap; playLevel
 * drives the game with them. Each round of its loop takes a dump, stops on the result card, and
 * idles a frame at a time until a landed board shows no mark. It then gathers three looks, taps
 * once and waits for the symbols to go. The looks are matched by index, so they rely on the dump
 * listing the symbols in one order.
 */
#include "tests/kit/bots/G7Bot.h"

#include <cmath>
#include <cstring>
#include <map>
#include <utility>

namespace g7bot {

namespace {

// The length of 15 is 6 for the folder, 5 for the three letters with their underscores and 4 for
// the suffix; testing it first keeps the indexing below in range. "game7/answer_right.png" has 22
// characters and drops out here.
bool isSymbolImage(const std::string& image) {
    // "game7/" shape "_" colour "_" variant ".png"
    if (image.size() != 15 || image.compare(0, 6, "game7/") != 0 || image.compare(11, 4, ".png") != 0) return false;
    return std::strchr("rstpf", image[6]) && image[7] == '_' && std::strchr("rgyb", image[8]) && image[9] == '_' &&
           std::strchr("123", image[10]);
}

// The board places: x = 80 + 120 c (c 0..5), y = 110 + 110 r (r 0..8).
bool onPlace(float x, float y) {
    // Inverts the place formula: x = 320 gives c = 2, while x = 330 gives 2.083 and fails. The
    // tolerance of 0.001 of a step is 0.12 points across and 0.11 points up.
    const float c = (x - 80.f) / 120.f;
    const float r = (y - 110.f) / 110.f;
    const bool colOk = std::fabs(c - std::round(c)) < 0.001f && c > -0.5f && c < 5.5f;
    const bool rowOk = std::fabs(r - std::round(r)) < 0.001f && r > -0.5f && r < 8.5f;
    return colOk && rowOk;
}

bool sameSpot(const SeenSymbol& a, const SeenSymbol& b) {
    return std::fabs(a.x - b.x) < 0.5f && std::fabs(a.y - b.y) < 0.5f;
}

}  // namespace

std::vector<SeenSymbol> readSymbols(const std::vector<engine::DumpNode>& nodes) {
    std::vector<SeenSymbol> out;
    for (const engine::DumpNode& n : nodes) {
        if (!n.visible() || !isSymbolImage(n.image())) continue;
        SeenSymbol s;
        s.image = n.image();
        s.x = n.posX();
        s.y = n.posY();
        float box[4] = {};
        if (n.box(box)) {
            s.boxW = box[2];
            s.boxH = box[3];
        }
        s.atPlace = onPlace(s.x, s.y);
        out.push_back(s);
    }
    return out;
}

bool allLanded(const std::vector<SeenSymbol>& symbols) {
    // Between questions the board is empty. If that counted as landed, playLevel would study an
    // empty board and end with an error.
    if (symbols.empty()) return false;
    for (const SeenSymbol& s : symbols) {
        if (!s.atPlace) return false;
    }
    return true;
}

// Marks which symbols spin, counts how often each pair of image and spin state occurs, and returns
// the one symbol whose pair occurs once. With A still, A spinning, A spinning, B still, B still
// the counts are 1, 2 and 2, so the answer is index 0.
int findLoner(const std::vector<std::vector<SeenSymbol>>& frames) {
    if (frames.empty() || !allLanded(frames[0])) return -1;
    const std::vector<SeenSymbol>& first = frames[0];
    std::vector<bool> spins(first.size(), false);
    for (size_t f = 1; f < frames.size(); ++f) {
        if (frames[f].size() != first.size()) return -1;
        for (size_t i = 0; i < first.size(); ++i) {
            // Drawing order holds while the board rests; check the spot all the same.
            const SeenSymbol& now = frames[f][i];
            if (!sameSpot(now, first[i]) || now.image != first[i].image) return -1;
            if (std::fabs(now.boxW - first[i].boxW) > 0.02f || std::fabs(now.boxH - first[i].boxH) > 0.02f) {
                spins[i] = true;
            }
        }
    }
    std::map<std::pair<std::string, bool>, int> looks;
    for (size_t i = 0; i < first.size(); ++i) ++looks[{first[i].image, spins[i]}];
    int loner = -1;
    for (size_t i = 0; i < first.size(); ++i) {
        if (looks[{first[i].image, spins[i]}] != 1) continue;
        // A second symbol without a twin makes the choice ambiguous, so it reports failure rather
        // than take the first.
        if (loner != -1) return -1;
        loner = static_cast<int>(i);
    }
    return loner;
}

namespace {

bool resultCardShown(const std::vector<engine::DumpNode>& nodes) {
    for (const engine::DumpNode& n : nodes) {
        if (n.visible() && n.image() == "game1/resultBg.png") return true;
    }
    return false;
}

// The visible answer mark's image, "" when none shows.
std::string markShown(const std::vector<engine::DumpNode>& nodes) {
    for (const engine::DumpNode& n : nodes) {
        const std::string image = n.image();
        // A mark node that is visible but fully transparent counts as not shown.
        if (n.visible() && n.opacity() > 0 &&
            (image == "game7/answer_right.png" || image == "game7/answer_wrong.png")) {
            return image;
        }
    }
    return "";
}

// A symbol that has a twin (for a deliberate wrong answer), -1 when there is none.
int someTwin(const std::vector<SeenSymbol>& symbols, int loner) {
    // findLoner has already proved that just one symbol lacks a twin, so the first index other
    // than the loner will do.
    for (size_t i = 0; i < symbols.size(); ++i) {
        if (static_cast<int>(i) != loner) return static_cast<int>(i);
    }
    return -1;
}

}  // namespace

LevelPlay playLevel(const mgtest::BotDriver& driver, const std::set<int>& wrongQuestions, float timeLimit) {
    LevelPlay play;
    // Time is counted in frames at 60 a second: 150 s is 9000 frames.
    const int limit = static_cast<int>(timeLimit * 60.f);
    const auto step = [&](int n) {
        driver.frames(n);
        play.framesRun += n;
    };
    while (play.framesRun < limit) {
        const std::vector<engine::DumpNode> nodes = driver.dump();
        if (resultCardShown(nodes)) {
            play.ok = true;
            return play;
        }
        std::vector<SeenSymbol> symbols = readSymbols(nodes);
        if (!allLanded(symbols) || !markShown(nodes).empty()) {
            step(1);
            continue;
        }
        std::vector<std::vector<SeenSymbol>> looks{symbols};
        // The looks fall on frames 0, 7 and 17, and both later ones are compared with the first. A
        // box that repeats every 7 frames looks still at 7 but is 3 frames into its cycle at 17.
        step(7);
        looks.push_back(readSymbols(driver.dump()));
        step(10);
        looks.push_back(readSymbols(driver.dump()));
        const int loner = findLoner(looks);
        if (loner < 0) {
            play.error = "question " + std::to_string(play.answered + 1) + ": no single symbol without a twin";
            return play;
        }
        // answered has not gone up yet, so it is the 0-based number of this question; the error
        // texts add 1 to it until the increment below.
        const int pick = wrongQuestions.count(play.answered) ? someTwin(symbols, loner) : loner;
        if (pick < 0) {
            play.error = "question " + std::to_string(play.answered + 1) + ": no symbol with a twin";
            return play;
        }
        driver.tap(symbols[static_cast<size_t>(pick)].x, symbols[static_cast<size_t>(pick)].y);
        // The tap does not go through step, so its two frames are added by hand.
        play.framesRun += 2;
        ++play.answered;
        // The mark is looked for once, straight after the tap; one that came up later would be
        // reported as missing.
        const std::string mark = markShown(driver.dump());
        if (mark.empty()) {
            play.error = "question " + std::to_string(play.answered) + ": the tap showed no mark";
            return play;
        }
        if (mark == "game7/answer_right.png") ++play.marksRight;
        // The board stays under the mark for half a second: wait until it has gone.
        while (play.framesRun < limit && !readSymbols(driver.dump()).empty()) step(1);
    }
    play.error = "no result card within " + std::to_string(static_cast<int>(timeLimit)) + " s";
    return play;
}

}  // namespace g7bot
