/*
 * Creates reference-counted strings, handing their first reference to the autorelease pool, and
 * parses their text as numbers.
 */
#include "engine/base/String.h"

#include <cstdarg>
#include <cstdlib>

#include "engine/base/StringUtils.h"

namespace engine {

String* String::create(const std::string& text) {
    String* s = new String(text);
    s->autorelease();
    return s;
}

String* String::createWithFormat(const char* fmt, ...) {
    va_list args;
    va_start(args, fmt);
    std::string text = StringUtils::formatv(fmt, args);
    va_end(args);
    return create(text);
}

// Parsing stops at the first character that does not fit: 12px gives 12, and text without a
// leading number gives 0.
int String::intValue() const { return std::atoi(m_text.c_str()); }

float String::floatValue() const { return static_cast<float>(std::strtod(m_text.c_str(), nullptr)); }

}  // namespace engine
