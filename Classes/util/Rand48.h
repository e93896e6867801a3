#pragma once
// The C library's 48-bit generator (srand48/lrand48) as a value: the same sequence srand48(seed)
// starts, on a private stream, so checks, tools and benchmarks can replay many seeded streams
// without touching the process-wide state the games draw from.

#include <cstdint>

class Rand48 {
public:
    explicit Rand48(uint32_t seed) : m_state((uint64_t(seed) << 16) | 0x330E) {}

    // Next value in 0 .. 2^31 - 1, as lrand48() would return it.
    long next() {
        m_state = (m_state * 0x5DEECE66DULL + 0xB) & ((1ULL << 48) - 1);
        return static_cast<long>(m_state >> 17);
    }

private:
    uint64_t m_state;
};
