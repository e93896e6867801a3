#pragma once
// Game 4's disk and the comparisons the question generator and the answer check use. Plain
// values, no engine: a stack, a top view and an option are each a list of disks.
//
// A stack is listed bottom to top; a top view in drawing order (first = bottom, the largest).

#include <string>
#include <vector>

namespace g4 {

// Colour names in colour-number order; image names are built from them.
constexpr int kColourCount = 7;
extern const char* const kColourNames[kColourCount];

struct Disk {
    Disk() = default;
    // A copy of a disk as the generator makes it: style 1.
    Disk(int size, int colorKey, std::string color);

    int size = 0;       // 1..10, drawn at size / 10
    std::string color;  // colour name
    // Colour identity every comparison uses. It is the colour number (index into kColourNames)
    // everywhere, so a disk recoloured with a colour outside the question's list never compares
    // equal to one of the question's own colours.
    int colorKey = 0;
    int style = 1;  // 1 normal ring, 2 the second ring image
};

using DiskList = std::vector<Disk>;

// Same size and colour; name and style are not compared.
bool CompareA(const Disk& a, const Disk& b);
// Sort order, largest first.
bool compare_values(const Disk& a, const Disk& b);
bool checkVectorHaveValue(const std::vector<int>& values, int value);
// Position of the first disk with the same colour key, or -1.
int checkVectorHaveColorValue(const DiskList& disks, const Disk& disk);
// Same length and CompareA position by position.
bool checkVectorEquals(const DiskList& a, const DiskList& b);
// Some list of `lists` equals `list` (checkVectorEquals); false for an empty collection.
bool checkVectorHaveVector(const std::vector<DiskList>& lists, const DiskList& list);
// Equal as drawn: size, colour and ring style position by position.
bool sameLook(const DiskList& a, const DiskList& b);

}  // namespace g4
