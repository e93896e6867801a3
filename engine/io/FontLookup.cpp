/*
 * Resolves a family name from the cache, then the overrides, then a fontconfig query that accepts
 * a font only when it contains the probe character. The query asks for the family itself first and
 * for a zh-cn font second. Successes are cached under the name as requested, slant suffix
 * included. Failures are not cached, so a failing name is queried and logged again each time.
 */
#include "engine/io/FontLookup.h"

#include <fontconfig/fontconfig.h>

#include <cstdlib>

#include "engine/base/Log.h"

namespace engine {

namespace {
// This one character decides whether a font counts as having CJK glyphs; the rest of the range is
// not checked.
constexpr FcChar32 kCjkProbe = 0x4E2D;  // 中

bool endsWith(const std::string& s, const std::string& suffix) {
    // The name must be longer than the suffix, so stripping one does not leave an empty family.
    return s.size() > suffix.size() && s.compare(s.size() - suffix.size(), suffix.size(), suffix) == 0;
}

// Best match for `pattern` (consumed); true and the face when it has CJK glyphs.
bool matchCjk(FcPattern* pattern, FontFace& out) {
    // FcFontMatch expects a pattern that has been through both substitutions, the configured rules
    // first and the defaults second.
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    // Fontconfig returns the nearest font even when the family is not installed, so a match proves
    // nothing until its character set is checked.
    FcPattern* match = FcFontMatch(nullptr, pattern, &result);
    FcPatternDestroy(pattern);
    if (!match) return false;
    bool ok = false;
    FcCharSet* charset = nullptr;
    FcChar8* file = nullptr;
    if (FcPatternGetCharSet(match, FC_CHARSET, 0, &charset) == FcResultMatch && charset &&
        FcCharSetHasChar(charset, kCjkProbe) && FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch && file) {
        int index = 0;
        if (FcPatternGetInteger(match, FC_INDEX, 0, &index) != FcResultMatch) index = 0;
        // The string belongs to the match pattern and must be copied before that pattern is
        // destroyed.
        out.path = reinterpret_cast<const char*>(file);
        out.index = index;
        ok = true;
    }
    FcPatternDestroy(match);
    return ok;
}
}  // namespace

FontLookup* FontLookup::getInstance() {
    static FontLookup* instance = new FontLookup();
    return instance;
}

void FontLookup::setOverride(const std::string& family, const FontFace& face) {
    m_overrides[family] = face;
    // The cache is consulted before the overrides, so an old answer left there would hide the new
    // face.
    m_cache.erase(family);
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
    if (!query(family, face)) return false;
    m_cache[family] = face;
    out = face;
    return true;
}

bool FontLookup::query(const std::string& family, FontFace& out) const {
    std::string plain = family;
    bool italic = false;
    // "Sans-Italic" becomes "Sans" with the slant flag. The suffixes are tried in this order, so
    // "X-Italic-Oblique" loses both, while "X-Oblique-Italic" loses only the last.
    for (const char* suffix : {"-Oblique", "-Italic"}) {
        if (endsWith(plain, suffix)) {
            plain.resize(plain.size() - std::string(suffix).size());
            italic = true;
        }
    }
    static bool started = false;
    if (!started) {
        if (!FcInit()) {
            log("FONT: fontconfig cannot start");
            return false;
        }
        // Fontconfig keeps its parsed configuration until FcFini; free it at exit.
        std::atexit(FcFini);
        // Set only after a successful start, so a failed one is tried again on the next query and
        // the exit handler is registered once.
        started = true;
    }
    FcPattern* byName = FcPatternCreate();
    if (!byName) {
        log("FONT: fontconfig is out of memory");
        return false;
    }
    // An empty name adds no family, which leaves the choice to fontconfig's defaults.
    if (!plain.empty()) FcPatternAddString(byName, FC_FAMILY, reinterpret_cast<const FcChar8*>(plain.c_str()));
    if (matchCjk(byName, out)) {
        // matchCjk() fills only the path and index; the slant comes from the requested name, not
        // from the font found.
        out.italic = italic;
        return true;
    }
    // The family has no Chinese glyphs (or is not installed): take the best Chinese font.
    FcPattern* byLang = FcPatternCreate();
    FcCharSet* probe = FcCharSetCreate();
    if (!byLang || !probe) {
        if (byLang) FcPatternDestroy(byLang);
        if (probe) FcCharSetDestroy(probe);
        log("FONT: fontconfig is out of memory");
        return false;
    }
    FcPatternAddString(byLang, FC_LANG, reinterpret_cast<const FcChar8*>("zh-cn"));
    FcCharSetAddChar(probe, kCjkProbe);
    FcPatternAddCharSet(byLang, FC_CHARSET, probe);
    // The pattern holds its own reference to the set, so ours can go now.
    FcCharSetDestroy(probe);
    if (matchCjk(byLang, out)) {
        out.italic = italic;
        return true;
    }
    log("FONT: no font with Chinese glyphs for '%s'", family.c_str());
    return false;
}

}  // namespace engine
