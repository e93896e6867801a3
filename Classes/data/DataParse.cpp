/*
 * Hands each load to the loader namespace with m_records as the place for the result, so this
 * class keeps the state but reads no file itself. The progress list and the records are
 * independent: init() and free() drop the records and leave m_gateStates, while init(csv) replaces
 * the list and leaves the records.
 */
#include "data/DataParse.h"

#include "data/LevelLoader.h"
#include "data/ProgressList.h"
#include "util/Function.h"

// Returns a reference to the pointer itself, so a caller can overwrite it; once set to null, the
// next call makes a new instance.
DataParse*& DataParse::getInstance() {
    static DataParse* instance = nullptr;
    if (!instance) {
        instance = new DataParse();
    }
    return instance;
}

void DataParse::init() { m_records.clear(); }

void DataParse::init(const char* csv) { m_gateStates = readProgressList(csv); }

void DataParse::free() {
    g_globalData.free();
    m_records.clear();
}

void DataParse::saveGameData() {}

void DataParse::parseGameData(int gameId, int gate) { loader::loadGate(m_records, gameId, gate); }

void DataParse::parseG1_data(const char* json, int gate) { loader::parseG1_data(m_records, json, gate); }
void DataParse::parseG2_data(const char* json, int gate) { loader::parseG2_data(m_records, json, gate); }
void DataParse::parseG3_data(const char* json, int gate) { loader::parseG3_data(m_records, json, gate); }
void DataParse::parseG4_data(const char* json, int gate) { loader::parseG4_data(m_records, json, gate); }
void DataParse::parseG5_data(const char* json, int gate) { loader::parseG5_data(m_records, json, gate); }
void DataParse::parseG6_data(const char* json, int gate) { loader::parseG6_data(m_records, json, gate); }
void DataParse::parseG7_data(const char* json, int gate) { loader::parseG7_data(m_records, json, gate); }
void DataParse::parseG8_data(const char* json, int gate) { loader::parseG8_data(m_records, json, gate); }
void DataParse::parseG9_data(const char* json, int gate) { loader::parseG9_data(m_records, json, gate); }
void DataParse::parseG10_data(const char* json, int gate) { loader::parseG10_data(m_records, json, gate); }
