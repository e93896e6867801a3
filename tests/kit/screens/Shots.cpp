/*
 * Carries out a driver's shots and waits: a shot calls the observer, writes the picture and then
 * prints its path, while both waits step the session until their condition holds or the time runs
 * out.
 */
#include <cstdio>

#include "tests/kit/screens/Screens.h"

namespace screens {

Shots::Shots(mgtest::GameSession& session, int game, int gate, std::string outDir)
    : m_session(session), m_game(game), m_gate(gate), m_outDir(std::move(outDir)) {}

bool Shots::shoot(const std::string& name) {
    if (m_observer) m_observer(name);
    const std::string path = m_outDir + "/game" + std::to_string(m_game) + "-" + name + ".png";
    const mgtest::Check written = m_session.app().screenshot(path);
    if (!written) {
        return fail(path + ": " + written.why());
    }
    std::printf("screenshot %s\n", path.c_str());
    return true;
}

bool Shots::fail(const std::string& why) {
    std::fprintf(stderr, "mg-screens: game %d: %s\n", m_game, why.c_str());
    return false;
}

// Looks before each 0.1 s step, so 0.25 s becomes three steps; the look after the loop catches
// text that the last step brought.
bool Shots::waitForText(const std::string& text, float seconds) {
    for (float t = 0.f; t < seconds; t += 0.1f) {
        if (m_session.hasText(text)) {
            return true;
        }
        m_session.wait(0.1f);
    }
    return m_session.hasText(text);
}

bool Shots::waitForRequest(float seconds) {
    for (float t = 0.f; t < seconds; t += 0.1f) {
        // A request already in the list ends the wait at once.
        if (!m_session.host().requests().empty()) {
            return true;
        }
        m_session.wait(0.1f);
    }
    return !m_session.host().requests().empty();
}

}  // namespace screens
