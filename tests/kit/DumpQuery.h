#pragma once
// Questions a test asks of a parsed dump: what a player sees, by image.

#include <string>
#include <vector>

#include "engine/platform/DumpFormat.h"

namespace mgtest {

// The first visible node showing `image` (a sprite or a menu item's normal image), or null.
inline const engine::DumpNode* visibleImage(const std::vector<engine::DumpNode>& nodes, const std::string& image) {
    for (const engine::DumpNode& n : nodes) {
        if (n.visible() && n.image() == image) {
            return &n;
        }
    }
    return nullptr;
}

// How many visible nodes show `image`.
inline int countImage(const std::vector<engine::DumpNode>& nodes, const std::string& image) {
    int count = 0;
    for (const engine::DumpNode& n : nodes) {
        count += n.visible() && n.image() == image ? 1 : 0;
    }
    return count;
}

}  // namespace mgtest
