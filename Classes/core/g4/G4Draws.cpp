/*
 * Scales raw stream values to a float in [0, 1) and an index below n; n <= 1 gives 0 without a
 * draw.
 */
#include "core/g4/G4Draws.h"

#include <cmath>
#include <cstdlib>

namespace g4 {

float Draws::unit() {
    const float u = static_cast<float>(next()) * (1.f / 2147483648.f);
    return u < 1.f ? u : std::nextafter(1.f, 0.f);
}

int Draws::below(int n) {
    if (n <= 1) return 0;
    const int k = static_cast<int>(unit() * static_cast<float>(n));
    return k < n ? k : n - 1;
}

long LibcDraws::next() { return lrand48(); }

}  // namespace g4
