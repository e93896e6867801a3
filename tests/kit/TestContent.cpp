/*
 * Builds a temporary content folder of symlinks to the shipped entries plus an empty, real base/,
 * then points MG_RESOURCES at it. The variable changes only after every step has succeeded; the
 * destructor restores it either way.
 */
#include "tests/kit/TestContent.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <system_error>

#include "platform/desktop/ContentFolder.h"

namespace mgtest {

namespace fs = std::filesystem;

TestContent::TestContent() {
    const char* current = std::getenv("MG_RESOURCES");
    // Remembers unset apart from empty, so the destructor can restore either exactly.
    m_hadValue = current != nullptr;
    m_saved = current ? current : "";
    if (m_dir.path().empty()) {
        m_why = "no temporary folder";
        return;
    }
    // Made absolute because a relative symlink target would resolve against the temporary folder.
    const fs::path shipped = fs::absolute(player::builtinResourceDir());
    std::error_code ec;
    for (const fs::directory_entry& entry : fs::directory_iterator(shipped, ec)) {
        // Linking base would send write() into the shipped content.
        if (entry.path().filename() == "base") {
            continue;
        }
        fs::create_symlink(entry.path(), fs::path(m_dir.path()) / entry.path().filename(), ec);
        if (ec) {
            break;
        }
    }
    if (!ec) {
        fs::create_directory(fs::path(m_dir.path()) / "base", ec);
    }
    if (ec) {
        m_why = "content folder from " + shipped.string() + ": " + ec.message();
        return;
    }
    setenv("MG_RESOURCES", m_dir.path().c_str(), 1);
}

TestContent::~TestContent() {
    if (m_hadValue) {
        setenv("MG_RESOURCES", m_saved.c_str(), 1);
    } else {
        unsetenv("MG_RESOURCES");
    }
}

bool TestContent::write(const std::string& relative, const std::string& text) {
    if (m_dir.path().empty()) {
        return false;
    }
    const fs::path file = fs::path(m_dir.path()) / relative;
    std::error_code ec;
    // An error here is not checked; the stream then fails to open and the result is false.
    fs::create_directories(file.parent_path(), ec);
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << text;
    return static_cast<bool>(out.flush());
}

}  // namespace mgtest
