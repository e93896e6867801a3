#pragma once

// The run log: one process-wide channel that formats a line, filters it by level, prints it
// through the engine's debug log and, when switched on, appends it to a file in batches.
//
// Call sites use GAME_LOG(message) (debug level) or GAME_LOG_ERROR(message); both write
// "[build time  file::function::line] message". The message is a const char* or std::string,
// printed as it is (it is never used as a format).

#include <string>

// A line passes when its level is at most the configured one. Values outside 1..4 are allowed.
enum LogLevel : int {
    kLogError = 1,
    kLogWarn = 2,
    kLogDebug = 3,
    kLogInfo = 4,
};

class GameLog {
public:
    // The singleton, created on first use with the defaults (level error, no file, batches of 5).
    static GameLog* shareLog();

    void setLogLevel(LogLevel level) { m_level = level; }
    void setWritePath(const char* path) { m_writePath = path ? path : ""; }
    void setWriteCache(int lines) { m_writeCache = lines; }
    void setWriteToFile(bool on) { m_writeToFile = on; }

    LogLevel logLevel() const { return m_level; }
    bool accepts(LogLevel level) const { return level <= m_level; }

    // Formats one line ("[tag] text\n"), prints it and hands it to writeToFile.
    void log(LogLevel level, const char* fmt, ...) __attribute__((format(printf, 3, 4)));

    // Collects the line for the file; a full batch is appended to the write path at once.
    void writeToFile(const char* line);
    // Writes the buffer when a full batch is waiting.
    void flushFile();
    void deleteFile() {}

    // The text after the last "/", or the whole text.
    static std::string subFile(const std::string& path);

private:
    void writeBatch();

    LogLevel m_level = kLogError;
    std::string m_writePath;
    std::string m_buffer;
    int m_writeCache = 5;
    bool m_writeToFile = false;
    int m_count = 0;

    static GameLog* m_pSingle;
};

namespace gamelog {
inline const char* messageText(const char* text) { return text ? text : ""; }
inline const char* messageText(const std::string& text) { return text.c_str(); }
}  // namespace gamelog

#define GAME_LOG_AT(level, message)                                                                              \
    do {                                                                                                         \
        GameLog* gameLog_ = GameLog::shareLog();                                                                 \
        if (gameLog_->accepts(level)) {                                                                          \
            gameLog_->log((level), "[%s %s::%s::%d] %s", __TIME__, GameLog::subFile(__FILE__).c_str(), __func__, \
                          __LINE__, gamelog::messageText(message));                                              \
        }                                                                                                        \
    } while (0)

#define GAME_LOG(message) GAME_LOG_AT(kLogDebug, message)
// A debug line filed under the name of a step of the flow (`function`, e.g. the result card's
// "finish") rather than under the function that happens to write it.
#define GAME_LOG_AS(function, message)                                                                               \
    do {                                                                                                             \
        GameLog* gameLog_ = GameLog::shareLog();                                                                     \
        if (gameLog_->accepts(kLogDebug)) {                                                                          \
            gameLog_->log(kLogDebug, "[%s %s::%s::%d] %s", __TIME__, GameLog::subFile(__FILE__).c_str(), (function), \
                          __LINE__, gamelog::messageText(message));                                                  \
        }                                                                                                            \
    } while (0)
#define GAME_LOG_ERROR(message) GAME_LOG_AT(kLogError, message)
