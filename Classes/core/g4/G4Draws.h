#pragma once
// Where game 4's random numbers come from. The game draws from the C library's process-wide
// lrand48 stream (seeded at level start); the playability check and the benchmarks replay many
// questions on private streams of the same generator, so they never disturb the game's.

#include <cstdint>

#include "util/Rand48.h"

namespace g4 {

class Draws {
public:
    virtual ~Draws() = default;
    // Next value in 0 .. 2^31 - 1, as lrand48() returns it.
    virtual long next() = 0;

    // u = next() x 2^-31 in single precision. That product rounds up to 1.0 for the largest
    // values, so it is clamped just below 1.
    float unit();
    // (int)(u x n), never n itself (n > 0).
    int below(int n);
    // (int)(2 x u): 0 or 1.
    int coin() { return below(2); }
};

// The process-wide stream: lrand48().
class LibcDraws : public Draws {
public:
    long next() override;
};

// A private 48-bit stream, the same sequence srand48(seed) would start.
class Rand48Draws : public Draws {
public:
    explicit Rand48Draws(uint32_t seed) : m_stream(seed) {}
    long next() override { return m_stream.next(); }

private:
    Rand48 m_stream;
};

}  // namespace g4
