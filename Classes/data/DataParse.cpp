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

namespace {

// Moves a record into the forgotten list (a live game layer may still point at it).
template <typename T>
void forget(T*& record, std::vector<std::shared_ptr<void>>& forgotten) {
    if (record) {
        forgotten.emplace_back(record, [](void* p) { delete static_cast<T*>(p); });
        record = nullptr;
    }
}

template <typename T>
void release(T*& record) {
    delete record;
    record = nullptr;
}

}  // namespace

void DataParse::init() {
    forget(m_g1Data, m_forgotten);
    forget(m_g2Data, m_forgotten);
    forget(m_g3Data, m_forgotten);
    forget(m_g4Data, m_forgotten);
    forget(m_g5Data, m_forgotten);
    forget(m_g6Data, m_forgotten);
    forget(m_g7Data, m_forgotten);
    forget(m_g8Data, m_forgotten);
    forget(m_g10Data, m_forgotten);
    forget(m_g9Data, m_forgotten);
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
    release(m_g1Data);
    release(m_g2Data);
    release(m_g3Data);
    release(m_g4Data);
    release(m_g5Data);
    release(m_g6Data);
    release(m_g7Data);
    release(m_g8Data);
    release(m_g10Data);
    release(m_g9Data);
    m_forgotten.clear();
}

void DataParse::saveGameData() {}
