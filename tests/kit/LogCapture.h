#pragma once

// Collects what reaches the engine's debug log while it is alive, with the run log open to
// every level unless asked to leave the level as it is.

#include <algorithm>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "util/GameLog.h"

namespace mgtest {

class LogCapture {
public:
    enum class Level { OpenEveryLevel, AsItIs };

    explicit LogCapture(Level level = Level::OpenEveryLevel) : m_setsLevel(level == Level::OpenEveryLevel) {
        m_previousLevel = GameLog::shareLog()->logLevel();
        if (m_setsLevel) GameLog::shareLog()->setLogLevel(kLogInfo);
        m_previous = engine::setLogSink([this](const std::string& line) { m_lines.push_back(line); });
    }
    ~LogCapture() {
        engine::setLogSink(m_previous);
        if (m_setsLevel) GameLog::shareLog()->setLogLevel(m_previousLevel);
    }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<std::string>& lines() const { return m_lines; }
    void clear() { m_lines.clear(); }

    // Lines that contain `text`.
    int count(const std::string& text) const {
        return static_cast<int>(std::count_if(m_lines.begin(), m_lines.end(), [&](const std::string& line) {
            return line.find(text) != std::string::npos;
        }));
    }
    // Run-log lines of level error.
    int errors() const { return count("[error]"); }

private:
    std::vector<std::string> m_lines;
    engine::LogSink m_previous;
    LogLevel m_previousLevel = kLogError;
    bool m_setsLevel = true;
};

}  // namespace mgtest
