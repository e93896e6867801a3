// The pause panel holds every game still, one table over the ten games: with the panel open for
// three seconds nothing of the level changes on screen (its clock, its board, its spawns), and
// once resumed the level goes on. Played through the real library and read from the dump.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/frame/PlayLayer.h"
#include "tests/kit/FindNode.h"
#include "tests/kit/GameHarness.h"
#include "tests/kit/Progress.h"

namespace {

// How the level shows that play time runs.
enum class Look {
    Screen,  // every node of the level: image, text, place, visibility, opacity, fill
    Blocks   // how many pieces of `pieceType` the board holds (falls may finish under the panel)
};

struct PauseCase {
    int game;
    const char* layerType;  // the dump's TYPE of the game layer
    Look look;
    const char* pieceType;
    // Seconds under the panel before the first look: what was under way when it opened (a flip,
    // a slide, the yes/no question banner's fade three seconds into play) is not play time and
    // finishes first. Game 6's board freezes with the panel, so its bombs stay shown.
    float settle = 3.5f;
};

const PauseCase kCases[] = {
    {1, "G1_MemoryFight", Look::Screen, ""},  {2, "G2_ScrollBall", Look::Screen, ""},
    {3, "G3_ColorMixture", Look::Screen, ""}, {4, "G4_StackDisk", Look::Screen, ""},
    {5, "G5_Plumber", Look::Screen, ""},      {6, "G6_AvoidBomb", Look::Screen, "", 0.2f},
    {7, "G7_SymbolRec", Look::Screen, ""},    {8, "G8_NumberLetter", Look::Screen, ""},
    {9, "G9_BlockCrash", Look::Screen, ""},   {10, "G10_NumberStack", Look::Blocks, "G10Sprite"},
};

// The level's nodes as a player sees them, one line each, without the pause panel (the subtree
// of the layer's child that holds "游戏暂停") and without the pause button.
std::vector<std::string> levelLines(const std::vector<engine::DumpNode>& nodes, const char* layerType) {
    size_t layer = nodes.size();
    for (size_t i = 0; i < nodes.size(); ++i) {
        if (nodes[i].type == layerType) {
            layer = i;
            break;
        }
    }
    std::vector<std::string> out;
    if (layer == nodes.size()) return out;
    const int childDepth = nodes[layer].depth + 1;
    size_t panel = nodes.size();
    for (size_t i = layer + 1; i < nodes.size() && nodes[i].depth >= childDepth; ++i) {
        if (nodes[i].text() != "游戏暂停") continue;
        for (size_t j = i; j > layer; --j) {
            if (nodes[j].depth == childDepth) {
                panel = j;
                break;
            }
        }
        break;
    }
    for (size_t i = layer + 1; i < nodes.size() && nodes[i].depth >= childDepth; ++i) {
        if (i == panel) {
            while (i + 1 < nodes.size() && nodes[i + 1].depth > childDepth) ++i;
            continue;
        }
        const engine::DumpNode& n = nodes[i];
        if (n.image() == "main/pause.png") continue;
        out.push_back(std::to_string(n.depth) + " " + n.type + " " + n.image() + " \"" + n.text() + "\" " +
                      std::to_string(std::lround(n.posX())) + "," + std::to_string(std::lround(n.posY())) + " v" +
                      std::to_string(n.visible()) + " o" + std::to_string(n.opacity()) + " p" +
                      std::to_string(std::lround(n.percent() * 10.f)));
    }
    return out;
}

// The first line that differs, for the failure message.
std::string firstDifference(const std::vector<std::string>& a, const std::vector<std::string>& b) {
    for (size_t i = 0; i < a.size() && i < b.size(); ++i) {
        if (a[i] != b[i]) return "line " + std::to_string(i) + ": " + a[i] + " -> " + b[i];
    }
    return a.size() == b.size() ? "" : "lengths " + std::to_string(a.size()) + " -> " + std::to_string(b.size());
}

int pieces(const std::vector<engine::DumpNode>& nodes, const char* type) {
    int count = 0;
    for (const engine::DumpNode& n : nodes) count += n.type == type ? 1 : 0;
    return count;
}

class PauseTable : public mgtest::GameHarness {
protected:
    // The level of `c.game`'s gate 1 in play for a second and a half.
    bool play(const PauseCase& c) {
        if (!start(c.game, mgtest::progressText({2})) || !openGate(1) || !pressStart()) return false;
        for (int i = 0; i < 600; ++i) {
            PlayLayer* layer = mgtest::findLayer<PlayLayer>();
            if (layer && layer->hasStarted()) {
                wait(1.5f);
                return true;
            }
            frames(1);
        }
        return false;
    }

    std::vector<std::string> look(const PauseCase& c) {
        const std::vector<engine::DumpNode> nodes = dump();
        if (c.look == Look::Blocks) return {std::to_string(pieces(nodes, c.pieceType))};
        return levelLines(nodes, c.layerType);
    }
};

TEST_F(PauseTable, ThePanelHoldsEveryGameStillAndResumingGoesOn) {
    for (const PauseCase& c : kCases) {
        SCOPED_TRACE("game " + std::to_string(c.game));
        ASSERT_TRUE(play(c));
        PlayLayer* layer = mgtest::findLayer<PlayLayer>();
        ASSERT_NE(layer, nullptr);
        ASSERT_TRUE(tapItem("main/pause.png"));
        wait(c.settle);
        ASSERT_TRUE(hasText("游戏暂停"));
        const std::vector<std::string> held = look(c);
        const float timeLeft = layer->timeLeft();
        ASSERT_FALSE(held.empty());
        wait(3.f);
        const std::vector<std::string> later = look(c);
        EXPECT_TRUE(later == held) << "nothing of the level moves under the panel: " << firstDifference(held, later);
        EXPECT_FLOAT_EQ(layer->timeLeft(), timeLeft) << "the level clock stands still";
        EXPECT_FALSE(layer->hasEnded());

        ASSERT_TRUE(tapText("开始游戏"));
        wait(3.f);
        EXPECT_FALSE(look(c) == held) << "play goes on after the panel";
        if (timeLeft > 0.f) {
            EXPECT_LT(layer->timeLeft(), timeLeft);
        }
        EXPECT_TRUE(host().requests().empty()) << "a pause ends nothing";
        TearDown();
    }
}

}  // namespace
