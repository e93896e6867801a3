/*
 * Loads one gate of a game into the RecordStore. loadGate picks the level file by game number,
 * reads it and passes its text to that game's function here, which reads any companion files,
 * calls the function of the same name in readers and puts the returned record into the store.
 * Games 5 and 9 call cleanRandSeed before doing so. Game 5 also reads and rewrites a stored start
 * index, so loading it twice changes more than the record.
 */
#include "data/LevelLoader.h"

#include <climits>
#include <cstdlib>
#include <string>

#include "data/LevelReaders.h"
#include "data/RecordStore.h"
#include "engine/io/FileUtils.h"
#include "engine/io/UserDefault.h"
#include "util/Function.h"
#include "util/GameLog.h"

namespace {

// The whole file, or "" (the file utilities log a missing file; the reader then logs that the
// text is not JSON).
std::string readBaseFile(const char* name) { return engine::FileUtils::getInstance()->getStringFromFile(name); }

// Setting that carries the start of game 5's map window from one load to the next.
const char* const kGame5StartKey = "game5_start_index";

}  // namespace

namespace loader {

void loadGate(RecordStore& records, int game, int gate) {
    const std::string name = "base/game" + std::to_string(game) + ".json";
    engine::FileUtils* files = engine::FileUtils::getInstance();
    if (!files->isFileExist(name)) {
        // The record keeps whatever it held.
        GAME_LOG("no level file " + name);
        return;
    }
    const std::string text = files->getStringFromFile(name);
    // Points into `text`, which therefore has to stay alive and unchanged until the chosen
    // function returns.
    const char* json = text.c_str();
    switch (game) {
    case 1:
        parseG1_data(records, json, gate);
        break;
    case 2:
        parseG2_data(records, json, gate);
        break;
    case 3:
        parseG3_data(records, json, gate);
        break;
    case 4:
        parseG4_data(records, json, gate);
        break;
    case 5:
        parseG5_data(records, json, gate);
        break;
    case 6:
        parseG6_data(records, json, gate);
        break;
    case 7:
        parseG7_data(records, json, gate);
        break;
    case 8:
        parseG8_data(records, json, gate);
        break;
    case 9:
        parseG9_data(records, json, gate);
        break;
    case 10:
        parseG10_data(records, json, gate);
        break;
    // Reached for a number outside 1 to 10 whose level file exists; the store is left alone.
    default:
        break;
    }
}

void parseG1_data(RecordStore& records, const char* json, int gate) {
    records.put<G1_Data>(readers::parseG1_data(json, gate));
}

void parseG2_data(RecordStore& records, const char* json, int gate) {
    // Held in a local because the reader receives only a raw pointer into it; the functions below
    // do the same with their companion files.
    const std::string maps = readBaseFile("base/game2_1.json");
    records.put<G2_Data>(readers::parseG2_data(json, maps.c_str(), gate));
}

void parseG3_data(RecordStore& records, const char* json, int gate) {
    const std::string colours = readBaseFile("base/game3_1.json");
    records.put<G3_Data>(readers::parseG3_data(json, colours.c_str(), gate));
}

void parseG4_data(RecordStore& records, const char* json, int gate) {
    const std::string catalogue = readBaseFile("base/game4_question.json");
    records.put<G4_Data>(readers::parseG4_data(json, catalogue.c_str(), gate));
}

void parseG5_data(RecordStore& records, const char* json, int gate) {
    cleanRandSeed();
    // Every load of a level moves the stored window on by four maps per level number.
    engine::UserDefault* store = engine::UserDefault::getInstance();
    // The default -1 marks "nothing stored yet", so -1 cannot serve as a real start.
    const int stored = store->getIntegerForKey(kGame5StartKey, -1);
    // The first load draws a start from 0 to 359; lrand48 never returns a negative number.
    const long long start = stored == -1 ? lrand48() % 360 : stored;
    // Worked out in long long so that a large stored value or gate cannot overflow. A stored 100
    // and gate 3 give 100 + 4 * 3 = 112.
    long long next = start + 4LL * gate;
    if (next < INT_MIN || next > INT_MAX) {
        // Past the int range the same window is kept in its smallest form.
        next = readers::game5WindowIndex(start, gate);
    }
    // The cast loses nothing, because `next` was brought into int range above. The new value is
    // written before the map files are read, so the index moves on even when the level turns out
    // to be unreadable.
    store->setIntegerForKey(kGame5StartKey, static_cast<int>(next));
    const std::string maps = readBaseFile("base/game5_1.json");
    const std::string times = readBaseFile("base/game5_2.json");
    // The reader gets the old `start`, not `next`; the moved value takes effect at the following
    // load.
    records.put<G5_Data>(readers::parseG5_data(json, maps.c_str(), times.c_str(), gate, start));
}

void parseG6_data(RecordStore& records, const char* json, int gate) {
    const std::string maps = readBaseFile("base/game6_1.json");
    records.put<G6_Data>(readers::parseG6_data(json, maps.c_str(), gate));
}

void parseG7_data(RecordStore& records, const char* json, int gate) {
    records.put<G7_Data>(readers::parseG7_data(json, gate));
}

void parseG8_data(RecordStore& records, const char* json, int gate) {
    const std::string symbols = readBaseFile("base/game8_1.json");
    records.put<G8_Data>(readers::parseG8_data(json, symbols.c_str(), gate));
}

void parseG9_data(RecordStore& records, const char* json, int gate) {
    cleanRandSeed();
    const std::string maps = readBaseFile("base/game9_1.json");
    records.put<G9_Data>(readers::parseG9_data(json, maps.c_str(), gate));
}

void parseG10_data(RecordStore& records, const char* json, int gate) {
    records.put<G10_Data>(readers::parseG10_data(json, gate));
}

}  // namespace loader
