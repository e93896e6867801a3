#pragma once
// The engine's debug log: one line per call, to stderr unless a sink is set.
// Tests and hosts set a sink to capture lines; the sink is a plain function object owned here.

#include <functional>
#include <string>

namespace engine {

using LogSink = std::function<void(const std::string& line)>;

/// Writes one formatted line (no trailing newline needed).
void log(const char* fmt, ...) __attribute__((format(printf, 1, 2)));
/// Replaces the sink; an empty function restores stderr. Returns the previous sink.
LogSink setLogSink(LogSink sink);

}  // namespace engine
