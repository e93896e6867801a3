// Game 5: every window of four consecutive map_row entries (the device starts the window at
// random) must give four distinct boards that play accepts (G5Problems) and that a slide
// sequence joins; every gate needs a clock.
#include <rapidjson/document.h>

#include <algorithm>
#include <map>
#include <set>
#include <vector>

#include "core/g5/G5Problems.h"
#include "core/g5/G5Rules.h"
#include "data/LevelReaders.h"
#include "tools/checklevels/GameChecks.h"
#include "tools/checklevels/GameRules.h"
#include "tools/checklevels/ReaderLog.h"

namespace levelcheck {

namespace {

constexpr int kGame = 5;
// One window starts at each map_row entry, so this is both the expected length of the list and the
// modulus for stored starts.
constexpr int kWindows = 360;
// Bounds the solver's search; a board that needs more slides than this is reported as having no
// solution.
constexpr int kMaxSlides = 30;

// The raw numbers behind the record, for messages: the map list and the maps' file order.
std::vector<int> mapRow(const char* json) {
    // An entry that is not an integer is kept as -1 rather than dropped, so that later entries
    // keep their index and windows still line up. Unreadable JSON gives an empty list.
    std::vector<int> row;
    rapidjson::Document doc;
    doc.Parse(json);
    if (doc.HasParseError() || !doc.IsObject() || !doc.HasMember("map_row") || !doc["map_row"].IsArray()) return row;
    for (const auto& v : doc["map_row"].GetArray()) row.push_back(v.IsInt() ? v.GetInt() : -1);
    return row;
}

// Lists the map numbers in the order they stand in the file. The caller uses that order to tell
// which map landed in which slot of a record.
std::vector<int> mapFileOrder(const char* json) {
    std::vector<int> order;
    rapidjson::Document doc;
    doc.Parse(json);
    if (doc.HasParseError() || !doc.IsObject() || !doc.HasMember("map_data") || !doc["map_data"].IsArray())
        return order;
    for (const auto& m : doc["map_data"].GetArray())
        if (m.IsObject() && m.HasMember("mapnumber") && m["mapnumber"].IsInt())
            order.push_back(m["mapnumber"].GetInt());
    return order;
}

// Takes four entries from first on and wraps at the end: with 360 entries, first 358 picks 358,
// 359, 0 and 1. An empty row yields no picks, because the index is tested again after the wrap.
std::vector<int> windowNumbers(const std::vector<int>& row, int first) {
    std::vector<int> picks;
    int i = first;
    for (int k = 0; k < 4; ++k, ++i) {
        if (i >= int(row.size())) i = 0;
        if (i < int(row.size())) picks.push_back(row[size_t(i)]);
    }
    return picks;
}

// Walks the row just as windowNumbers does, and the two must stay in step so that messages name
// the maps that were checked. An empty row prints question marks.
std::string windowText(const std::vector<int>& row, int first) {
    std::string s;
    int i = first;
    for (int k = 0; k < 4; ++k) {
        if (i >= int(row.size())) i = 0;
        if (k) s += ",";
        s += i < int(row.size()) ? std::to_string(row[size_t(i)]) : "?";
        ++i;
    }
    return s;
}

// Problems of one board, or none; boards repeat across windows, so results are kept by content.
class BoardJudge {
public:
    // The key is the board's cell codes joined by commas, so a board met in several windows is
    // solved once. The returned reference stays good during later calls, since a std::map does not
    // move its elements on insertion.
    const Reasons& judge(const G5_Data::Map& map) {
        std::string key;
        for (const auto& row : map)
            for (const G5_Data::_data* c : row) key += c->code + ",";
        auto found = m_seen.find(key);
        if (found != m_seen.end()) return found->second;
        return m_seen.emplace(key, problems(map)).first->second;
    }

private:
    // The checks run from cheap to costly and stop at the first stage that finds something, so the
    // slide search sees only boards that play accepts and that have exactly two ends.
    static Reasons problems(const G5_Data::Map& map) {
        Reasons out;
        for (const LevelProblem& p : g5BoardProblems(map)) out.push_back(p.reason);
        if (!out.empty()) return out;
        // Play takes the first two end pipes and lets a third stop the walk; content has two.
        int ends = 0;
        for (const g5::Cell& c : g5BoardOf(map)) ends += c.end ? 1 : 0;
        if (ends != 2) {
            out.push_back(std::to_string(ends) + " end pipes (needs exactly 2)");
            return out;
        }
        const g5::Solution solution = g5::solve(g5BoardOf(map), kMaxSlides);
        if (!solution.found) {
            out.push_back("has no sequence of at most " + std::to_string(kMaxSlides) +
                          " slides that joins the end pipes");
        } else if (solution.slides.empty()) {
            out.push_back("is joined before any slide");
        }
        return out;
    }

