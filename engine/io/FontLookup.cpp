/*
 * Resolves a font family in a fixed order: a remembered answer, then a forced face, then the
 * bundled font or else the fallback file. Failed lookups are not remembered, so the next call
 * searches again.
 */
#include "engine/io/FontLookup.h"

#include "engine/base/Log.h"
#include "engine/io/FileUtils.h"

namespace engine {

namespace {
// The strict size test keeps the subtraction from wrapping and rejects a bare suffix:
// "Arial-Italic" matches "-Italic", "-Italic" itself does not.
bool endsWith(const std::string& s, const std::string& suffix) {
    return s.size() > suffix.size() && s.compare(s.size() - suffix.size(), suffix.size(), suffix) == 0;
}
}  // namespace

FontLookup* FontLookup::getInstance() {
    static FontLookup* instance = new FontLookup();
    return instance;
}

void FontLookup::setOverride(const std::string& family, const FontFace& face) {
    m_overrides[family] = face;
    // find() asks the cache before the overrides, so an older answer left here would hide the new
    // face.
    m_cache.erase(family);
}

void FontLookup::setFallbackFile(const std::string& path) {
    m_fallbackFile = path;
    // Entries do not record whether they came from the fallback, so all of them go.
    m_cache.clear();
}

void FontLookup::clearCache() { m_cache.clear(); }

bool FontLookup::find(const std::string& family, FontFace& out) {
    auto cached = m_cache.find(family);
    if (cached != m_cache.end()) {
        out = cached->second;
        return true;
    }
    auto forced = m_overrides.find(family);
    if (forced != m_overrides.end()) {
        out = forced->second;
        m_cache[family] = out;
        return true;
    }
    FontFace face;
    face.path = FileUtils::getInstance()->fullPathForFilename(kBundledFont);
    if (face.path.empty()) face.path = m_fallbackFile;
    if (face.path.empty()) {
        log("FONT: no content folder holds '%s' (asked for '%s')", kBundledFont, family.c_str());
        return false;
    }
    face.italic = endsWith(family, "-Oblique") || endsWith(family, "-Italic");
    m_cache[family] = face;
    out = face;
    return true;
}

}  // namespace engine
