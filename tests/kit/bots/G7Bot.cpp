#include "tests/kit/bots/G7Bot.h"

#include <cmath>
#include <map>
#include <cstring>
#include <utility>

namespace g7bot {

namespace {

bool isSymbolImage(const std::string& image) {
    // "game7/" shape "_" colour "_" variant ".png"
    if (image.size() != 15 || image.compare(0, 6, "game7/") != 0 || image.compare(11, 4, ".png") != 0) return false;
    return std::strchr("rstpf", image[6]) && image[7] == '_' && std::strchr("rgyb", image[8]) && image[9] == '_' &&
           std::strchr("123", image[10]);
}

// The board places: x = 80 + 120 c (c 0..5), y = 110 + 110 r (r 0..8).
bool onPlace(float x, float y) {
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
    if (symbols.empty()) return false;
    for (const SeenSymbol& s : symbols) {
        if (!s.atPlace) return false;
    }
    return true;
}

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
        if (loner != -1) return -1;
        loner = static_cast<int>(i);
    }
    return loner;
}

}  // namespace g7bot
