#include "tools/screens/Screens.h"

namespace screens {

namespace {

// One row per game: the gate to show and the driver that plays it.
const DriverRow kDrivers[] = {
    {1, 1, &g1Screens}, {2, 1, &g2Screens},  {3, 1, &g3Screens}, {4, 1, &g4Screens},  {5, 1, &g5Screens},
    {6, 1, &g6Screens}, {7, 11, &g7Screens}, {8, 1, &g8Screens}, {9, 20, &g9Screens}, {10, 1, &g10Screens},
};

}  // namespace

const DriverRow* driverFor(int game) {
    for (const DriverRow& row : kDrivers) {
        if (row.game == game) {
            return &row;
        }
    }
    return nullptr;
}

}  // namespace screens
