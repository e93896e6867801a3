#pragma once
// The constants of the model that no study gives as a figure for our screens (HumanModel.h marks
// them `Assumed`), and a run's variation of them: variant 0 takes them as written; variants 1..K
// of a K-variant design scale each by a factor in 1 +- kAssumedRange, drawn as a Latin hypercube
// (each constant's K factors are the K strata's midpoints, in an order of its own), so every
// constant is tried across its whole range while the K runs stay few.

#include <algorithm>
#include <numeric>
#include <random>
#include <vector>

namespace sim {

// An assumed constant: its place in the design and the value the model takes for it.
struct Assumed {
    int index;
    double value;
};

// How far each assumed constant is varied, both ways.
constexpr double kAssumedRange = 0.30;

class Assumptions {
public:
    // The factors of variant `variant` (0: none) of a design of `variants` runs over `count`
    // constants. The same arguments give the same factors on every machine.
    Assumptions(int count, int variant, int variants) : m_factors(static_cast<size_t>(count), 1.0) {
        if (variant < 1 || variants < 1 || variant > variants) return;
        for (int i = 0; i < count; ++i) {
            std::vector<int> strata(static_cast<size_t>(variants));
            std::iota(strata.begin(), strata.end(), 0);
            // A shuffle of our own: std::shuffle's draws differ between standard libraries.
            std::mt19937_64 rng(0xA55u + 7919u * static_cast<unsigned>(i) + 104729u * static_cast<unsigned>(variants));
            for (size_t k = strata.size(); k > 1; --k) {
                const size_t j = static_cast<size_t>(rng() % k);
                std::swap(strata[k - 1], strata[j]);
            }
            const double stratum = strata[static_cast<size_t>(variant - 1)];
            m_factors[static_cast<size_t>(i)] = 1.0 + kAssumedRange * (2.0 * (stratum + 0.5) / variants - 1.0);
        }
    }

    double value(Assumed a) const {
        const size_t i = static_cast<size_t>(a.index);
        return a.value * (i < m_factors.size() ? m_factors[i] : 1.0);
    }
    double factor(int index) const { return m_factors[static_cast<size_t>(index)]; }

private:
    std::vector<double> m_factors;
};

}  // namespace sim
