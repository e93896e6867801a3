/*
 * Text is measured in a stack buffer first and goes to the heap path only when it does not fit;
 * format() just wraps its arguments for formatv().
 */
#include "engine/base/StringUtils.h"

#include <cstdio>

namespace engine {
namespace StringUtils {

std::string formatv(const char* fmt, va_list args) {
    if (!fmt) return std::string();
    va_list copy;
    // The first vsnprintf uses up its list, so it gets a copy and args stays fresh for line two's
    // pass: 255 characters fit the buffer, 256 need that pass.
    va_copy(copy, args);
    char buffer[256];
    int needed = std::vsnprintf(buffer, sizeof buffer, fmt, copy);
    va_end(copy);
    if (needed < 0) return std::string();
    if (static_cast<size_t>(needed) < sizeof buffer) return std::string(buffer, static_cast<size_t>(needed));
    std::string out(static_cast<size_t>(needed) + 1, '\0');
    std::vsnprintf(&out[0], out.size(), fmt, args);
    out.resize(static_cast<size_t>(needed));
    return out;
}

std::string format(const char* fmt, ...) {
    va_list args;
    va_start(args, fmt);
    std::string out = formatv(fmt, args);
    va_end(args);
    return out;
}

}  // namespace StringUtils
}  // namespace engine
