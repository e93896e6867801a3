#include "util/GameLog.h"

#include <cstdarg>
#include <cstdio>

#include "engine/base/Log.h"

GameLog* GameLog::m_pSingle = nullptr;

GameLog* GameLog::shareLog() {
    if (!m_pSingle) {
        m_pSingle = new GameLog();
    }
    return m_pSingle;
}

namespace {

const char* tagOf(LogLevel level) {
    switch (level) {
    case kLogError:
        return "[error]";
    case kLogWarn:
        return "[warn]";
    case kLogDebug:
        return "[debug]";
    default:
        return "[info]";
    }
}

}  // namespace

void GameLog::log(LogLevel level, const char* fmt, ...) {
    if (!accepts(level)) {
        return;
    }
    // At most 2047 characters of message; longer ones are cut.
    char message[2049] = {0};
    if (fmt) {
        va_list args;
        va_start(args, fmt);
        std::vsnprintf(message, 2048, fmt, args);
        va_end(args);
    }

    std::string line = tagOf(level);
    line += ' ';
    line += message;
    // The engine's log is line based: it gets the line without its newline.
    engine::log("%s", line.c_str());
    line += '\n';
    writeToFile(line.c_str());
}

void GameLog::writeToFile(const char* line) {
    if (!m_writeToFile) {
        return;
    }
    m_buffer += line ? line : "";
    ++m_count;
    if (m_count >= m_writeCache) {
        writeBatch();
    }
}

void GameLog::flushFile() {
    if (m_writeToFile && !m_buffer.empty() && m_count >= m_writeCache) {
        writeBatch();
    }
}

void GameLog::writeBatch() {
    // A file that cannot be opened or written loses the batch; the lines are in the debug log.
    if (FILE* file = std::fopen(m_writePath.c_str(), "a")) {
        std::fwrite(m_buffer.data(), 1, m_buffer.size(), file);
        std::fclose(file);
    }
    m_buffer.clear();
    m_count = 0;
}

std::string GameLog::subFile(const std::string& path) {
    const std::string::size_type slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}
