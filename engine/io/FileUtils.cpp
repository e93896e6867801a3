/*
 * Resolves a name to an existing regular file and reads it whole. Existence checks and reads both
 * go through fullPathForFilename(), which asks the disk on each call, so changed search paths or
 * files take effect at once. The two public readers share readFile() and return an empty value on
 * failure, so their result alone does not tell a missing file from an empty one.
 */
#include "engine/io/FileUtils.h"

#include <sys/stat.h>

#include <algorithm>
#include <cstdio>

#include "engine/base/Log.h"

namespace engine {

namespace {
bool isRegularFile(const std::string& path) {
    struct stat st;
    // stat follows symbolic links, so a link to a regular file counts, while folders do not.
    return !path.empty() && ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

std::string joinPath(const std::string& folder, const std::string& name) {
    if (folder.empty()) return name;
    if (folder.back() == '/') return folder + name;
    return folder + "/" + name;
}
}  // namespace

FileUtils* FileUtils::getInstance() {
    static FileUtils* instance = new FileUtils();
    return instance;
}

void FileUtils::setSearchPaths(const std::vector<std::string>& paths) { m_searchPaths = paths; }

void FileUtils::addSearchPath(const std::string& path, bool front) {
    // Paths are compared as exact text: "res" and "res/" count as two entries.
    m_searchPaths.erase(std::remove(m_searchPaths.begin(), m_searchPaths.end(), path), m_searchPaths.end());
    if (front) {
        m_searchPaths.insert(m_searchPaths.begin(), path);
    } else {
        m_searchPaths.push_back(path);
    }
}

std::string FileUtils::fullPathForFilename(const std::string& name) const {
    if (name.empty()) return std::string();
    if (name[0] == '/') return isRegularFile(name) ? name : std::string();
    if (m_searchPaths.empty()) return isRegularFile(name) ? name : std::string();
    // The first hit wins, so a file in an earlier folder hides one of the same name in a later
    // folder.
    for (const std::string& folder : m_searchPaths) {
        std::string candidate = joinPath(folder, name);
        if (isRegularFile(candidate)) return candidate;
    }
    return std::string();
}

void FileUtils::setWritablePath(const std::string& path) {
    m_writablePath = path;
    // The slash lets callers append a file name directly. An empty path stays empty, since adding
    // a slash would turn it into the root folder.
    if (!m_writablePath.empty() && m_writablePath.back() != '/') m_writablePath += '/';
}

bool FileUtils::isFileExist(const std::string& name) const { return !fullPathForFilename(name).empty(); }

bool FileUtils::readFile(const std::string& name, std::string& out) const {
    out.clear();
    std::string path = fullPathForFilename(name);
    if (path.empty()) {
        log("FILE: '%s' not found", name.c_str());
        return false;
    }
    FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) {
        log("FILE: cannot open '%s'", path.c_str());
        return false;
    }
    char buffer[65536];
    size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, file)) > 0) out.append(buffer, n);
    // fread returns 0 both at the end of the file and on an error, and ferror tells them apart; it
    // has to be asked before the file is closed.
    bool failed = std::ferror(file) != 0;
    std::fclose(file);
    if (failed) {
        log("FILE: error while reading '%s'", path.c_str());
        // Drops what was read so far, so a failure does not hand back a truncated file.
        out.clear();
        return false;
    }
    return true;
}

std::string FileUtils::getStringFromFile(const std::string& name) const {
    std::string out;
    // The result can be ignored because readFile() leaves the string empty on failure.
    readFile(name, out);
    return out;
}

std::vector<unsigned char> FileUtils::getDataFromFile(const std::string& name) const {
    std::string out;
    if (!readFile(name, out)) return {};
    return std::vector<unsigned char>(out.begin(), out.end());
}

}  // namespace engine
