#pragma once
// A reference-counted string for APIs that hand text out for the rest of the frame.
// Ownership: create() returns an autoreleased object; retain it to keep it past the frame.

#include <string>

#include "engine/base/Ref.h"

namespace engine {

class String : public Ref {
public:
    static String* create(const std::string& text);
    static String* createWithFormat(const char* fmt, ...) __attribute__((format(printf, 1, 2)));

    const char* getCString() const { return m_text.c_str(); }
    const std::string& getString() const { return m_text; }
    int intValue() const;
    float floatValue() const;

private:
    explicit String(std::string text) : m_text(std::move(text)) {}
    std::string m_text;
};

}  // namespace engine
