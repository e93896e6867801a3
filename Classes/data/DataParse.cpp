#include "data/DataParse.h"

#include "engine/base/Log.h"
#include "util/Function.h"

DataParse*& DataParse::getInstance() {
    static DataParse* instance = nullptr;
    if (!instance) {
        instance = new DataParse();
    }
    return instance;
}

DataParse::~DataParse() { releaseRecords(); }

std::shared_ptr<const void> DataParse::holdRecord(const void* record) const {
    if (!record) {
        return nullptr;
    }
    for (const auto& owner : m_owners) {
        if (owner.get() == record) {
            return owner;
        }
    }
    for (const auto& owner : m_forgotten) {
        if (owner.get() == record) {
            return owner;
        }
    }
    return nullptr;
}

void DataParse::dropOwner(const void* record) {
    if (!record) {
        return;
    }
    for (auto it = m_owners.begin(); it != m_owners.end(); ++it) {
        if (it->get() == record) {
            m_owners.erase(it);
            return;
        }
    }
}

void DataParse::adoptAll() {
    adopt(m_g1Data);
    adopt(m_g2Data);
    adopt(m_g3Data);
    adopt(m_g4Data);
    adopt(m_g5Data);
    adopt(m_g6Data);
    adopt(m_g7Data);
    adopt(m_g8Data);
    adopt(m_g10Data);
    adopt(m_g9Data);
}

void DataParse::init() {
    // A running game layer may still point at a record: keep them all until free().
    adoptAll();
    m_forgotten.insert(m_forgotten.end(), m_owners.begin(), m_owners.end());
    m_owners.clear();
    m_g1Data = nullptr;
    m_g2Data = nullptr;
    m_g3Data = nullptr;
    m_g4Data = nullptr;
    m_g5Data = nullptr;
    m_g6Data = nullptr;
    m_g7Data = nullptr;
    m_g8Data = nullptr;
    m_g10Data = nullptr;
    m_g9Data = nullptr;
}

void DataParse::init(const char* csv) {
    const char* text = csv ? csv : "";
    engine::log("%s %d : %s", "init", 134, text);
    m_gateStates.clear();
    if (*text) {
        const std::vector<int> states = parseToInt(text, ",");
        m_gateStates.insert(m_gateStates.end(), states.begin(), states.end());
    }
    engine::log("%s %d size : %ld", "init", 143, static_cast<long>(m_gateStates.size()));
}

void DataParse::free() {
    g_globalData.free();
    releaseRecords();
}

void DataParse::releaseRecords() {
    // Records still held by a live layer are freed when that layer goes.
    init();
    m_forgotten.clear();
}

void DataParse::saveGameData() {}
