#pragma once
// printf-style formatting into a std::string of any length.

#include <cstdarg>
#include <string>

namespace engine {
namespace StringUtils {

/// Formats like printf; the result may be of any length.
std::string format(const char* fmt, ...) __attribute__((format(printf, 1, 2)));
std::string formatv(const char* fmt, va_list args);

}  // namespace StringUtils
}  // namespace engine
