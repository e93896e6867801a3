// Game 6 at its busiest and the bot's long run, headless (no backend draws: the engine's CPU).
//   frame:  a 7 x 7 board (the largest play accepts; the content's largest is 6 x 6) with every
//           block flipping for good, the layer's 0.01 s update polling them, the scene visited
//           into a draw list as a device frame would;
//   30 gates: the bot plays every gate of the content to seven right, from the map through the
//           ready panel; reported against the game time it simulated.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "core/g6/G6Block.h"
#include "core/g6/G6Board.h"
#include "core/g6/G6_AvoidBomb.h"
#include "data/DataParse.h"
#include "data/GameData.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/Repeat.h"
#include "engine/actions/Sequence.h"
#include "engine/core/Director.h"
#include "engine/render/DrawList.h"
#include "tests/kit/FindNode.h"
#include "tests/kit/GameSession.h"
#include "tests/kit/Progress.h"
#include "tests/kit/bots/G6Bot.h"

namespace {

void BM_G6FrameEveryBlockFlipping(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    mgtest::GameSession session;
    if (!session.start(6, mgtest::progressText({2})) || !session.openGate(1)) {
        state.SkipWithError("game 6 could not start");
        return;
    }
    G6_Data* record = DataParse::getInstance()->records().edit<G6_Data>();
    for (G6_Data::_data* task : record->listStep) {
        task->size = n;
        task->bomb = n * n / 3;
        task->d_max = 10;
    }
    if (!session.pressStart()) {
        state.SkipWithError("the level did not start");
        return;
    }
    G6_AvoidBomb* layer = mgtest::findLayer<G6_AvoidBomb>();
    if (!layer || !layer->board() || layer->board()->size() != n) {
        state.SkipWithError("no board");
        return;
    }
    session.wait(1.f);
    for (G6Block* block : layer->board()->blocks()) {
        block->stopAllActions();
        block->setScale(1.f);
        block->runAction(engine::RepeatForever::create(engine::Sequence::create(
            G6Block::createFlip(G6Block::showRealyView), G6Block::createFlip(G6Block::showTempView), nullptr)));
    }
    session.frames(10);
    engine::Director* director = engine::Director::getInstance();
    engine::DrawList list;
    for (auto _ : state) {
        session.frames(1);
        list.clear();
        director->drawScene(list);
        benchmark::DoNotOptimize(list);
    }
    state.counters["blocks"] = static_cast<double>(layer->board()->blocks().size());
    state.counters["quads"] = static_cast<double>(list.indices().size() / 6);
}
BENCHMARK(BM_G6FrameEveryBlockFlipping)->Arg(6)->Arg(7)->Unit(benchmark::kMicrosecond);

void BM_G6BotThirtyGates(benchmark::State& state) {
    for (auto _ : state) {
        mgtest::GameSession session;
        if (!session.start(6, mgtest::progressText({}, 2))) {
            state.SkipWithError("game 6 could not start");
            return;
        }
        const g6bot::Driver driver = g6bot::driverFor(session);
        long frames = 0;
        int full = 0;
        const auto t0 = std::chrono::steady_clock::now();
        for (int gate = 1; gate <= mgtest::kGates; ++gate) {
            if (!session.openGate(gate) || !session.pressStart()) {
                state.SkipWithError("a gate did not start");
                return;
            }
            const size_t before = session.host().requests().size();
            const g6bot::LevelPlay play = g6bot::playLevel(driver, {});
            frames += play.framesRun;
            // Up to the request and the card.
            int waited = 0;
            while (session.host().requests().size() == before && waited < 600) {
                session.frames(6);
                waited += 6;
            }
            session.frames(30);
            frames += waited + 30 + 24 + 36;  // with openGate's and pressStart's waits
            if (play.ok && session.host().requests().size() == before + 1 &&
                session.host().requests().back().stars == 3)
                ++full;
            session.tapItem("main/backSelect.png");
            session.wait(0.5f);
        }
        const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        state.counters["game_s"] = static_cast<double>(frames) / 60.0;
        state.counters["wall_s"] = wall;
        state.counters["speedup"] = static_cast<double>(frames) / 60.0 / wall;
        state.counters["full_score_gates"] = full;
    }
}
BENCHMARK(BM_G6BotThirtyGates)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace

BENCHMARK_MAIN();
