// The bot's own top-view rule against the game's: the same picture for every stack the game can
// draw, so a bot that finds no matching option points at the game, not at itself.
#include <gtest/gtest.h>

#include "core/g4/G4Questions.h"
#include "tests/kit/bots/G4Bot.h"

namespace {

std::vector<g4bot::SeenDisk> seen(const g4::DiskList& disks) {
    std::vector<g4bot::SeenDisk> out;
    for (const g4::Disk& d : disks) out.push_back({d.color, d.size, d.style});
    return out;
}

}  // namespace

TEST(G4BotModel, AgreesWithTheGameOnEveryGeneratedStack) {
    const g4::QuestionShape shapes[] = {{1, 5, 2, 2}, {1, 7, 4, 4}, {2, 6, 3, 3}, {3, 7, 4, 6}};
    for (const g4::QuestionShape& shape : shapes) {
        for (uint32_t seed = 1; seed <= 200; ++seed) {
            g4::Rand48Draws draws(seed);
            g4::Question q;
            ASSERT_TRUE(g4::createQuestion(shape, draws, q)) << q.stuck;
            g4bot::SeenQuestion question;
            question.stack = seen(q.stack);
            for (const g4::DiskList& option : q.options) question.options.push_back({0.f, 0.f, seen(option)});
            EXPECT_EQ(g4bot::answerOf(question), q.correct) << "class " << shape.questionClass << " seed " << seed;
        }
    }
    // Shuffled stacks with repeats, before any removal: the merge rule on its own.
    for (uint32_t seed = 1; seed <= 500; ++seed) {
        g4::Rand48Draws draws(seed);
        std::vector<int> sizes, colours;
        for (int i = 0; i < 8; ++i) sizes.push_back(1 + draws.below(10));
        ASSERT_TRUE(g4::drawColours(draws, 2, colours));
        g4::DiskList stack = g4::dealDisks(sizes, colours);
        g4::shuffleDisks(stack, draws);
        EXPECT_EQ(g4bot::topViewOf(seen(stack)), seen(g4::topView(stack))) << "seed " << seed;
    }
}
