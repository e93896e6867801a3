/*
 * Formats a message into one line and hands it to the installed sink, or to stderr when the sink
 * is empty.
 */
#include "engine/base/Log.h"

#include <cstdarg>
#include <cstdio>

#include "engine/base/StringUtils.h"

namespace engine {

namespace {
LogSink& sink() {
    // Never freed, so destructors that log at exit still find it.
    static LogSink* s = new LogSink();
    return *s;
}
}  // namespace

void log(const char* fmt, ...) {
    va_list args;
    va_start(args, fmt);
    std::string line = StringUtils::formatv(fmt, args);
    va_end(args);
    LogSink& current = sink();
    if (current) {
        current(line);
        return;
    }
    std::fprintf(stderr, "%s\n", line.c_str());
}

LogSink setLogSink(LogSink newSink) {
    LogSink old = sink();
    sink() = std::move(newSink);
    return old;
}

}  // namespace engine
