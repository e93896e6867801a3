/*
 * Findings are kept as given and worded only when asked for; lines() and print() both go through
 * formatViolation, so a finding reads the same in either.
 */
#include "tools/checklevels/Violations.h"

namespace levelcheck {

void Violations::add(int game, int gate, std::string reason) { m_list.push_back({game, gate, std::move(reason)}); }

std::string formatViolation(const Violation& v) {
    std::string where = "game " + std::to_string(v.game);
    where += v.gate > 0 ? " gate " + std::to_string(v.gate) : " (all gates)";
    return where + ": " + v.reason;
}

std::vector<std::string> Violations::lines(int game, int gate) const {
    std::vector<std::string> out;
    for (const Violation& v : m_list) {
        // A negative filter matches everything, while gate 0 selects just the entries shown as
        // "(all gates)".
        if ((game < 0 || v.game == game) && (gate < 0 || v.gate == gate)) out.push_back(formatViolation(v));
    }
    return out;
}

void Violations::print(FILE* out) const {
    for (const Violation& v : m_list) std::fprintf(out, "%s\n", formatViolation(v).c_str());
}

}  // namespace levelcheck
