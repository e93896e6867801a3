// Game 2's physics: one fixed world step with its speed keeping, for the content's largest ball
// count (11: five to follow and six that join them) and for the most a record may hold.
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "core/g2/G2Rules.h"
#include "core/g2/G2World.h"

namespace {

void fill(g2::BallWorld& world, int balls) {
    srand48(11);
    for (int i = 0; i < balls; ++i) {
        g2::BallMotion motion({36.f, 42.f, 48.f}, {240.f, 270.f, 300.f});
        motion.setMoveSpeed(36.f, true);
        float x = 0.f, y = 0.f;
        g2::spawnPoint(g2::unitDraw(lrand48()), g2::unitDraw(lrand48()), 750.f, 1334.f, 84.f, 84.f, x, y);
        world.addBall(motion, x, y, 42.f, g2::headingOf(lrand48()));
    }
}

void BM_WorldStep(benchmark::State& state) {
    g2::BallWorld world(750.f, 1334.f);
    if (state.range(1)) world.addObstacle(375.f, 1133.9f, 750.f, 160.f);
    fill(world, static_cast<int>(state.range(0)));
    // Past the first overlaps of the spawn.
    for (int i = 0; i < 100; ++i) world.step();
    for (auto _ : state) {
        world.step();
        benchmark::DoNotOptimize(world.ballContacts());
    }
    state.counters["contacts"] = world.ballContacts();
}
BENCHMARK(BM_WorldStep)->Args({11, 0})->Args({11, 1})->Args({g2::kMaxBalls, 0})->ArgNames({"balls", "obstacle"});

}  // namespace

BENCHMARK_MAIN();
