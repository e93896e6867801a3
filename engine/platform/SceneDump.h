#pragma once
// Writes a scene graph as dump text (the format is described in DumpFormat.h): the node itself,
// then its children in drawing order, each line indented two spaces per depth. Keys: tag, z,
// pos (world anchor position), box (world bounding box), visible (itself and every ancestor),
// opacity (as displayed), name (when set); sprites, nine-slices and progress timers add image;
// labels text, color, font, fontsize; menu items enabled; progress timers percent.

#include <string>

namespace engine {

class Node;

// Dump of the subtree at `root` (empty for null). Does not change the tree.
std::string dumpScene(const Node* root);

// One node's line without indent or newline.
std::string dumpNodeLine(const Node* node, bool visibleInTree);

// "12.5", "3", "-0.25": at most two decimals, no trailing zeros, never "-0".
std::string formatDumpNumber(float value);

}  // namespace engine
