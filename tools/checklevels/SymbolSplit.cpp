#include "tools/checklevels/SymbolSplit.h"

#include <algorithm>
#include <climits>
#include <set>

namespace levelcheck {

int fewestSymbolCopies(int unitsNumber, int unitsKind) {
    if (unitsKind < 1) return INT_MIN;
    std::set<int> remaining{unitsNumber - 1};
    int fewest = INT_MAX;
    for (int i = 0; i + 1 < unitsKind; ++i) {
        std::set<int> next;
        for (int rem : remaining) {
            int top = std::max(2, 1 + rem / (unitsKind - i));
            for (int count = 2; count <= top; ++count) {
                // Earlier kinds always get at least two; what matters is what they leave.
                next.insert(rem - count);
            }
        }
        remaining.swap(next);
    }
    for (int rem : remaining) fewest = std::min(fewest, rem);
    return fewest;
}

}  // namespace levelcheck
