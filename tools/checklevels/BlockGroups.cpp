/*
 * Charges each group its full cap until the cells run out: 4 cells, cap 2 and unitsNumber 5 take
 * 2, 1, 2 and return 3.
 */
#include "tools/checklevels/BlockGroups.h"

namespace levelcheck {

int guaranteedBlockGroups(int cols, int rows, int unitsNumber, int cap) {
    if (cols < 1 || rows < 1 || cap < 1) return 0;
    const long cells = long(cols) * rows;
    long mostTaken = 0;
    int groups = 0;
    int k = cap;
    while (groups < unitsNumber && mostTaken < cells) {
        ++groups;
        mostTaken += k;
        if (--k == 0) k = cap;
    }
    return groups;
}

}  // namespace levelcheck
