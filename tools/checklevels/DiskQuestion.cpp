// Game 4's question generator as the checker sees it: the game's own bounded generator
// (core/g4/G4Questions) replayed on private seeded streams, plus the option layouts play has.
#include "tools/checklevels/DiskQuestion.h"

#include "core/g4/G4Questions.h"

namespace levelcheck {

namespace {

g4::QuestionShape toShape(const DiskQuestionShape& s) { return {s.questionClass, s.units, s.options, s.colors}; }

}  // namespace

Reasons diskQuestionLimits(const DiskQuestionShape& shape) {
    Reasons out = g4::shapeLimits(toShape(shape));
    if (shape.options < 2 || shape.options > 4)
        out.push_back("options " + std::to_string(shape.options) + " has no option layout (2, 3 or 4)");
    return out;
}

std::string diskQuestionStuck(const DiskQuestionShape& shape, int questions, long maxTries) {
    // The game's loops have their own bound; maxTries only cuts the number of streams short.
    (void)maxTries;
    for (int q = 0; q < questions; ++q) {
        g4::Rand48Draws draws(uint32_t(7919 * q + 17));
        g4::Question question;
        if (!g4::createQuestion(toShape(shape), draws, question)) return question.stuck;
    }
    return {};
}

}  // namespace levelcheck
