#pragma once
#include <map>
#include <string>

#include "tools/checklevels/Violations.h"

namespace levelcheck {

// The content folder being checked (a Resources/ tree): level files under base/, images beside.
// Texts are read once and kept for the checker's lifetime.
class ContentFiles {
public:
    explicit ContentFiles(std::string root);

    const std::string& root() const { return m_root; }

    // Text of base/<name>, or null when it cannot be read. A missing file or malformed JSON is
    // reported once, as a violation of `game` for all gates; a malformed text is still returned,
    // so the readers get to refuse it themselves.
    const char* levelFile(int game, const std::string& name, Violations& out);

    bool exists(const std::string& relative) const;
    // Pixel size of a PNG image (its size in design points); false when it is not there.
    bool imageSize(const std::string& relative, int* width, int* height) const;
    // Whether the art of a game folder is in place (the folder holds some PNG), so that image
    // names and layouts can be checked against it.
    bool hasImages(const std::string& folder) const;

private:
    std::string m_root;
    std::map<std::string, std::string> m_texts;
    std::map<std::string, bool> m_readable;
};

}  // namespace levelcheck
