// Game 4's desk on the real engine: the side view and the options of generated questions drawn
// into the running scene, read back through the dump the way a player (and the bot) sees them.
#include <gtest/gtest.h>

#include "core/g4/G4Desk.h"
#include "core/g4/G4Questions.h"
#include "core/g4/TouchDisk.h"
#include "engine/core/Director.h"
#include "engine/platform/SceneDump.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "tests/kit/GameHarness.h"
#include "tests/kit/bots/G4Bot.h"

namespace {

class G4DeskTest : public mgtest::GameHarness {
protected:
    // A desk on a full-screen background in the running scene.
    bool makeDesk() {
        // Has to come first, since the background is added to the running scene.
        if (!start(4, "2")) return false;
        m_bg = engine::Sprite::create("main/bg.png");
        if (!m_bg) return false;
        // With the anchor in the lower left corner, positions inside the background equal screen
        // positions, which the expected coordinates rely on.
        m_bg->setAnchorPoint(engine::Vec2(0.f, 0.f));
        // The high order draws the desk above the game's own nodes.
        engine::Director::getInstance()->getRunningScene()->addChild(m_bg, 100);
        if (!m_desk.build(m_bg)) return false;
        m_desk.initAnswerPoint();
        return true;
    }

    // Dumps only the background's subtree, so disks and images of the game underneath cannot mix
    // with the desk's.
    std::vector<engine::DumpNode> look() { return engine::parseDump(engine::dumpScene(m_bg)); }

    // The same shape and seed give the same question. The check inside is an expect because a
    // gtest assert cannot be used in a function that returns a value.
    g4::Question question(const g4::QuestionShape& shape, uint32_t seed) {
        g4::Rand48Draws draws(seed);
        g4::Question q;
        EXPECT_TRUE(g4::createQuestion(shape, draws, q)) << q.stuck;
        return q;
    }

    // Null until makeDesk has run, so look() must not be called before it.
    engine::Sprite* m_bg = nullptr;
    G4Desk m_desk;
};

}  // namespace

