#pragma once
// One way to make a game's screens: mg-screens starts the game headless on the kit's session (every
// gate open), shoots the map and the chosen gate's ready panel, then hands over to the game's
// screens driver, which plays with the game's bot and shoots the play and the result screens.
// Drivers are rows of the table in ScreensTable.cpp (README.md next to this file).

#include <functional>
#include <string>
#include <utility>

#include "tests/kit/GameSession.h"

namespace screens {

// What a driver gets: the running session, on the ready panel of `gate`, and the camera.
class Shots {
public:
    Shots(mgtest::GameSession& session, int game, int gate, std::string outDir);

    mgtest::GameSession& session() { return m_session; }
    int game() const { return m_game; }
    int gate() const { return m_gate; }

    // Writes game<N>-<name>.png into the output folder and prints its path; false (with a line on
    // standard error) when nothing could be drawn or written.
    bool shoot(const std::string& name);
    // Called with the shot's name right before each shot, on the scene as it stands (benchmarks
    // time the drawing of each screen through it).
    void setObserver(std::function<void(const std::string& name)> observer) { m_observer = std::move(observer); }
    // A driver's complaint: one line on standard error, and false to return.
    bool fail(const std::string& why);

    // Waits (up to `seconds`) until a visible label reads `text`; false on time-out.
    bool waitForText(const std::string& text, float seconds);
    // Waits (up to `seconds`) for the level's request to the host; false on time-out.
    bool waitForRequest(float seconds);

private:
    mgtest::GameSession& m_session;
    int m_game;
    int m_gate;
    std::string m_outDir;
    std::function<void(const std::string& name)> m_observer;
};

// Presses start on the panel and shoots at least "play" and "result" (more when useful). False
// when the game did not get there.
using Driver = bool (*)(Shots& shots);

struct DriverRow {
    int game;
    int gate;  // the gate whose panel, play and result are shot
    Driver play;
};

// The driver of `game`, or null when the game has none (its map and panel are still shot).
const DriverRow* driverFor(int game);

// One function per game, each in G<N>Screens.cpp.
bool g1Screens(Shots& shots);
bool g2Screens(Shots& shots);
bool g3Screens(Shots& shots);
bool g4Screens(Shots& shots);
bool g5Screens(Shots& shots);
bool g6Screens(Shots& shots);
bool g7Screens(Shots& shots);
bool g8Screens(Shots& shots);
bool g9Screens(Shots& shots);
bool g10Screens(Shots& shots);

}  // namespace screens
