#pragma once

// Owner of the player's progress list and of the running game's level record.
//
// The singleton lives for the whole process. Each parseGN_data replaces the game's record. A
// record is shared: DataParse holds the current one, and a game layer that was given a record
// holds it too (holdRecord), so a new parse of the same game never frees a record under a live
// layer. A record is freed when its last holder lets go.
// A level that cannot be read (missing entry, malformed file) leaves an empty or all-zero record
// in the slot and one log line saying what was wrong; a slot is never left null by a reader.

#include <memory>
#include <string>
#include <vector>

#include "data/GameData.h"

class DataParse final {
public:
    // The process-wide instance, created on first use.
    static DataParse*& getInstance();

    DataParse() = default;
    ~DataParse();
    DataParse(const DataParse&) = delete;
    DataParse& operator=(const DataParse&) = delete;

    // Forgets the ten level records (they stay alive until free() or destruction, since a
    // running game layer may still point at one).
    virtual void init();
    // Replaces the progress list with the comma-separated integers of `csv`.
    virtual void init(const char* csv);
    // Releases every record, forgotten ones included.
    virtual void free();

    // Progress lives only in memory; the host learns results through the end-of-level request.
    void saveGameData();

    // Reads "base/game%d.json" of MainScene::s_gameId and hands it to that game's reader.
    void parseGameData(int gate);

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

    // A share of `record` (one of the slots below, current or replaced but still held), or null
    // when DataParse never held it. A game layer keeps it for as long as it lives.
    std::shared_ptr<const void> holdRecord(const void* record) const;

    // Records, shared with the layers that hold them; only the running game's is filled.
    G1_Data* m_g1Data = nullptr;
    G2_Data* m_g2Data = nullptr;
    G3_Data* m_g3Data = nullptr;
    G4_Data* m_g4Data = nullptr;
    G5_Data* m_g5Data = nullptr;
    G6_Data* m_g6Data = nullptr;
    G7_Data* m_g7Data = nullptr;
    G8_Data* m_g8Data = nullptr;
    G10_Data* m_g10Data = nullptr;
    G9_Data* m_g9Data = nullptr;

    // Progress list: entry k is the state of gate k+1 (1 locked, 2 open, 3 passed, 4 full score).
    std::vector<int> m_gateStates;

private:
    // Installs `fresh` (may be null) as the record of `slot`, dropping this object's share of
    // the old one; a layer that holds the old record keeps it alive.
    template <typename T>
    void replaceRecord(T*& slot, T* fresh);
    // Takes ownership of a record someone put into a slot by hand (tests do).
    template <typename T>
    void adopt(T* record);
    void adoptAll();
    void dropOwner(const void* record);
    void releaseRecords();

    // The owner of each slot's current record, by the record's address.
    std::vector<std::shared_ptr<void>> m_owners;
    // Records forgotten by init(); freed by free() or the destructor (or their last holder).
    std::vector<std::shared_ptr<void>> m_forgotten;
};

template <typename T>
void DataParse::adopt(T* record) {
    if (record && !holdRecord(record)) {
        m_owners.emplace_back(record, [](void* p) { delete static_cast<T*>(p); });
    }
}

template <typename T>
void DataParse::replaceRecord(T*& slot, T* fresh) {
    adopt(slot);
    dropOwner(slot);
    slot = fresh;
    if (fresh) {
        m_owners.emplace_back(fresh, [](void* p) { delete static_cast<T*>(p); });
    }
}
