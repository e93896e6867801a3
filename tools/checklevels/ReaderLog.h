#pragma once
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "tools/checklevels/Violations.h"

namespace levelcheck {

// Captures the error lines the level readers write while it lives (they name what a file gets
// wrong), instead of letting them reach stderr. Restores the previous log sink when destroyed.
class ReaderLog {
public:
    ReaderLog();
    ~ReaderLog();
    ReaderLog(const ReaderLog&) = delete;
    ReaderLog& operator=(const ReaderLog&) = delete;

    // Messages of the error lines so far, without the log's tags; cleared by take().
    std::vector<std::string> take();

private:
    std::vector<std::string> m_errors;
    engine::LogSink m_previous;
};

// Adds each captured reader error as a violation ("reader: ..."); true when there was any.
bool reportReaderErrors(ReaderLog& log, Violations& out, int game, int gate);

}  // namespace levelcheck
