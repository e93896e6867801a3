#pragma once
#include <cstdint>

namespace levelcheck {

// The C library's 48-bit generator (srand48/lrand48) as a value, so simulations can run many
// seeded streams without touching the process-wide state the games use.
class Rand48 {
public:
    explicit Rand48(uint32_t seed) : m_state((uint64_t(seed) << 16) | 0x330E) {}

    // Next value in 0 .. 2^31 - 1, as lrand48() would return it.
    long next() {
        m_state = (m_state * 0x5DEECE66DULL + 0xB) & ((1ULL << 48) - 1);
        return long(m_state >> 17);
    }

    // Uniform in [0, 1). Computed in double: a single-precision product can round up to 1.0.
    double unit() { return double(next()) / 2147483648.0; }

private:
    uint64_t m_state;
};

}  // namespace levelcheck
