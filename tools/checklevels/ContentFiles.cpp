/*
 * Finds content files across an ordered list of root folders and reads level texts and PNG sizes
 * from them. Each lookup of a single file goes through pathOf, so a file in an earlier root hides
 * its namesake in later ones. Level texts are parsed once to prove they are JSON, then served from
 * a cache keyed by name, failures included.
 */
#include "tools/checklevels/ContentFiles.h"

#include <rapidjson/document.h>
#include <rapidjson/error/en.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace levelcheck {

namespace fs = std::filesystem;

ContentFiles::ContentFiles(std::string root) : m_roots{std::move(root)} {}

ContentFiles::ContentFiles(std::vector<std::string> roots) : m_roots(std::move(roots)) {
    // pathOf and root() call front(), which needs at least one element.
    if (m_roots.empty()) m_roots.push_back(".");
}

std::string ContentFiles::pathOf(const std::string& relative) const {
    std::error_code ec;
    for (const std::string& root : m_roots) {
        const fs::path path = fs::path(root) / relative;
        if (fs::exists(path, ec)) return path.string();
    }
    // Nothing exists here, so the caller's open or file test fails and reports the absence in its
    // own way.
    return (fs::path(m_roots.front()) / relative).string();
}

const char* ContentFiles::levelFile(int game, const std::string& name, Violations& out) {
    auto known = m_readable.find(name);
    // A known failure returns null without a second violation. Returned pointers stay valid
    // because map nodes don't move and a stored text is never rewritten.
    if (known != m_readable.end()) return known->second ? m_texts[name].c_str() : nullptr;

    std::ifstream in(pathOf("base/" + name), std::ios::binary);
    if (!in) {
        m_readable[name] = false;
        out.add(game, 0, "base/" + name + " is missing or unreadable");
        return nullptr;
    }
    std::ostringstream text;
    text << in.rdbuf();
    m_texts[name] = text.str();
    m_readable[name] = true;

    rapidjson::Document doc;
    doc.Parse(m_texts[name].c_str());
    if (doc.HasParseError()) {
        m_readable[name] = false;
        out.add(game, 0,
                "base/" + name + " is not valid JSON: " + rapidjson::GetParseError_En(doc.GetParseError()) +
                    " (at byte " + std::to_string(doc.GetErrorOffset()) + ")");
        return nullptr;
    }
    return m_texts[name].c_str();
}

bool ContentFiles::exists(const std::string& relative) const {
    std::error_code ec;
    return fs::is_regular_file(pathOf(relative), ec);
}

bool ContentFiles::imageSize(const std::string& relative, int* width, int* height) const {
    std::ifstream in(pathOf(relative), std::ios::binary);
    unsigned char head[24];
    if (!in.read(reinterpret_cast<char*>(head), sizeof head)) return false;
    static const unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    for (int i = 0; i < 8; ++i)
        if (head[i] != kSignature[i]) return false;
    // PNG stores sizes big-endian: bytes 00 00 02 EE give 2 * 256 + 238 = 750. A set top bit turns
    // negative and fails the final check.
    auto be32 = [&](int at) {
        return int(uint32_t(head[at]) << 24 | uint32_t(head[at + 1]) << 16 | uint32_t(head[at + 2]) << 8 |
                   uint32_t(head[at + 3]));
    };
    *width = be32(16);
    *height = be32(20);
    return *width > 0 && *height > 0;
}

bool ContentFiles::hasImages(const std::string& folder) const {
    // Searches every root instead of using pathOf, since an overlay's copy of the folder may hold
    // no PNG while a later root's does.
    for (const std::string& root : m_roots) {
        std::error_code ec;
        fs::directory_iterator it(fs::path(root) / folder, ec);
        if (ec) continue;
        for (const fs::directory_entry& e : it)
            if (e.path().extension() == ".png") return true;
    }
    return false;
}

}  // namespace levelcheck
