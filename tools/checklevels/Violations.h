#pragma once
#include <cstdio>
#include <string>
#include <vector>

namespace levelcheck {

// One thing a gate's content gets wrong for play. Gate 0 stands for a file shared by all gates.
struct Violation {
    int game;
    int gate;
    std::string reason;
};

// Collects violations in the order they are found; printed as "game N gate G: reason".
class Violations {
public:
    void add(int game, int gate, std::string reason);
    const std::vector<Violation>& list() const { return m_list; }
    bool empty() const { return m_list.empty(); }
    // Lines of one game and gate (all gates when gate is -1), for tests and summaries.
    std::vector<std::string> lines(int game = -1, int gate = -1) const;
    void print(FILE* out) const;

private:
    std::vector<Violation> m_list;
};

std::string formatViolation(const Violation& v);

// Reasons found by a rule, before they are tied to a game and gate.
using Reasons = std::vector<std::string>;

}  // namespace levelcheck
