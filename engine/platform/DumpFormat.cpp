/*
 * Converts between dump text and DumpNode records. parseDump() splits the text into lines,
 * parseLine() turns a line into a depth, a type and a map of strings, and readQuoted() undoes the
 * escapes that formatDumpValue() writes. Numbers stay text until an accessor such as box() or
 * tag() converts them on request. The nodes form a flat list in text order, so the tree shows only
 * in their depths.
 */
#include "engine/platform/DumpFormat.h"

#include <cstdio>
#include <cstdlib>

namespace engine {

// The bytes are compared as unsigned, so UTF-8 bytes from 128 up do not count as control
// characters and need no quotes. An empty value is quoted to stay visible.
static bool needsQuotes(const std::string& value) {
    if (value.empty()) return true;
    for (unsigned char c : value) {
        if (c <= ' ' || c == '"' || c == '\\' || c == 127) return true;
    }
    return false;
}

std::string formatDumpValue(const std::string& value, bool alwaysQuote) {
    if (!alwaysQuote && !needsQuotes(value)) return value;
    std::string out;
    out.reserve(value.size() + 2);
    out += '"';
    for (unsigned char c : value) {
        switch (c) {
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\t':
            out += "\\t";
            break;
        case '"':
            out += "\\\"";
            break;
        case '\\':
            out += "\\\\";
            break;
        default:
            // Other control bytes become two hex digits, so byte 1 is written as \x01. Line breaks
            // never appear raw in a quoted value, which lets parseDump() split on them.
            if (c < ' ' || c == 127) {
                char buf[8];
                std::snprintf(buf, sizeof buf, "\\x%02x", c);
                out += buf;
            } else {
                out += static_cast<char>(c);
            }
        }
    }
    out += '"';
    return out;
}

// Returns -1 for a character that is no hex digit; readQuoted() tests for that before combining
// two digits.
static int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// `pos` moves only on success, while `out` may hold partial text after a failure.
bool readQuoted(const std::string& in, size_t& pos, std::string& out) {
    if (pos >= in.size() || in[pos] != '"') return false;
    out.clear();
    for (size_t i = pos + 1; i < in.size(); ++i) {
        char c = in[i];
        if (c == '"') {
            pos = i + 1;
            return true;
        }
        if (c != '\\' || i + 1 >= in.size()) {
            out += c;
            continue;
        }
        char e = in[++i];
        switch (e) {
        case 'n':
            out += '\n';
            break;
        case 'r':
            out += '\r';
            break;
        case 't':
            out += '\t';
            break;
        case 'x':
            // Both digits must be present: \x41 gives 4 * 16 + 1 = 65, the letter A. Otherwise the
            // x stands for itself and what follows is read as ordinary text.
            if (i + 2 < in.size() && hexDigit(in[i + 1]) >= 0 && hexDigit(in[i + 2]) >= 0) {
                out += static_cast<char>(hexDigit(in[i + 1]) * 16 + hexDigit(in[i + 2]));
                i += 2;
            } else {
                out += 'x';
            }
            break;
        default:
            out += e;  // \" \\ and anything else stand for themselves
        }
    }
    return false;
}

// Returns false for a line that is no node; `node` may then be partly filled, and parseDump()
// drops it.
static bool parseLine(const std::string& line, DumpNode& node) {
    size_t pos = 0;
    while (pos < line.size() && line[pos] == ' ') ++pos;
    // Two spaces make one level, so four leading spaces give depth 2.
    node.depth = static_cast<int>(pos / 2);
    size_t typeEnd = line.find(' ', pos);
    if (typeEnd == std::string::npos) typeEnd = line.size();
    node.type = line.substr(pos, typeEnd - pos);
    if (node.type.empty()) return false;
    pos = typeEnd;
    while (pos < line.size()) {
        while (pos < line.size() && line[pos] == ' ') ++pos;
        if (pos >= line.size()) break;
        size_t eq = line.find('=', pos);
        if (eq == std::string::npos) return false;
        std::string key = line.substr(pos, eq - pos);
        // A space inside the key means a word without its own '=' came before it, as in "Node foo
        // bar=1", and the whole line is rejected.
        if (key.empty() || key.find(' ') != std::string::npos) return false;
        pos = eq + 1;
        std::string value;
        if (pos < line.size() && line[pos] == '"') {
            if (!readQuoted(line, pos, value)) return false;
        } else {
            // An unquoted value runs to the next space and may itself contain '=': "k=a=b" gives
            // "a=b".
            size_t end = line.find(' ', pos);
            if (end == std::string::npos) end = line.size();
            value = line.substr(pos, end - pos);
            pos = end;
        }
        node.values[key] = value;
    }
    return !node.values.empty();  // a bare word ("ok") is no node
}

std::vector<DumpNode> parseDump(const std::string& text) {
    std::vector<DumpNode> nodes;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        std::string line = text.substr(start, end - start);
        // Accepts text with CR LF line ends.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        DumpNode node;
        if (!line.empty() && parseLine(line, node)) nodes.push_back(std::move(node));
        start = end + 1;
    }
    return nodes;
}

