/*
 * Walks a node tree depth first and writes one text line per node. dumpScene starts the recursion
 * in dumpInto, which passes down the depth and the visibility inherited from the ancestors.
 * dumpNodeLine writes the keys common to all nodes, then addTypeKeys appends those that depend on
 * the node's runtime type. Floats go through formatDumpNumber, while paths, names, label texts and
 * font names go through formatDumpValue. No state is kept between calls.
 */
#include "engine/platform/SceneDump.h"

#include <cmath>
#include <cstdio>

#include "engine/platform/DumpFormat.h"
#include "engine/scene/Label.h"
#include "engine/scene/MenuItem.h"
#include "engine/scene/Node.h"
#include "engine/scene/ProgressTimer.h"
#include "engine/scene/Scale9Sprite.h"
#include "engine/scene/Sprite.h"

namespace engine {

// Rounds to two decimals, prints both, then strips what carries no information: 12.5 prints as
// "12.50" and ends as "12.5".
std::string formatDumpNumber(float value) {
    // NaN is the one value that differs from itself, so it is told apart from the infinities
    // without another call.
    if (!std::isfinite(value)) return value != value ? "nan" : (value > 0 ? "inf" : "-inf");
    // A small negative input such as -0.004 becomes -0.4 and rounds to -0.0, which the next test
    // catches because -0.0 == 0.0.
    double rounded = std::round(static_cast<double>(value) * 100.0) / 100.0;
    if (rounded == 0.0) rounded = 0.0;  // drops the sign of -0
    // The largest float has 39 digits before the point, so sign, point, decimals and terminator
    // still fit.
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.2f", rounded);
    std::string s = buf;
    while (!s.empty() && s.back() == '0') s.pop_back();
    // "%.2f" always prints a point, so stripping zeros stops there at the latest: "100.00" becomes
    // "100." and then "100", never "1".
    if (!s.empty() && s.back() == '.') s.pop_back();
    return s == "-0" ? "0" : s;
}

static std::string pair(float a, float b) { return formatDumpNumber(a) + "," + formatDumpNumber(b); }

static std::string rectText(const Rect& r) {
    return pair(r.origin.x, r.origin.y) + "," + pair(r.size.width, r.size.height);
}

// A null `rect` leaves the path alone. Otherwise path and rectangle are joined before formatting,
// so they form one value such as a.png#0,0,32,16.
static std::string imageValue(const std::string& path, const Rect* rect) {
    std::string value = path;
    if (rect) value += "#" + rectText(*rect);
    return formatDumpValue(value);
}

static void addSpriteKeys(const Sprite* sprite, std::string& line) {
    const Rect& rect = sprite->getTextureRect();
    line += " image=" + imageValue(sprite->getImagePath(), sprite->hasCustomTextureRect() ? &rect : nullptr);
}

// The first matching type wins and ends the chain, so a class derived from another one tested here
// has to be tested before it. A node that matches none gets no extra keys.
static void addTypeKeys(const Node* node, std::string& line) {
    if (const auto* sprite = dynamic_cast<const Sprite*>(node)) {
        addSpriteKeys(sprite, line);
        return;
    }
    if (const auto* nine = dynamic_cast<const Scale9Sprite*>(node)) {
        line += " image=" + imageValue(nine->getImagePath(), nullptr);
        return;
    }
    if (const auto* label = dynamic_cast<const Label*>(node)) {
        Color3B c = label->getEffectiveColor();
        line += " text=" + formatDumpValue(label->getString(), true);
        line += " color=" + std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b);
        line += " font=" + formatDumpValue(label->getSystemFontName());
        line += " fontsize=" + formatDumpNumber(label->getSystemFontSize());
        return;
    }
    if (const auto* item = dynamic_cast<const MenuItem*>(node)) {
        line += std::string(" enabled=") + (item->isEnabled() ? "1" : "0");
        return;
    }
    if (const auto* timer = dynamic_cast<const ProgressTimer*>(node)) {
        line += " percent=" + formatDumpNumber(timer->getPercentage());
        line += std::string(" kind=") + (timer->getType() == ProgressTimer::Type::BAR ? "bar" : "radial");
        if (const Sprite* sprite = timer->getSprite()) addSpriteKeys(sprite, line);
    }
}

// Visibility comes from the caller because a single node's flag does not tell whether an ancestor
// is hidden. `node` must not be null.
std::string dumpNodeLine(const Node* node, bool visibleInTree) {
    Vec2 pos = node->getWorldPosition();
    std::string line = node->typeName();
    line += " tag=" + std::to_string(node->getTag());
    line += " z=" + std::to_string(node->getLocalZOrder());
    line += " pos=" + pair(pos.x, pos.y);
    line += " box=" + rectText(node->getBoundingBoxInWorld());
    line += std::string(" visible=") + (visibleInTree ? "1" : "0");
    line += " opacity=" + std::to_string(node->getDisplayedOpacity());
    if (!node->getName().empty()) line += " name=" + formatDumpValue(node->getName());
    addTypeKeys(node, line);
    return line;
}

// A hidden node does not stop the walk: its descendants are still written, with visible=0 whatever
// their own flag says.
static void dumpInto(const Node* node, int depth, bool parentVisible, std::string& out) {
    bool visible = parentVisible && node->isVisible();
    out.append(static_cast<size_t>(depth) * 2, ' ');
    out += dumpNodeLine(node, visible);
    out += '\n';
    for (const Node* child : node->getChildren()) dumpInto(child, depth + 1, visible, out);
}

std::string dumpScene(const Node* root) {
    std::string out;
    if (root) dumpInto(root, 0, true, out);
    return out;
}

}  // namespace engine
