#pragma once
// Shared set-up of the data-layer fuzzers: the run log fully on but printed nowhere, and the
// shipped level files at hand for the reader's other file.

#include <cstddef>
#include <cstdint>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/base/Log.h"
#include "util/GameLog.h"

namespace fuzzdata {

inline std::string shipped(const char* name) {
    std::ifstream in(std::string("Resources/base/") + name, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

inline void quietLog() {
    static const bool done = [] {
        GameLog::shareLog()->setLogLevel(kLogInfo);
        engine::setLogSink([](const std::string&) {});
        return true;
    }();
    (void)done;
}

// A level number from the input: 0..31, so real gates, 0 and one past the last are all met.
// (The length modulo 6 is left to pick a file role.)
inline int levelOf(std::size_t size) { return static_cast<int>((size / 6) % 32); }

inline std::string textOf(const uint8_t* data, std::size_t size) {
    return std::string(reinterpret_cast<const char*>(data), size);
}

}  // namespace fuzzdata
