#pragma once
// Family name -> font file. The game ships one font with its content: a subset of WenQuanYi
// Micro Hei (fonts/wqy-microhei-subset.ttf, made by tools/fonts) holding every character the
// game can show, and every family the games name ("Thonburi", "Arial", "Helvetica", ...) maps to
// it. Families ending in "-Oblique" or "-Italic" resolve to it with the slant flag. The file is
// found through the content folders (FileUtils' search paths), else at the fallback file.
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
    /// The shipped font, relative to a content folder.
    static constexpr const char* kBundledFont = "fonts/wqy-microhei-subset.ttf";

    static FontLookup* getInstance();

    /// False and a log line ("FONT: ...") when the shipped font is in no content folder and no
    /// fallback file is set.
    bool find(const std::string& family, FontFace& out);
    /// Makes `family` resolve to a given file (tests, hosts with fonts of their own).
    void setOverride(const std::string& family, const FontFace& face);
    /// The font file used when no content folder holds the shipped font ("" for none).
    void setFallbackFile(const std::string& path);
    void clearCache();

private:
    FontLookup() = default;

    std::unordered_map<std::string, FontFace> m_cache;
    std::unordered_map<std::string, FontFace> m_overrides;
    std::string m_fallbackFile;
};

}  // namespace engine
