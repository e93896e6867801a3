/*
 * Defines three plain colour types, bytes without alpha, bytes with alpha and floats with alpha,
 * and the conversions between them. Going from bytes to floats divides by 255; going back passes
 * through detail::unitToByte, which clamps and rounds. Conversions that lose alpha or precision
 * are explicit.
 */
#pragma once
// Colour value types: bytes (0..255) and floats (0..1).

#include <cstdint>

namespace engine {

// Declared ahead because the Color3B constructors name them; those constructors are defined
// further down, once all three types are complete.
struct Color4B;
struct Color4F;

struct Color3B {
    uint8_t r = 255, g = 255, b = 255;

    constexpr Color3B() = default;
    constexpr Color3B(uint8_t pr, uint8_t pg, uint8_t pb) : r(pr), g(pg), b(pb) {}
    explicit Color3B(const Color4B& c);
    explicit Color3B(const Color4F& c);

    constexpr bool operator==(const Color3B& o) const { return r == o.r && g == o.g && b == o.b; }
    constexpr bool operator!=(const Color3B& o) const { return !(*this == o); }

    static const Color3B WHITE, BLACK, RED, GREEN, BLUE, YELLOW, ORANGE, MAGENTA, GRAY;
};

struct Color4B {
    uint8_t r = 255, g = 255, b = 255, a = 255;

    constexpr Color4B() = default;
    constexpr Color4B(uint8_t pr, uint8_t pg, uint8_t pb, uint8_t pa) : r(pr), g(pg), b(pb), a(pa) {}
    constexpr Color4B(const Color3B& c, uint8_t pa) : r(c.r), g(c.g), b(c.b), a(pa) {}
    explicit Color4B(const Color4F& c);

    constexpr bool operator==(const Color4B& o) const { return r == o.r && g == o.g && b == o.b && a == o.a; }
    constexpr bool operator!=(const Color4B& o) const { return !(*this == o); }

    static const Color4B WHITE, BLACK, RED, GREEN, BLUE, YELLOW, ORANGE, MAGENTA, GRAY;
};

struct Color4F {
    float r = 1.f, g = 1.f, b = 1.f, a = 1.f;

    constexpr Color4F() = default;
    constexpr Color4F(float pr, float pg, float pb, float pa) : r(pr), g(pg), b(pb), a(pa) {}
    // The alpha is already a float and is stored as given, while the bytes are scaled: 127 becomes
    // about 0.498.
    constexpr Color4F(const Color3B& c, float pa) : r(c.r / 255.f), g(c.g / 255.f), b(c.b / 255.f), a(pa) {}
    // Not explicit, so a Color4B can be passed where a Color4F is expected; the way back needs an
    // explicit conversion.
    constexpr Color4F(const Color4B& c) : r(c.r / 255.f), g(c.g / 255.f), b(c.b / 255.f), a(c.a / 255.f) {}

    // Compares floats exactly, so a computed colour can differ from a literal that looks the same.
    constexpr bool operator==(const Color4F& o) const { return r == o.r && g == o.g && b == o.b && a == o.a; }
    constexpr bool operator!=(const Color4F& o) const { return !(*this == o); }

    static const Color4F WHITE, BLACK;
};

namespace detail {
inline uint8_t unitToByte(float v) {
    // The negated test also catches NaN, which fails every ordered comparison, and gives 0 instead
    // of letting it reach the cast.
    if (!(v > 0.f)) return 0;
    if (v >= 1.f) return 255;
    // Adding 0.5 before the truncation rounds to nearest: 0.5 gives 127.5 + 0.5 = 128. A byte
    // turned into a float and back keeps its value.
    return static_cast<uint8_t>(v * 255.f + 0.5f);
}
}  // namespace detail

inline Color3B::Color3B(const Color4B& c) : r(c.r), g(c.g), b(c.b) {}
// Alpha is dropped, not multiplied in, so a fully transparent red becomes plain red.
inline Color3B::Color3B(const Color4F& c)
    : r(detail::unitToByte(c.r)), g(detail::unitToByte(c.g)), b(detail::unitToByte(c.b)) {}
inline Color4B::Color4B(const Color4F& c)
    : r(detail::unitToByte(c.r)), g(detail::unitToByte(c.g)), b(detail::unitToByte(c.b)), a(detail::unitToByte(c.a)) {}

// Constants of a struct's own type can only be defined once the struct is complete. Being inline,
// they share one definition among all files that include this header.
inline const Color3B Color3B::WHITE{255, 255, 255};
inline const Color3B Color3B::BLACK{0, 0, 0};
inline const Color3B Color3B::RED{255, 0, 0};
inline const Color3B Color3B::GREEN{0, 255, 0};
inline const Color3B Color3B::BLUE{0, 0, 255};
inline const Color3B Color3B::YELLOW{255, 255, 0};
inline const Color3B Color3B::ORANGE{255, 127, 0};
inline const Color3B Color3B::MAGENTA{255, 0, 255};
inline const Color3B Color3B::GRAY{166, 166, 166};

inline const Color4B Color4B::WHITE{255, 255, 255, 255};
inline const Color4B Color4B::BLACK{0, 0, 0, 255};
inline const Color4B Color4B::RED{255, 0, 0, 255};
inline const Color4B Color4B::GREEN{0, 255, 0, 255};
inline const Color4B Color4B::BLUE{0, 0, 255, 255};
inline const Color4B Color4B::YELLOW{255, 255, 0, 255};
inline const Color4B Color4B::ORANGE{255, 127, 0, 255};
inline const Color4B Color4B::MAGENTA{255, 0, 255, 255};
inline const Color4B Color4B::GRAY{166, 166, 166, 255};

inline const Color4F Color4F::WHITE{1.f, 1.f, 1.f, 1.f};
inline const Color4F Color4F::BLACK{0.f, 0.f, 0.f, 1.f};

}  // namespace engine