    std::map<std::string, Reasons> m_seen;
};

}  // namespace

void checkGame5(ContentFiles& files, Violations& out) {
    const char* json = files.levelFile(kGame, "game5.json", out);
    const char* maps = files.levelFile(kGame, "game5_1.json", out);
    const char* times = files.levelFile(kGame, "game5_2.json", out);
    if (!json || !maps || !times) return;

    const std::vector<int> row = mapRow(json);
    const std::vector<int> fileOrder = mapFileOrder(maps);
    if (row.size() != size_t(kWindows))
        out.add(kGame, 0, "map_row has " + std::to_string(row.size()) + " entries (the window runs over 360)");

    BoardJudge judge;
    ReaderLog log;
    std::set<std::string> readerErrors;  // the same file problem shows in many windows
    // The clock belongs to the gate, not to the window, so it is checked the first time each gate
    // comes up.
    std::set<int> timed;
    // Numbers of maps already reported, since a faulty map turns up in each window that includes
    // it.
    std::set<int> reported;
    std::set<std::string> codes;
    for (int window = 0; window < kWindows; ++window) {
        const int gate = window % kGates + 1;
        // Works back from the wanted window to the stored start that leads there: window 0 is
        // tried with gate 1, so 0 - 4 = -4 becomes 356. The remainder of a negative number is
        // negative in C++, hence the added kWindows before the second one.
        const long long start = ((window - 4LL * gate) % kWindows + kWindows) % kWindows;
        // Confirms that the reader agrees with this arithmetic. If it does not, the whole check
        // stops, because every later finding would name the wrong entries.
        if (readers::game5WindowIndex(start, gate) != window) {
            out.add(kGame, 0,
                    "the reader does not start gate " + std::to_string(gate) + " at entry " + std::to_string(window) +
                        " for stored start " + std::to_string(start));
            return;
        }
        auto record = readers::parseG5_data(json, maps, times, gate, start);
        for (const std::string& e : log.take())
            if (readerErrors.insert(e).second) out.add(kGame, 0, "reader: " + e);
        if (timed.insert(gate).second) {
            addProblems(out, kGame, gate, g5ClockProblems(*record));
            addAll(
                out, kGame, gate, "",
                timeProblems("the time limit (game5_2.json \"stage" + std::to_string(gate) + "\")", record->timeLimit));
        }
        const std::string where =
            "map_row entries " + std::to_string(window) + ".. (maps " + windowText(row, window) + "):";
        // A window that names a map twice, or one the file lacks, leaves slots empty; it is
        // reported and skipped, because the slots could no longer be matched to map numbers.
        int filled = 0;
        for (const auto& map : record->maps)
            if (!map.empty()) ++filled;
        if (filled < 4) {
            out.add(kGame, 0,
                    where + " give " + std::to_string(filled) + " boards (needs 4 distinct maps of game5_1.json)");
            continue;
        }
        // Slots are filled in map-file order, which names the map behind each board.
        const std::vector<int> picks = windowNumbers(row, window);
        // With picks 7, 3, 9, 1 and a file order of 1, 3, 7, 9, the slots hold maps 1, 3, 7 and 9,
        // whatever order the row gave.
        std::vector<int> slotMaps;
        for (int n : fileOrder)
            if (std::find(picks.begin(), picks.end(), n) != picks.end()) slotMaps.push_back(n);
        for (const auto& map : record->maps)
            for (const auto& cells : map)
                for (const G5_Data::_data* cell : cells) codes.insert(cell->code);
        for (int slot = 0; slot < 4; ++slot) {
            const Reasons& problems = judge.judge(record->maps[size_t(slot)]);
            const int number = slot < int(slotMaps.size()) ? slotMaps[size_t(slot)] : -1;
            // The empty test comes first, so a map number is recorded only when there is something
            // to report.
            if (problems.empty() || !reported.insert(number).second) continue;
            addAll(out, kGame, 0, "map " + std::to_string(number) + " of game5_1.json", problems);
        }
    }

    // Each tile is drawn from its code, and lit from the code with "_1" on a joined path.
    if (!files.hasImages("game5")) return;
    // Codes were gathered from the complete windows above, as a set, so each tile's two images are
    // looked up once.
    for (const std::string& code : codes) {
        if (code == "null") continue;
        for (const std::string& image : {"game5/" + code + ".png", "game5/" + code + "_1.png"})
            if (!files.exists(image)) out.add(kGame, 0, "tile code \"" + code + "\" has no image " + image);
    }
}

}  // namespace levelcheck
