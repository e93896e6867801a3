/*
 * Keeps typed settings in a sorted map and mirrors that map to a text file. setStorageFile()
 * replaces the map with what parse() reads, the getters look only at the map, and a set or a
 * delete that removed something changes the map and then calls flush(), which writes the text from
 * serialise(). A map value carries its type in front, such as "i:42", and becomes the line "i key
 * 42" in the file. Choose the storage file before setting values, because choosing it discards
 * what the map held.
 */
#include "engine/io/UserDefault.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "engine/base/Log.h"

namespace engine {

namespace {
// Keys are written escaped so that any text (spaces, line breaks) survives a round trip.
std::string escapeKey(const std::string& key) {
    // A space separates the fields of a line and a line break ends it, so neither may stand raw in
    // a key: "a b" becomes "a\sb". Doubling the backslash lets unescapeKey() tell a real one from
    // an escape.
    std::string out;
    for (char c : key) {
        switch (c) {
        case '\\':
            out += "\\\\";
            break;
        case ' ':
            out += "\\s";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\t':
            out += "\\t";
            break;
        default:
            out += c;
        }
    }
    return out;
}

// Reverses escapeKey(). A lone backslash at the end or an unknown escape gives false and leaves
// `out` half filled, so use it only on true.
bool unescapeKey(const std::string& text, std::string& out) {
    out.clear();
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\\') {
            out += text[i];
            continue;
        }
        if (++i >= text.size()) return false;
        switch (text[i]) {
        case '\\':
            out += '\\';
            break;
        case 's':
            out += ' ';
            break;
        case 'n':
            out += '\n';
            break;
        case 'r':
            out += '\r';
            break;
        case 't':
            out += '\t';
            break;
        default:
            return false;
        }
    }
    return true;
}

// The whole text must be one decimal number: "12" passes, "12x" fails because `end` stops at the
// x. errno is cleared first since strtol() reports overflow through it.
bool parseInt(const std::string& text, long& out) {
    if (text.empty()) return false;
    char* end = nullptr;
    errno = 0;
    out = std::strtol(text.c_str(), &end, 10);
    // Where long has 64 bits, strtol() accepts 3000000000, so the 32-bit range needs its own test.
    return errno == 0 && end && *end == '\0' && out >= INT32_MIN && out <= INT32_MAX;
}

// For "/a/b/c.txt" this makes "/a" and then "/a/b"; the last part is the file and is left alone.
// Searching from index 1 skips a leading slash.
bool makeParentFolders(const std::string& path) {
    for (size_t pos = path.find('/', 1); pos != std::string::npos; pos = path.find('/', pos + 1)) {
        std::string folder = path.substr(0, pos);
        if (::mkdir(folder.c_str(), 0755) != 0 && errno != EEXIST) return false;
    }
    return true;
}

// write() may take fewer bytes than asked or be interrupted by a signal, so the loop goes on from
// `done` until everything is out.
bool writeAll(int fd, const std::string& text) {
    size_t done = 0;
    while (done < text.size()) {
        ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += static_cast<size_t>(n);
    }
    return true;
}
}  // namespace

UserDefault* UserDefault::getInstance() {
    static UserDefault* instance = new UserDefault();
    return instance;
}

std::string UserDefault::serialise(const std::map<std::string, std::string>& values) {
    std::string out = "# stored settings: type key value\n";
    for (const auto& entry : values) {
        const std::string& v = entry.second;
        // Leaves out entries without a type letter, a colon and at least one more character.
        if (v.size() < 3 || v[1] != ':') continue;
        out += v[0];
        out += ' ';
        out += escapeKey(entry.first);
        out += ' ';
        out += v.substr(2);
        out += '\n';
    }
    return out;
}

