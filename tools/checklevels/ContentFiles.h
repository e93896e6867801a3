#pragma once
#include <map>
#include <string>
#include <vector>

#include "tools/checklevels/Violations.h"

namespace levelcheck {

// The content being checked (Resources/ trees): level files under base/, images beside. Like the
// player, several folders are laid over each other: a file is taken from the first folder that
// has it. Texts are read once and kept for the checker's lifetime.
class ContentFiles {
public:
    explicit ContentFiles(std::string root);
    // `roots` in search order (e.g. a folder of changed files, then the built-in one).
    explicit ContentFiles(std::vector<std::string> roots);

    // The first folder searched.
    const std::string& root() const { return m_roots.front(); }
    const std::vector<std::string>& roots() const { return m_roots; }

    // Text of base/<name>, or null when it cannot be read or is not valid JSON. Either fault is
    // reported once, as a violation of `game` for all gates (the readers would only repeat it for
    // every gate).
    const char* levelFile(int game, const std::string& name, Violations& out);

    bool exists(const std::string& relative) const;
    // Pixel size of a PNG image (its size in design points); false when it is not there.
    bool imageSize(const std::string& relative, int* width, int* height) const;
    // Whether the art of a game folder is in place (the folder holds some PNG), so that image
    // names and layouts can be checked against it.
    bool hasImages(const std::string& folder) const;

private:
    // Where `relative` is found: the first folder holding it, else the first folder.
    std::string pathOf(const std::string& relative) const;

    std::vector<std::string> m_roots;
    std::map<std::string, std::string> m_texts;
    std::map<std::string, bool> m_readable;
};

}  // namespace levelcheck
