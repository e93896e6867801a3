#pragma once

// The data of a launch, in one place: the player's progress list (ProgressList) and the level
// records (RecordStore), loaded a gate at a time (LevelLoader).
//
// The singleton lives for the whole process. A record is shared: DataParse holds the current one
// of each game, and a game layer given a record holds it too, so a new load never frees a record
// under a live layer; a record goes with its last holder.

#include <memory>
#include <vector>

#include "data/GameData.h"
#include "data/RecordStore.h"

class DataParse final {
public:
    // The process-wide instance, created on first use.
    static DataParse*& getInstance();

    DataParse() = default;
    DataParse(const DataParse&) = delete;
    DataParse& operator=(const DataParse&) = delete;

    // Forgets the ten level records (a layer that holds one keeps it).
    void init();
    // Replaces the progress list with the comma-separated integers of `csv`.
    void init(const char* csv);
    // Frees the utilities' cache and forgets the records.
    void free();

    // Progress lives only in memory; the host learns results through the end-of-level request.
    void saveGameData();

    // Reads "base/game%d.json" of game `gameId` and hands it to that game's reader (any other id:
    // nothing is read).
    void parseGameData(int gameId, int gate);

    // One reader per game: builds the record of `gate` from the level file text (and the game's
    // other files, read through the engine's file utilities).
    void parseG1_data(const char* json, int gate);
    void parseG2_data(const char* json, int gate);
    void parseG3_data(const char* json, int gate);
    void parseG4_data(const char* json, int gate);
    void parseG5_data(const char* json, int gate);
    void parseG6_data(const char* json, int gate);
    void parseG7_data(const char* json, int gate);
    void parseG8_data(const char* json, int gate);
    void parseG9_data(const char* json, int gate);
    void parseG10_data(const char* json, int gate);

    // A new cell record for a game-5 code (the caller owns it).
    static G5_Data::_data* getGame5Direction(const char* code);

    // The current record of game record type R (G1_Data .. G10_Data), or null.
    template <typename R>
    std::shared_ptr<const R> record() const {
        return m_records.get<R>();
    }
    RecordStore& records() { return m_records; }

    // Progress list: entry k is the state of gate k+1 (1 locked, 2 open, 3 passed, 4 full score).
    std::vector<int> m_gateStates;

private:
    RecordStore m_records;
};