// Adds to `values` without clearing it; a key that occurs twice keeps its last value.
bool UserDefault::parse(const std::string& text, std::map<std::string, std::string>& values) {
    bool clean = true;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        std::string line = text.substr(start, end - start);
        start = end + 1;
        if (line.empty() || line[0] == '#') continue;
        size_t s1 = line.find(' ');
        size_t s2 = s1 == std::string::npos ? s1 : line.find(' ', s1 + 1);
        // The type is a single letter, so the first space must be at index 1. In "i a\sb 7" the
        // spaces are at 1 and 6 and the key is the four characters between.
        if (s1 != 1 || s2 == std::string::npos) {
            clean = false;
            continue;
        }
        char type = line[0];
        std::string key;
        std::string value = line.substr(s2 + 1);
        long number = 0;
        if (!unescapeKey(line.substr(s1 + 1, s2 - s1 - 1), key) || key.empty() || !parseInt(value, number) ||
            (type != 'b' && type != 'i') || (type == 'b' && number != 0 && number != 1)) {
            clean = false;
            continue;
        }
        // Rebuilding the text from the number normalises it: "+07" is stored as "i:7".
        values[key] = std::string(1, type) + ":" + std::to_string(number);
    }
    return clean;
}

void UserDefault::setStorageFile(const std::string& path) {
    m_path = path;
    m_values.clear();
    if (path.empty()) return;
    FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) {
        // A file that does not exist yet is the normal first run and is not logged.
        if (errno != ENOENT) log("SETTINGS: cannot read '%s': %s; starting empty", path.c_str(), std::strerror(errno));
        return;
    }
    std::string text;
    char buffer[4096];
    size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, file)) > 0) text.append(buffer, n);
    bool failed = std::ferror(file) != 0;
    std::fclose(file);
    if (failed) {
        log("SETTINGS: error reading '%s'; starting empty", path.c_str());
        return;
    }
    if (!parse(text, m_values)) log("SETTINGS: '%s' has malformed lines; they were skipped", path.c_str());
}

bool UserDefault::getBoolForKey(const std::string& key, bool defaultValue) const {
    auto it = m_values.find(key);
    if (it == m_values.end()) return defaultValue;
    // Skips the two-character type prefix. The type is not checked, so a stored integer other than
    // 0 reads as true.
    return std::atoi(it->second.c_str() + 2) != 0;
}

int UserDefault::getIntegerForKey(const std::string& key, int defaultValue) const {
    auto it = m_values.find(key);
    if (it == m_values.end()) return defaultValue;
    return std::atoi(it->second.c_str() + 2);
}

void UserDefault::setBoolForKey(const std::string& key, bool value) { set(key, value ? "b:1" : "b:0"); }

void UserDefault::setIntegerForKey(const std::string& key, int value) { set(key, "i:" + std::to_string(value)); }

bool UserDefault::hasKey(const std::string& key) const { return m_values.count(key) != 0; }

void UserDefault::deleteValueForKey(const std::string& key) {
    if (m_values.erase(key)) flush();
}

void UserDefault::set(const std::string& key, const std::string& value) {
    if (key.empty()) {
        log("SETTINGS: refused a value with an empty key");
        return;
    }
    // The map keeps the new value even when flush() fails.
    m_values[key] = value;
    flush();
}

bool UserDefault::flush() {
    if (m_path.empty()) return true;
    if (!makeParentFolders(m_path)) {
        log("SETTINGS: cannot create the folder of '%s': %s", m_path.c_str(), std::strerror(errno));
        return false;
    }
    // Write a sibling file, then rename it over the old one: a crash leaves old or new content.
    std::string temp = m_path + ".tmp." + std::to_string(::getpid());
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) {
        log("SETTINGS: cannot write '%s': %s", temp.c_str(), std::strerror(errno));
        return false;
    }
    // The data must reach the disk before the rename, or a crash could leave the new name on
    // incomplete content.
    bool ok = writeAll(fd, serialise(m_values)) && ::fsync(fd) == 0;
    // Saved now because close() may overwrite the errno of a failed write or fsync.
    int savedErrno = errno;
    ok = (::close(fd) == 0) && ok;
    if (!ok || ::rename(temp.c_str(), m_path.c_str()) != 0) {
        if (ok) savedErrno = errno;
        ::unlink(temp.c_str());
        log("SETTINGS: cannot save '%s': %s", m_path.c_str(), std::strerror(savedErrno));
        return false;
    }
    return true;
}

}  // namespace engine
