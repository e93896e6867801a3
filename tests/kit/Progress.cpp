/*
 * Builds progress texts of exactly kGates entries, whatever the length of the list given.
 */
#include "tests/kit/Progress.h"

namespace mgtest {

std::string progressText(const std::vector<int>& head, int rest) {
    std::string out;
    for (size_t i = 0; i < static_cast<size_t>(kGates); ++i) {
        if (i) {
            out += ',';
        }
        out += std::to_string(i < head.size() ? head[i] : rest);
    }
    return out;
}

std::string progressWithGate(int gate, int state) {
    // Gate 3 in state 2 gives "1,1,2,1,..."; a gate of zero or less leaves every gate locked.
    std::vector<int> head(static_cast<size_t>(gate > 0 ? gate : 0), 1);
    if (!head.empty()) {
        head.back() = state;
    }
    return progressText(head);
}

}  // namespace mgtest
