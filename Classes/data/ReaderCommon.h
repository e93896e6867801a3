#pragma once

// Shared pieces of the level readers (internal to Classes/data).

#include <cmath>
#include <string>
#include <vector>

#include "data/JsonRead.h"

namespace readers {

// The one line a reader logs when something was wrong: "game N level L: ...".
inline std::string issueLine(int game, int level, const json::ReadIssues& issues) {
    return "game " + std::to_string(game) + " level " + std::to_string(level) + ": " + issues.text();
}

// Non-finite numbers (a hand-edited "inf" or "nan") become 0 and are noted.
inline void zeroNonFinite(std::vector<float>& values, const std::string& what, json::ReadIssues& issues) {
    for (float& value : values) {
        if (!std::isfinite(value)) {
            issues.add(what + " holds a number that is not finite");
            value = 0.f;
        }
    }
}

}  // namespace readers
