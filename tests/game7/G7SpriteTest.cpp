// Game 7's symbol on the real engine, and the bot's reading of a resting board through the dump.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "core/g7/G7Rules.h"
#include "core/g7/G7Sprite.h"
#include "engine/core/Director.h"
#include "engine/scene/Scene.h"
#include "tests/kit/GameHarness.h"
#include "tests/kit/bots/G7Bot.h"

namespace {

class G7SpriteTest : public mgtest::GameHarness {
protected:
    // A symbol in the running scene at board place `place`.
    G7Sprite* put(const G7SpriteProperty& p, int place) {
        G7Sprite* s = G7Sprite::create(p);
        if (!s) return nullptr;
        const g7::GridPoint at = g7::gridPoints()[static_cast<size_t>(place)];
        s->setPosition(engine::Vec2(at.x, at.y));
        engine::Director::getInstance()->getRunningScene()->addChild(s, 100);
        return s;
    }

    // The board as the bot sees it in frames 0, 7 and 17 from now.
    std::vector<std::vector<g7bot::SeenSymbol>> look() {
        std::vector<std::vector<g7bot::SeenSymbol>> seen;
        seen.push_back(g7bot::readSymbols(dump()));
        frames(7);
        seen.push_back(g7bot::readSymbols(dump()));
        frames(10);
        seen.push_back(g7bot::readSymbols(dump()));
        return seen;
    }
};

}  // namespace

TEST_F(G7SpriteTest, ShowsItsImageAndSpinsAtItsRate) {
    ASSERT_TRUE(start(7, "2"));
    G7Sprite* still = put(G7SpriteProperty::make(1, 2, 3, 0), 0);
    G7Sprite* spin = put(G7SpriteProperty::make(4, 0, 1, 60), 1);
    G7Sprite* back = put(G7SpriteProperty::make(4, 0, 1, -60), 2);
    ASSERT_TRUE(still && spin && back);
    EXPECT_EQ(still->getImagePath(), "game7/s_y_3.png");
    EXPECT_EQ(std::string(still->typeName()), "G7Sprite");
    EXPECT_FALSE(still->getRight()) << "a distractor until told otherwise";
    still->setRight(true);
    EXPECT_TRUE(still->getRight());
    const engine::Rect before = spin->getBoundingBox();
    wait(0.5f);
    EXPECT_EQ(still->getRotation(), 0.f);
    EXPECT_NEAR(spin->getRotation(), 30.f, 1.1f) << "60 degrees a second";
    EXPECT_NEAR(back->getRotation(), -30.f, 1.1f);
    EXPECT_GT(spin->getBoundingBox().size.width, before.size.width + 10.f) << "the box follows the spin";
    wait(3.f);
    EXPECT_NEAR(std::fmod(spin->getRotation(), 360.f), std::fmod(210.f, 360.f), 2.f) << "spins on, forever";
}

TEST_F(G7SpriteTest, AMissingImageGivesNoSymbol) {
    ASSERT_TRUE(start(7, "2"));
    G7SpriteProperty bad = G7SpriteProperty::make(0, 0, 1, 0);
    bad.variant = 7;
    EXPECT_EQ(G7Sprite::create(bad), nullptr);
}

TEST_F(G7SpriteTest, BotFindsTheStillLonerAmongLookAlikes) {
    // The target (r_g_1, still) shares its image with a spinning kind, and two kinds differ only
    // in the direction of their spin: only the target is alone.
    ASSERT_TRUE(start(7, "2"));
    const G7SpriteProperty target = G7SpriteProperty::make(0, 1, 1, 0);
    const G7SpriteProperty kinds[] = {G7SpriteProperty::make(0, 1, 1, 60), G7SpriteProperty::make(2, 1, 1, 60),
                                      G7SpriteProperty::make(2, 1, 1, -60), G7SpriteProperty::make(2, 1, 2, 0)};
    int place = 0;
    for (const G7SpriteProperty& k : kinds) {
        ASSERT_TRUE(put(k, place++));
        ASSERT_TRUE(put(k, place++ + 10));
    }
    ASSERT_TRUE(put(target, 40));
    const auto seen = look();
    ASSERT_EQ(seen[0].size(), 9u);
    EXPECT_TRUE(g7bot::allLanded(seen[0]));
    const int loner = g7bot::findLoner(seen);
    ASSERT_GE(loner, 0);
    EXPECT_EQ(seen[0][static_cast<size_t>(loner)].image, "game7/r_g_1.png");
    EXPECT_EQ(seen[0][static_cast<size_t>(loner)].x, 560.f) << "place 40: column 4, row 4";
    EXPECT_EQ(seen[0][static_cast<size_t>(loner)].y, 550.f);

    // A second still r_g_1: nobody is alone any more, and the bot says so.
    ASSERT_TRUE(put(target, 41));
    EXPECT_EQ(g7bot::findLoner(look()), -1);
}

TEST_F(G7SpriteTest, BotWaitsForSymbolsOffThePlaces) {
    ASSERT_TRUE(start(7, "2"));
    G7Sprite* s = put(G7SpriteProperty::make(0, 1, 1, 0), 3);
    ASSERT_TRUE(s);
    s->setPosition(engine::Vec2(150.f, 400.f));
    const auto seen = g7bot::readSymbols(dump());
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_FALSE(g7bot::allLanded(seen));
    EXPECT_EQ(g7bot::findLoner({seen}), -1);
}
