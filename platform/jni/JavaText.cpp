/*
 * Converts text between Java strings and the engine's byte strings. Incoming text is copied as the
 * JVM encodes it, without conversion. Outgoing text is decoded byte by byte into UTF-16, so
 * malformed input yields replacement characters rather than a failure.
 */
#include "JavaText.h"

#include <cstdint>

namespace mgjni {

std::string copyJavaString(JNIEnv* env, jstring text) {
    if (!text) return std::string();
    const char* chars = env->GetStringUTFChars(text, nullptr);
    if (!chars) return std::string();  // out of memory: the JVM has an exception pending
    const jsize length = env->GetStringUTFLength(text);
    std::string copy(chars, static_cast<size_t>(length));
    env->ReleaseStringUTFChars(text, chars);
    return copy;
}

jstring newJavaString(JNIEnv* env, const std::string& utf8) {
    std::u16string out;
    // Enough for any input: one to three bytes give one unit, four bytes at most two.
    out.reserve(utf8.size());
    const auto* p = reinterpret_cast<const unsigned char*>(utf8.data());
    const size_t n = utf8.size();
    for (size_t i = 0; i < n;) {
        const unsigned char c = p[i];
        // Stands when no branch below matches: a stray or cut-off byte becomes one U+FFFD and
        // decoding resumes at the very next byte.
        uint32_t cp = 0xFFFD;
        size_t len = 1;
        if (c < 0x80) {
            cp = c;
        } else if ((c & 0xE0) == 0xC0 && i + 1 < n && (p[i + 1] & 0xC0) == 0x80) {
            cp = ((c & 0x1Fu) << 6) | (p[i + 1] & 0x3Fu);
            len = 2;
            // Overlong form: C0 80 decodes to 0, so both bytes together become one U+FFFD.
            if (cp < 0x80) cp = 0xFFFD;
        } else if ((c & 0xF0) == 0xE0 && i + 2 < n && (p[i + 1] & 0xC0) == 0x80 && (p[i + 2] & 0xC0) == 0x80) {
            cp = ((c & 0x0Fu) << 12) | ((p[i + 1] & 0x3Fu) << 6) | (p[i + 2] & 0x3Fu);
            len = 3;
            if (cp < 0x800 || (cp >= 0xD800 && cp <= 0xDFFF)) cp = 0xFFFD;
        } else if ((c & 0xF8) == 0xF0 && i + 3 < n && (p[i + 1] & 0xC0) == 0x80 && (p[i + 2] & 0xC0) == 0x80 &&
                   (p[i + 3] & 0xC0) == 0x80) {
            cp = ((c & 0x07u) << 18) | ((p[i + 1] & 0x3Fu) << 12) | ((p[i + 2] & 0x3Fu) << 6) | (p[i + 3] & 0x3Fu);
            len = 4;
            if (cp < 0x10000 || cp > 0x10FFFF) cp = 0xFFFD;
        }
        i += len;
        if (cp >= 0x10000) {
            // U+1F600 leaves 0xF600: the top ten bits (0x3D) give D83D, the low ten (0x200) give
            // DE00.
            cp -= 0x10000;
            out.push_back(static_cast<char16_t>(0xD800 + (cp >> 10)));
            out.push_back(static_cast<char16_t>(0xDC00 + (cp & 0x3FF)));
        } else {
            out.push_back(static_cast<char16_t>(cp));
        }
    }
    if (out.size() > static_cast<size_t>(INT32_MAX)) return nullptr;  // beyond what a jsize counts
    return env->NewString(reinterpret_cast<const jchar*>(out.data()), static_cast<jsize>(out.size()));
}

}  // namespace mgjni
