#pragma once
// The scene dump as text: one line per node, two spaces of indent per depth, in drawing order:
//   TYPE key=value key=value ...
// Values that hold spaces, quotes, backslashes or line breaks are written in double quotes with
// \n, \r, \t, \" and \\ escaped (label text always is). This file reads and writes that text; the
// writer that walks the scene is SceneDump.

#include <map>
#include <string>
#include <vector>

namespace engine {

struct DumpNode {
    int depth = 0;
    std::string type;
    std::map<std::string, std::string> values;  // every key=value as written (unescaped)

    // Typed views of the common keys; defaults when the key is missing or malformed.
    bool has(const std::string& key) const { return values.count(key) != 0; }
    std::string get(const std::string& key) const;
    int tag() const;
    int z() const;
    float posX() const;
    float posY() const;
    // box: x, y, width, height in design points.
    bool box(float out[4]) const;
    bool visible() const;
    int opacity() const;
    std::string text() const { return get("text"); }
    std::string image() const { return get("image"); }
    bool enabled() const;
    float percent() const;
    // True if the box contains the design point.
    bool contains(float x, float y) const;
    // Centre of the box (the anchor position if there is no box).
    void centre(float& x, float& y) const;
};

// Quotes and escapes a value when it needs it (`alwaysQuote` for label text).
std::string formatDumpValue(const std::string& value, bool alwaysQuote = false);

// Parses dump text. Lines that do not parse, or carry no key=value, are skipped (so protocol
// answers mixed into the text are ignored).
std::vector<DumpNode> parseDump(const std::string& text);

// The first visible node whose text is exactly `text`, or null.
const DumpNode* findVisibleText(const std::vector<DumpNode>& nodes, const std::string& text);

// Reads a double-quoted value with the dump's escapes from `in` starting at `pos` (at the
// opening quote). Returns false if it is not closed; on success `pos` is past the closing quote.
bool readQuoted(const std::string& in, size_t& pos, std::string& out);

}  // namespace engine
