// The draw path on the games' real screens: for games 2, 9 and 10 the screens drivers of mg-screens
// play to each screen, and every screen is drawn 60 times as the glue draws a frame (visit, draw
// list, the GLES2 renderer into a 375 x 667 offscreen EGL target, glFinish). Per screen: vertices,
// GL draw calls, wall and process CPU time per frame (the process's, so Mesa's rasteriser threads
// count). The busiest screen of each game (most vertices) is named at the end.
//
//   render_screens_bench [--games 2,9,10] [Google Benchmark flags, ignored]
#include <GLES2/gl2.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <string>
#include <vector>

#include "OffscreenTarget.h"
#include "engine/core/Director.h"
#include "engine/platform/Glue.h"
#include "engine/render/DrawList.h"
#include "tests/kit/GameSession.h"
#include "tests/kit/Progress.h"
#include "tests/kit/TempDir.h"
#include "tests/kit/screens/Screens.h"

namespace {

constexpr int kFrames = 60;

double seconds(clockid_t clock) {
    timespec t{};
    clock_gettime(clock, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

struct Measure {
    int game = 0;
    std::string screen;
    size_t vertices = 0;
    int drawCalls = 0;
    double wallMs = 0;
    double cpuMs = 0;
};

Measure timeDraws(mgtest::GameSession& session, int game, const std::string& screen) {
    Measure m;
    m.game = game;
    m.screen = screen;
    player::OffscreenTarget* target = session.app().renderer();
    if (!target) return m;
    for (int i = 0; i < 3; ++i) engine::glue::draw(target);  // uploads happen here, not below
    const double wall0 = seconds(CLOCK_MONOTONIC), cpu0 = seconds(CLOCK_PROCESS_CPUTIME_ID);
    for (int i = 0; i < kFrames; ++i) {
        engine::glue::draw(target);
        glFinish();
    }
    m.wallMs = (seconds(CLOCK_MONOTONIC) - wall0) * 1000.0 / kFrames;
    m.cpuMs = (seconds(CLOCK_PROCESS_CPUTIME_ID) - cpu0) * 1000.0 / kFrames;
    engine::DrawList list;
    engine::Director::getInstance()->drawScene(list);
    m.vertices = list.vertices().size();
    m.drawCalls = target->gles().drawCallsLastFrame();
    return m;
}

bool measureGame(int game, const std::string& out, std::vector<Measure>& measures) {
    const screens::DriverRow* row = screens::driverFor(game);
    if (!row) return false;
    mgtest::GameSession session;
    session.setDrawOnlyOnCapture(true);
    if (!session.start(game, mgtest::allOpen(), true)) return false;
    screens::Shots shots(session, game, row->gate, out);
    shots.setObserver([&](const std::string& name) { measures.push_back(timeDraws(session, game, name)); });
    session.wait(0.5f);
    shots.shoot("map");
    if (!session.openGate(row->gate)) return false;
    session.wait(0.1f);
    shots.shoot("panel");
    const bool ok = row->play(shots);
    session.stop();
    return ok;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<int> games = {2, 9, 10};
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--games" && i + 1 < argc) {
            games.clear();
            for (const char* p = argv[++i]; *p;) {
                char* end = nullptr;
                games.push_back(static_cast<int>(std::strtol(p, &end, 10)));
                p = *end == ',' ? end + 1 : end;
                if (end == p && *p) break;
            }
        }
    }
    mgtest::TempDir out;
    std::vector<Measure> measures;
    int status = 0;
    for (int game : games) {
        if (!measureGame(game, out.path(), measures)) {
            std::fprintf(stderr, "render_screens_bench: game %d did not reach its screens\n", game);
            status = 1;
        }
    }
    std::printf("%-6s %-14s %9s %10s %9s %9s\n", "game", "screen", "vertices", "drawcalls", "wall ms", "cpu ms");
    for (const Measure& m : measures) {
        std::printf("%-6d %-14s %9zu %10d %9.3f %9.3f\n", m.game, m.screen.c_str(), m.vertices, m.drawCalls, m.wallMs,
                    m.cpuMs);
    }
    for (int game : games) {
        const Measure* busiest = nullptr;
        for (const Measure& m : measures) {
            if (m.game == game && (!busiest || m.vertices > busiest->vertices)) busiest = &m;
        }
        if (busiest) {
            std::printf("busiest game %d: %s, %zu vertices, %d draw calls, %.3f ms wall, %.3f ms cpu per frame\n", game,
                        busiest->screen.c_str(), busiest->vertices, busiest->drawCalls, busiest->wallMs,
                        busiest->cpuMs);
        }
    }
    return status;
}
