// Game 5 cell codes: which way a tile's pipe opens.

#include "data/DataParse.h"

G5_Data::_data* DataParse::getGame5Direction(const char* code) {
    struct Entry {
        const char* code;
        bool movable;
        int dirA;
        int dirB;
    };
    // Directions: 1 up, 2 right, 3 down, 4 left.
    static const Entry kCodes[] = {
        {"b", false, 0, 0},  {"a1", false, 1, 0}, {"a2", false, 2, 0}, {"a3", false, 3, 0},
        {"a4", false, 4, 0}, {"c1", true, 1, 2},  {"c2", true, 2, 3},  {"c3", true, 3, 4},
        {"c4", true, 4, 1},  {"l1", true, 1, 3},  {"l2", true, 4, 2},
    };
    auto* cell = new G5_Data::_data();
    // A null code is stored as "", since a std::string must not be assigned from null.
    cell->code = code ? code : "";
    // "c2" gives a movable cell open to the right and down (2, 3). A code not in the table keeps
    // the defaults, movable with no opening, unlike "b", which is fixed.
    for (const Entry& entry : kCodes) {
        if (cell->code == entry.code) {
            cell->movable = entry.movable;
            cell->dirA = entry.dirA;
            cell->dirB = entry.dirB;
            break;
        }
    }
    return cell;
}