TEST_F(G4DeskTest, OptionsSitAtTheirPlacesAndTheBotFindsTheRightOne) {
    ASSERT_TRUE(makeDesk());
    // Panel centres: (375, 0.7 x 1334) and (375, 0.3 x 1334); the top panel is 680 x 520.
    const float left = 375.f - 340.f, bottom = 0.3f * 1334.f - 260.f;
    // Classes 1, 2 and 3 show two, three and four options, each count with its own layout.
    struct Case {
        g4::QuestionShape shape;
        std::vector<std::pair<float, float>> places;  // in the top-view panel
    } cases[] = {
        {{1, 3, 2, 3}, {{340 - 150, 0.55f * 520}, {340 + 150, 0.55f * 520}}},
        {{2, 5, 3, 4}, {{340 - 150, 0.75f * 520}, {340 + 150, 0.75f * 520}, {340, 0.35f * 520}}},
        {{3, 6, 4, 5},
         {{340 - 170, 0.75f * 520}, {340 + 110, 0.75f * 520}, {340 - 110, 0.35f * 520}, {340 + 170, 0.35f * 520}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("class " + std::to_string(c.shape.questionClass));
        const g4::Question q = question(c.shape, 7);
        m_desk.createTopStackDisk(q.stack);
        ASSERT_TRUE(m_desk.createChooseStackDisk(q.options, q.correct));
        frames(1);
        const std::vector<engine::DumpNode> nodes = look();
        const g4bot::SeenQuestion seen = g4bot::readQuestion(nodes);
        // Stops a short list from being indexed past its end below.
        ASSERT_EQ(seen.options.size(), c.places.size());
        for (size_t i = 0; i < c.places.size(); ++i) {
            EXPECT_NEAR(seen.options[i].x, left + c.places[i].first, 0.5f) << "option " << i;
            EXPECT_NEAR(seen.options[i].y, bottom + c.places[i].second, 0.5f) << "option " << i;
            EXPECT_EQ(m_desk.options()[i]->getRight(), static_cast<int>(i) == q.correct);
        }
        ASSERT_EQ(seen.stack.size(), q.stack.size());
        // The side panel's lower edge is 733.8. The lowest bar is at 893.8 and each further one 30
        // higher, with bars in the dump following the order of q.stack.
        const float sideBottom = 0.7f * 1334.f - 200.f;
        size_t bar = 0;
        for (const engine::DumpNode& n : nodes) {
            if (n.image().find("_1_L.png") == std::string::npos) continue;
            EXPECT_NEAR(n.posY(), sideBottom + 0.4f * 400.f + 30.f * static_cast<float>(bar), 0.5f);
            EXPECT_EQ(n.image(), "game4/" + q.stack[bar].color + "_1_L.png");
            EXPECT_EQ(seen.stack[bar].size, q.stack[bar].size);
            ++bar;
        }
        // The bot works only from what was drawn, so this ties the visible picture to the
        // question's own answer.
        EXPECT_EQ(g4bot::answerOf(seen), q.correct);
        m_desk.clearDesk();
        // Disks may take a moment to go. The next case uses the same desk, where leftovers would
        // be read as part of its question.
        wait(0.4f);
        EXPECT_TRUE(g4bot::readQuestion(look()).options.empty()) << "cleared";
        EXPECT_TRUE(g4bot::readQuestion(look()).stack.empty()) << "cleared";
    }
}

TEST_F(G4DeskTest, RingsFadeInAndTheirStyleNamesTheImage) {
    ASSERT_TRUE(makeDesk());
    // The two options differ only in the style of the blue disk, so only the image name can tell
    // them apart.
    g4::DiskList right = {g4::Disk(9, 5, "red"), g4::Disk(4, 1, "blue")};
    g4::DiskList hatched = right;
    hatched[1].style = 2;
    m_desk.createChooseStackDisk({hatched, right}, 1);
    frames(1);
    int rings = 0;
    for (const engine::DumpNode& n : look()) {
        if (n.image() == "game4/blue_2_R.png" || n.image() == "game4/red_1_R.png" ||
            n.image() == "game4/blue_1_R.png") {
            // A TouchDisk can carry the same image as a ring and would be counted twice.
            if (n.type == "TouchDisk") continue;
            EXPECT_LT(n.opacity(), 60) << n.image() << " starts transparent";
            ++rings;
        }
    }
    // Two options with two rings each: red_1 twice, blue_2 and blue_1 once.
    EXPECT_EQ(rings, 4);
    wait(0.5f);
    const g4bot::SeenQuestion seen = g4bot::readQuestion(look());
    ASSERT_EQ(seen.options.size(), 2u);
    // Options keep the order they were passed in, so index 0 is the hatched one and its ring 1 is
    // the blue disk.
    EXPECT_EQ(seen.options[0].rings[1].style, 2);
    EXPECT_EQ(seen.options[0].rings[0].size, 9);
    for (const engine::DumpNode& n : look()) {
        if (n.image() != "game4/blue_2_R.png") continue;
        EXPECT_EQ(n.opacity(), 255);
    }
}

TEST_F(G4DeskTest, AnOptionCountWithoutPlacesShowsNothing) {
    ASSERT_TRUE(makeDesk());
    const g4::DiskList one = {g4::Disk(5, 0, "aqua")};
    // Places exist for two, three and four options only, so five and one are both turned down, and
    // nothing may be left on the desk.
    EXPECT_FALSE(m_desk.createChooseStackDisk({one, one, one, one, one}, 0));
    EXPECT_FALSE(m_desk.createChooseStackDisk({one}, 0));
    frames(1);
    EXPECT_TRUE(g4bot::readQuestion(look()).options.empty());
    EXPECT_TRUE(app().logContains("错误的答案数量 : 5"));
}
