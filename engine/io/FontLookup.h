#pragma once
// Family name -> font file through fontconfig, always a font with CJK glyphs (when the named
// family has none, the best font for lang zh-cn). Families ending in "-Oblique" or "-Italic"
// resolve to the plain family with the slant flag. Results are cached.
// Ownership: a process-wide singleton, reachable until exit.

#include <string>
#include <unordered_map>

namespace engine {

struct FontFace {
    std::string path;  // font file
    int index = 0;     // face within a collection (.ttc)
    bool italic = false;
};

class FontLookup {
public:
    static FontLookup* getInstance();

    /// False and a log line ("FONT: ...") when fontconfig fails or finds no CJK font.
    bool find(const std::string& family, FontFace& out);
    /// Makes `family` resolve to a given file (tests, hosts with bundled fonts).
    void setOverride(const std::string& family, const FontFace& face);
    void clearCache();

private:
    FontLookup() = default;
    bool query(const std::string& family, FontFace& out) const;

    std::unordered_map<std::string, FontFace> m_cache;
    std::unordered_map<std::string, FontFace> m_overrides;
};

}  // namespace engine
