// Game 10: a known block generator, a reachable pass mark and two positive fall speeds.
#include <rapidjson/document.h>

#include "core/g10/G10Problems.h"
#include "data/LevelReaders.h"
#include "tools/checklevels/GameChecks.h"
#include "tools/checklevels/GameRules.h"
#include "tools/checklevels/ReaderLog.h"
#include "util/Function.h"

namespace levelcheck {

namespace {

// How many values the gate's "speed" text lists (the record keeps only the first and last).
int speedCount(const rapidjson::Document& doc, int gate) {
    // Stays -1 when the gate has no entry, and becomes 0 when its entry has no speed text, so the
    // two cases can be told apart. The loop runs to the end, so with duplicate entries the last
    // one counts.
    int count = -1;
    if (!doc.IsObject() || !doc.HasMember("map_data") || !doc["map_data"].IsArray()) return count;
    for (const auto& e : doc["map_data"].GetArray()) {
        if (!e.IsObject() || !e.HasMember("mapnumber") || !e["mapnumber"].IsInt() || e["mapnumber"].GetInt() != gate)
            continue;
        if (e.HasMember("speed") && e["speed"].IsString()) {
            std::string text = e["speed"].GetString();
            // Empty text is counted as 0 here without asking the parser; "2,3.5,4" counts as 3.
            count = text.empty() ? 0 : int(parseToFloat(text, ",").size());
        } else {
            count = 0;
        }
    }
    return count;
}

}  // namespace

void checkGame10(ContentFiles& files, Violations& out) {
    constexpr int kGame = 10;
    const char* json = files.levelFile(kGame, "game10.json", out);
    if (!json) return;
    // The text is parsed a second time because the number of speeds cannot be recovered from the
    // record.
    rapidjson::Document doc;
    doc.Parse(json);

    ReaderLog log;
    for (int gate = 1; gate <= kGates; ++gate) {
        auto record = readers::parseG10_data(json, gate);
        const bool refused = reportReaderErrors(log, out, kGame, gate);
        // A record that does not carry the gate's own number means that no entry was found, so its
        // other fields are not judged.
        if (record->mapnumber != gate) {
            if (!refused) out.add(kGame, gate, "no level entry with \"mapnumber\" " + std::to_string(gate));
            continue;
        }
        addProblems(out, kGame, gate, G10Problems(record.get()));
        addAll(out, kGame, gate, "", fallSpeedProblems(speedCount(doc, gate), record->speedStart, record->speedEnd));
    }
}

}  // namespace levelcheck
