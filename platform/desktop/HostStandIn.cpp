/*
 * Plays the host: it records requests, answers them after a delay or on command, and keeps the
 * gate states in a file. sendRequest starts the countdown; update() or reply() then leads to
 * answer(), which grades the requests, stores the states and passes the reply text to
 * PlatformInterface::onResponse. The request list is never shortened; m_taken and m_answered are
 * separate positions in it, so reporting a request and grading it don't affect each other.
 */
#include "HostStandIn.h"

#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <limits>
#include <sstream>

#include "PlatformInterface.h"

namespace {

constexpr int kGateCount = 30;

std::string jsonString(const std::string& text) {
    std::string out = "\"";
    for (unsigned char c : text) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += static_cast<char>(c);
        } else if (c < 0x20) {
            char buf[8];
            std::snprintf(buf, sizeof buf, "\\u%04x", c);
            out += buf;
        } else {
            out += static_cast<char>(c);
        }
    }
    return out + "\"";
}

// mkdir -p; true when the folder exists afterwards.
bool makeDirs(const std::string& dir) {
    if (dir.empty()) return false;
    std::string partial;
    std::stringstream parts(dir);
    std::string piece;
    if (dir[0] == '/') partial = "/";
    while (std::getline(parts, piece, '/')) {
        if (piece.empty()) continue;
        partial += piece;
        // An existing folder is fine here. EEXIST also comes for a plain file, so the stat below
        // decides.
        if (mkdir(partial.c_str(), 0755) != 0 && errno != EEXIST) return false;
        partial += '/';
    }
    struct stat st;
    return stat(dir.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// The first gate starts at 2 and the other 29 at 1, the value applyGrade lifts to 2 when the gate
// before is graded.
std::vector<int> defaultStates() {
    std::vector<int> states(kGateCount, 1);
    states[0] = 2;
    return states;
}

}  // namespace

HostStandIn::HostStandIn(std::string dataDir, int gameId) : m_dataDir(std::move(dataDir)), m_gameId(gameId) {}

std::string HostStandIn::progressPath() const { return m_dataDir + "/game" + std::to_string(m_gameId) + ".progress"; }

// Yields exactly 30 states: surplus pieces are dropped, missing ones become 1, and a piece that is
// no number becomes 0. So "4,2" gives 4, 2 and 28 ones, while empty text gives 0 and 29 ones.
std::vector<int> HostStandIn::parseStates(const std::string& csv) {
    std::vector<int> states;
    size_t start = 0;
    while (start <= csv.size() && states.size() < kGateCount) {
        size_t comma = csv.find(',', start);
        std::string piece = csv.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
        states.push_back(std::atoi(piece.c_str()));
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    while (states.size() < kGateCount) states.push_back(1);
    return states;
}

std::string HostStandIn::formatStates(const std::vector<int>& states) {
    std::string out;
    for (size_t i = 0; i < states.size(); ++i) {
        if (i) out += ',';
        out += std::to_string(states[i]);
    }
    return out;
}

void HostStandIn::setProgressText(const std::string& csv) {
    m_override = csv;
    m_hasOverride = true;
}

std::string HostStandIn::progressText() const {
    if (m_hasOverride) return m_override;
    std::ifstream in(progressPath());
    std::string text;
    if (!in || !std::getline(in, text)) return formatStates(defaultStates());
    while (!text.empty() && (text.back() == '\r' || text.back() == ' ')) text.pop_back();
    if (text.empty()) return formatStates(defaultStates());
    return text;
}

// Only 1 or 3 stars count. Three stars set the gate to 4, one star raises it to 3 but never lowers
// a 4, and in both cases a next gate below 2 becomes 2. From 2,1,1 a one-star result at gate 1
// gives 3,2,1.
void HostStandIn::applyGrade(std::vector<int>& states, int gate, int stars) {
    if (gate < 1 || gate > static_cast<int>(states.size())) return;
    if (stars != 1 && stars != 3) return;
    int& played = states[gate - 1];
    if (stars == 3) {
        played = 4;
    } else if (played < 3) {
        played = 3;
    }
    if (gate < static_cast<int>(states.size()) && states[gate] < 2) states[gate] = 2;
}

bool HostStandIn::storeProgress(const std::vector<int>& states) const {
    if (!makeDirs(m_dataDir)) {
        std::fprintf(stderr, "host: cannot create data folder %s\n", m_dataDir.c_str());
        return false;
    }
    // Write beside the old file and rename over it, so a crash leaves one whole version.
    const std::string path = progressPath();
    const std::string tmp = path + ".tmp";
    FILE* f = std::fopen(tmp.c_str(), "w");
    if (!f) {
        std::fprintf(stderr, "host: cannot write %s\n", tmp.c_str());
        return false;
    }
    const std::string text = formatStates(states) + "\n";
    bool ok = std::fwrite(text.data(), 1, text.size(), f) == text.size();
    // ok stands on the right so that each call still runs after a failure; without fclose the
    // handle would leak. The data is synced before the rename makes it the current version.
    ok = std::fflush(f) == 0 && ok;
    ok = fsync(fileno(f)) == 0 && ok;
    ok = std::fclose(f) == 0 && ok;
    if (!ok || std::rename(tmp.c_str(), path.c_str()) != 0) {
        std::fprintf(stderr, "host: cannot store progress in %s\n", path.c_str());
        std::remove(tmp.c_str());
        return false;
    }
    return true;
}

std::string HostStandIn::requestJson(const HostRequest& r) {
    return "{\"user\":" + jsonString(r.user) + ",\"game\":" + jsonString(r.game) + ",\"gate\":" + jsonString(r.gate) +
           ",\"stars\":" + std::to_string(r.stars) + ",\"extra\":" + jsonString(r.extra) + "}";
}

bool HostStandIn::sendRequest(const std::string& userId, const std::string& gameId, const std::string& gate, int stars,
                              const std::string& extra) {
    HostRequest request{userId, gameId, gate, stars, extra};
    m_requests.push_back(request);
    const std::string json = requestJson(request);
    if (!m_resultsFile.empty()) {
        FILE* f = std::fopen(m_resultsFile.c_str(), "a");
        if (f) {
            std::fprintf(f, "%s\n", json.c_str());
            std::fclose(f);
        } else {
            std::fprintf(stderr, "host: cannot append to %s\n", m_resultsFile.c_str());
        }
    }
    m_pending = true;
    // A new request restarts the delay, and one answer then covers all requests still ungraded.
    m_dueIn = m_replyDelay;
    return true;
}

std::vector<std::string> HostStandIn::takeNewRequests() {
    std::vector<std::string> out;
    for (; m_taken < m_requests.size(); ++m_taken) out.push_back(requestJson(m_requests[m_taken]));
    return out;
}

std::vector<std::string> HostStandIn::requests() const {
    std::vector<std::string> out;
    for (const HostRequest& r : m_requests) out.push_back(requestJson(r));
    return out;
}

bool HostStandIn::reply(const std::string& text, std::string& error) {
    if (answer(text)) return true;
    error = "no request is waiting for a reply";
    return false;
}

void HostStandIn::update(float dt) {
    if (!m_pending || m_replyDelay < 0.f) return;
    m_dueIn -= dt;
    // The small margin absorbs rounding left by repeated subtraction, so the answer doesn't slip a
    // frame. A delay of 0 is answered at the next update, not inside sendRequest.
    if (m_dueIn <= 1e-6f) answer("");
}

float HostStandIn::secondsUntilDue() const {
    if (!m_pending || m_replyDelay < 0.f) return std::numeric_limits<float>::infinity();
    return m_dueIn > 0.f ? m_dueIn : 0.f;
}

bool HostStandIn::answer(const std::string& text) {
    if (!m_pending) return false;
    // Cleared before onResponse, so a request sent during that call sets it again and stays
    // pending.
    m_pending = false;
    std::vector<int> states = parseStates(progressText());
    for (size_t i = m_answered; i < m_requests.size(); ++i) {
        applyGrade(states, std::atoi(m_requests[i].gate.c_str()), m_requests[i].stars);
    }
    m_answered = m_requests.size();
    if (storeProgress(states)) {
        // The file now holds the states built from the override, so it can take over; after a
        // failed write the override stays in force.
        m_hasOverride = false;
        m_override.clear();
    }
    PlatformInterface::onResponse(text.c_str());
    return true;
}
