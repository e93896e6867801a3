#pragma once
// Small stored settings (booleans and integers by key).
//
// Every set writes the whole store to a temporary file next to the storage file and renames it
// over the old one, so a crash during a write leaves the old or the new content. Without a
// storage file the values live in memory only. An unreadable or malformed file is treated as
// empty (with a log line).
//
// Ownership: a process-wide singleton, reachable until exit.

#include <map>
#include <string>

namespace engine {

class UserDefault {
public:
    static UserDefault* getInstance();

    /// Loads `path` (creating its folder when it is first written). "" switches to memory only.
    void setStorageFile(const std::string& path);
    const std::string& getStorageFile() const { return m_path; }

    bool getBoolForKey(const std::string& key, bool defaultValue = false) const;
    void setBoolForKey(const std::string& key, bool value);
    int getIntegerForKey(const std::string& key, int defaultValue = 0) const;
    void setIntegerForKey(const std::string& key, int value);
    bool hasKey(const std::string& key) const;
    void deleteValueForKey(const std::string& key);
    /// Writes the store now (sets already do). False and a log line when it cannot be written.
    bool flush();

    /// The file's text for the given store (for tests and the parser's own check).
    static std::string serialise(const std::map<std::string, std::string>& values);
    /// Parses file text; false when a line is malformed (the good lines are still read).
    static bool parse(const std::string& text, std::map<std::string, std::string>& values);

private:
    UserDefault() = default;
    void set(const std::string& key, const std::string& value);

    std::string m_path;
    std::map<std::string, std::string> m_values;  // "b:1"/"b:0" or "i:<n>"
};

}  // namespace engine
