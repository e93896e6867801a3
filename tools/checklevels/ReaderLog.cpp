/*
 * Collects error lines through a replacement log sink and reports them as violations. take()
 * empties the store, so reporting after each gate's read ties errors to that gate.
 */
#include "tools/checklevels/ReaderLog.h"

namespace levelcheck {

namespace {

// "[error] [12:00:00 ReadG1.cpp::parseG1_data::93] game 1 level 3: ..." -> "game 1 level 3: ..."
std::string messageOf(const std::string& line) {
    size_t tag = line.find("] [");
    if (tag == std::string::npos) return line;
    // Starts past the opening of the second tag to find where that tag closes.
    size_t end = line.find("] ", tag + 3);
    return end == std::string::npos ? line : line.substr(end + 2);
}

}  // namespace

ReaderLog::ReaderLog() {
    m_previous = engine::setLogSink([this](const std::string& line) {
        // Lines of other levels are dropped, not passed on.
        if (line.rfind("[error]", 0) == 0) m_errors.push_back(messageOf(line));
    });
}

ReaderLog::~ReaderLog() { engine::setLogSink(m_previous); }

std::vector<std::string> ReaderLog::take() {
    std::vector<std::string> out;
    out.swap(m_errors);
    return out;
}

bool reportReaderErrors(ReaderLog& log, Violations& out, int game, int gate) {
    std::vector<std::string> errors = log.take();
    for (const std::string& e : errors) out.add(game, gate, "reader: " + e);
    return !errors.empty();
}

}  // namespace levelcheck
