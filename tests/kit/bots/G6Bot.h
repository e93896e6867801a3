#pragma once
// A player for game 6 that only looks at the screen. While a board's bombs are shown it
// remembers where they stand; once the two marked ends appear it draws a trace from one end to
// the other through blocks it did not see a bomb on (a shortest such route, breadth first), with
// one touch: down on the first end, one move per block, up on the last. Tasks it is told to get
// wrong are traced through a remembered bomb instead.
//
//   g6bot::Driver driver = g6bot::driverFor(session);    // a harness or a game session
//   g6bot::LevelPlay play = g6bot::playLevel(driver, {});  // seven right tasks

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "engine/platform/DumpFormat.h"
#include "tests/kit/BotDriver.h"

namespace mgtest {
class GameSession;
}

namespace g6bot {

// How the bot reaches the game: the kit's driver (dump, frames) and one touch step by step,
// each step one frame.
struct Driver {
    mgtest::BotDriver screen;
    std::function<void(float, float)> down;
    std::function<void(float, float)> move;
    std::function<void(float, float)> up;
};

// The session's driver; its looks take the game layer's part of the dump while one runs.
Driver driverFor(mgtest::GameSession& session);

struct SeenBlock {
    float x = 0.f;  // anchor: the block's centre
    float y = 0.f;
    std::string image;
    int opacity = 255;
};

// A board as the screen shows it. `size` is n when a whole n x n board stands at rest, centred
// on the screen (not sliding); 0 otherwise, and then `cells` is empty.
struct SeenBoard {
    int size = 0;
    std::vector<SeenBlock> cells;  // index col * n + row, row 0 at the bottom
    int start = -1;                // the two blocks showing the marked-end face, -1 when not shown
    int end = -1;
    std::vector<int> bombsShown;  // blocks showing the bomb face
};

// Whether `image` is one of the board's block faces.
bool isBlockImage(const std::string& image);

SeenBoard readBoard(const std::vector<engine::DumpNode>& nodes);

// The task icons on the top bar, left to right (their images).
std::vector<std::string> taskIcons(const std::vector<engine::DumpNode>& nodes);

// A shortest route of neighbouring blocks from `from` to `to` on an n x n board that steps on no
// block of `avoid`, both ends included; empty when there is none.
std::vector<int> findRoute(int n, const std::set<int>& avoid, int from, int to);

// A route from `from` to `to` that passes over one of `bombs` (each route part avoids the other
// blocks already used); empty when there is none.
std::vector<int> routeThroughBomb(int n, const std::set<int>& bombs, int from, int to);

struct TaskPlay {
    int size = 0;
    int bombsSeen = 0;
    int routeLength = 0;
    bool throughBomb = false;
    std::string icon;  // the task's icon on the top bar after the trace
};

struct LevelPlay {
    bool ok = false;
    std::string error;
    std::vector<TaskPlay> tasks;
    int framesRun = 0;
};

// Plays `tasks` tasks of the running level from the first board on; task numbers in
// `throughBomb` (0-based) are traced through a bomb. `onTracing` (if set) runs with the task
// number while the finger is down halfway along the trace.
LevelPlay playLevel(const Driver& driver, const std::set<int>& throughBomb, int tasks = 7, float timeLimit = 200.f,
                    const std::function<void(int)>& onTracing = {});

}  // namespace g6bot