std::string DumpNode::get(const std::string& key) const {
    auto it = values.find(key);
    return it == values.end() ? std::string() : it->second;
}

// Needs exactly `count` numbers separated by commas: for two, "10,20" passes while "10" and
// "10,20,30" fail. `out` may be partly written on failure, so callers use it only on true.
static bool parseFloats(const std::string& text, float* out, int count) {
    const char* p = text.c_str();
    for (int i = 0; i < count; ++i) {
        char* end = nullptr;
        out[i] = std::strtof(p, &end);
        if (end == p) return false;
        p = end;
        if (i + 1 < count) {
            if (*p != ',') return false;
            ++p;
        }
    }
    return *p == '\0';
}

// A missing key reads as "", which atoi() turns into 0.
int DumpNode::tag() const { return std::atoi(get("tag").c_str()); }
int DumpNode::z() const { return std::atoi(get("z").c_str()); }

float DumpNode::posX() const {
    float p[2] = {0, 0};
    return parseFloats(get("pos"), p, 2) ? p[0] : 0.0f;
}

float DumpNode::posY() const {
    float p[2] = {0, 0};
    return parseFloats(get("pos"), p, 2) ? p[1] : 0.0f;
}

bool DumpNode::box(float out[4]) const { return parseFloats(get("box"), out, 4); }
bool DumpNode::visible() const { return get("visible") == "1"; }
// Missing keys differ by accessor: opacity falls back to 255 and enabled to true, but visible to
// false.
int DumpNode::opacity() const { return has("opacity") ? std::atoi(get("opacity").c_str()) : 255; }
bool DumpNode::enabled() const { return get("enabled") != "0"; }
float DumpNode::percent() const { return std::strtof(get("percent").c_str(), nullptr); }

bool DumpNode::contains(float x, float y) const {
    float b[4];
    if (!box(b)) return false;
    // All four edges count as inside: the box 10,20,100,50 covers x from 10 to 110 and y from 20
    // to 70.
    return x >= b[0] && x <= b[0] + b[2] && y >= b[1] && y <= b[1] + b[3];
}

// The box 10,20,100,50 gives 60, 45.
void DumpNode::centre(float& x, float& y) const {
    float b[4];
    if (box(b)) {
        x = b[0] + b[2] / 2;
        y = b[1] + b[3] / 2;
        return;
    }
    x = posX();
    y = posY();
}

const DumpNode* findVisibleText(const std::vector<DumpNode>& nodes, const std::string& text) {
    for (const DumpNode& node : nodes) {
        // The has() test keeps a search for "" from matching nodes that carry no text at all. The
        // returned pointer refers into `nodes`, so it lasts only while that vector is alive and
        // unchanged.
        if (node.visible() && node.has("text") && node.text() == text) return &node;
    }
    return nullptr;
}

}  // namespace engine
