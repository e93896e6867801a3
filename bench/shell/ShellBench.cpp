// The app shell's costs: launch to the map, a map rebuild, a map frame, opening a ready panel.
#include <benchmark/benchmark.h>

#include <memory>

#include "GameApplication.h"
#include "PlatformInterface.h"
#include "core/shell/SelectMap.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/platform/Glue.h"
#include "engine/render/DrawList.h"
#include "engine/scene/Node.h"
#include "platform/desktop/ContentFolder.h"

namespace {

// Each benchmark silences the log and then creates a Launch, which brings the engine up in its
// constructor and takes it down in its destructor. The launch benchmark does this inside the timed
// loop, so shutdown is part of its figure. The other three hold one Launch around the loop and
// reach the running game through the SelectMap and Director singletons, so their calls must stay
// within its lifetime. Every launch gets the same progress string, which keeps runs comparable.
const char* const kProgress = "4,3,2,1,7,3,4,2,1,1,3,1,2,4,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1";

// One launched game for the duration of a benchmark.
class Launch {
public:
    // The game id and progress are set before the engine starts, so they are in place for whatever
    // start-up reads. The single frame at the end belongs to the launch cost.
    explicit Launch(int game) {
        PlatformInterface::setGameId(game);
        PlatformInterface::setGameData(kProgress);
        m_app = std::make_unique<GameApplication>();
        m_ok = engine::glue::start(375, 667, player::builtinResourceDir(), "", nullptr);
        engine::glue::frame(1.f / 60.f);
    }
    // The engine shuts down while the application object still exists; only then is that object
    // destroyed.
    ~Launch() {
        engine::glue::shutdown();
        m_app.reset();
    }
    bool ok() const { return m_ok; }

private:
    std::unique_ptr<GameApplication> m_app;
    bool m_ok = false;
};

// An empty sink keeps log output out of the timings. It stays installed for the rest of the
// process.
void quiet() {
    engine::setLogSink([](const std::string&) {});
}

void BM_LaunchToMap(benchmark::State& state) {
    quiet();
    for (auto _ : state) {
        Launch launch(3);
        if (!launch.ok()) state.SkipWithError("engine did not start");
    }
}
BENCHMARK(BM_LaunchToMap)->Unit(benchmark::kMillisecond);

void BM_MapRebuild(benchmark::State& state) {
    quiet();
    Launch launch(3);
    SelectMap* map = SelectMap::getInstance();
    for (auto _ : state) {
        map->refershGate();
        // No engine frame runs in this loop, so the pool is emptied by hand; otherwise
        // autoreleased objects would pile up from one rebuild to the next. The cost of releasing
        // them is part of the figure.
        engine::PoolManager::getInstance()->getCurrentPool()->clear();
    }
}
BENCHMARK(BM_MapRebuild)->Unit(benchmark::kMicrosecond);

void BM_MapFrameWithDrawList(benchmark::State& state) {
    quiet();
    Launch launch(3);
    engine::DrawList list;
    for (auto _ : state) {
        engine::glue::frame(1.f / 60.f);
        // The list is reused across iterations, so it must be emptied or each frame's geometry
        // would add to the last.
        list.clear();
        engine::Director::getInstance()->drawScene(list);
        benchmark::DoNotOptimize(list.vertices().data());
    }
    // Taken from the last frame only, at three indices per triangle: 600 indices are 200
    // triangles.
    state.counters["triangles"] = static_cast<double>(list.indices().size() / 3);
}
BENCHMARK(BM_MapFrameWithDrawList)->Unit(benchmark::kMicrosecond);

// Tap to panel: loads the gate's level record and builds the panel; then the panel is taken
// away again outside the timing.
void BM_OpenReadyPanel(benchmark::State& state) {
    quiet();
    const int game = static_cast<int>(state.range(0));
    Launch launch(game);
    SelectMap* map = SelectMap::getInstance();
    engine::Node* gate = engine::Node::create();
    // This reference keeps the node alive across the frames run in the loop; the release after the
    // loop balances it.
    gate->retain();
    gate->setTag(1);
    // Indexed directly by game number, so slot 0 is an unused null and the argument must stay
    // within 1 to 10, as the registration below ensures.
    void (SelectMap::*open[])(engine::Ref*) = {nullptr,
                                               &SelectMap::callShowReady_1,
                                               &SelectMap::callShowReady_2,
                                               &SelectMap::callShowReady_3,
                                               &SelectMap::callShowReady_4,
                                               &SelectMap::callShowReady_5,
                                               &SelectMap::callShowReady_6,
                                               &SelectMap::callShowReady_7,
                                               &SelectMap::callShowReady_8,
                                               &SelectMap::callShowReady_9,
                                               &SelectMap::callShowReady_10};
    for (auto _ : state) {
        (map->*open[game])(gate);
        state.PauseTiming();
        map->backSelectLayer(nullptr);
        // Twenty frames advance the game by a third of a second, letting the work of closing the
        // panel run off the clock before the next opening.
        for (int i = 0; i < 20; ++i) engine::glue::frame(1.f / 60.f);
        state.ResumeTiming();
    }
    gate->release();
}
BENCHMARK(BM_OpenReadyPanel)->DenseRange(1, 10)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
