#pragma once
// Finds and reads the app's files through an ordered list of search paths.
// Ownership: a process-wide singleton, reachable until exit.

#include <string>
#include <vector>

namespace engine {

class FileUtils {
public:
    static FileUtils* getInstance();

    /// Folders tried in order for relative names. With none, names are taken relative to the
    /// working directory.
    void setSearchPaths(const std::vector<std::string>& paths);
    /// Appends `path` (or puts it first when `front`). A path already in the list is moved.
    void addSearchPath(const std::string& path, bool front = false);
    const std::vector<std::string>& getSearchPaths() const { return m_searchPaths; }

    /// The first existing regular file for `name`: absolute names as they are, relative names
    /// under each search path in order. "" when none exists.
    std::string fullPathForFilename(const std::string& name) const;
    bool isFileExist(const std::string& name) const;
    /// The whole file as text; "" and a log line when it is missing or unreadable.
    std::string getStringFromFile(const std::string& name) const;
    /// The whole file as bytes; empty and a log line when it is missing or unreadable.
    std::vector<unsigned char> getDataFromFile(const std::string& name) const;

    void setWritablePath(const std::string& path);
    /// Folder for files the app writes (ends with '/' when set).
    const std::string& getWritablePath() const { return m_writablePath; }

private:
    FileUtils() = default;
    bool readFile(const std::string& name, std::string& out) const;

    std::vector<std::string> m_searchPaths;
    std::string m_writablePath;
};

}  // namespace engine
