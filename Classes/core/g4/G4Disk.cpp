/*
 * Compares disks and lists of disks by value. CompareA is the base rule: the list comparisons
 * apply it position by position, so the same disks in another order count as different. sameLook
 * is stricter and adds the ring style.
 */
#include "core/g4/G4Disk.h"

#include <utility>

namespace g4 {

const char* const kColourNames[kColourCount] = {"aqua", "blue", "brown", "green", "purple", "red", "yellow"};

Disk::Disk(int size_, int colorKey_, std::string color_) : size(size_), color(std::move(color_)), colorKey(colorKey_) {}

bool CompareA(const Disk& a, const Disk& b) { return a.size == b.size && a.colorKey == b.colorKey; }

// Strictly greater, as a standard sort requires; equal sizes rank as equivalent whatever their
// colours.
bool compare_values(const Disk& a, const Disk& b) { return a.size > b.size; }

bool checkVectorHaveValue(const std::vector<int>& values, int value) {
    for (int v : values)
        if (v == value) return true;
    return false;
}

int checkVectorHaveColorValue(const DiskList& disks, const Disk& disk) {
    // Size is ignored, so a red disk of size 3 matches a red one of size 8.
    for (size_t i = 0; i < disks.size(); ++i)
        if (disks[i].colorKey == disk.colorKey) return static_cast<int>(i);
    return -1;
}

bool checkVectorEquals(const DiskList& a, const DiskList& b) {
    // The length check also keeps b[i] within range below.
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (!CompareA(a[i], b[i])) return false;
    return true;
}

bool checkVectorHaveVector(const std::vector<DiskList>& lists, const DiskList& list) {
    for (const DiskList& l : lists)
        if (checkVectorEquals(l, list)) return true;
    return false;
}

bool sameLook(const DiskList& a, const DiskList& b) {
    // Two lists that differ just in one disk's style pass this test and fail the next.
    if (!checkVectorEquals(a, b)) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (a[i].style != b[i].style) return false;
    return true;
}

}  // namespace g4
