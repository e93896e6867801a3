/*
 * Creates a uniquely named folder with mkdtemp and deletes its whole tree on destruction, ignoring
 * removal errors.
 */
#include "tests/kit/TempDir.h"

#include <stdlib.h>

#include <cstdlib>
#include <filesystem>
#include <system_error>
#include <vector>

namespace mgtest {

std::string TempDir::make() {
    const char* base = std::getenv("TMPDIR");
    const std::string pattern = std::string(base && *base ? base : "/tmp") + "/mgtest-XXXXXX";
    // mkdtemp overwrites the X's in place, so it needs a writable, null-terminated copy.
    std::vector<char> buf(pattern.begin(), pattern.end());
    buf.push_back('\0');
    return mkdtemp(buf.data()) ? std::string(buf.data()) : std::string();
}

TempDir::TempDir() : m_path(make()) {}

TempDir::~TempDir() {
    if (m_path.empty()) {
        return;
    }
    std::error_code ec;
    std::filesystem::remove_all(m_path, ec);
}

}  // namespace mgtest
