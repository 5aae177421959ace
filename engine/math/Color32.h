#pragma once

#include <cstdint>
#include <iosfwd>
#include <string>

#include "engine/math/Color.h"

namespace engine {

// A colour of four bytes. Converting from Color clamps each channel to 0..1 and rounds.
struct Color32 {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    constexpr Color32() = default;
    constexpr Color32(std::uint8_t pr, std::uint8_t pg, std::uint8_t pb, std::uint8_t pa)
        : r(pr), g(pg), b(pb), a(pa) {}
    // Converts both ways, as Color does; inline, as pictures are drawn through it pixel by pixel.
    Color32(const Color& c)  // NOLINT(google-explicit-constructor)
        : r(toByte(c.r)), g(toByte(c.g)), b(toByte(c.b)), a(toByte(c.a)) {}

    operator Color() const {  // NOLINT(google-explicit-constructor)
        return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
    }

    static Color32 lerp(Color32 x, Color32 y, float t);

    // "RGBA(255, 255, 255, 255)"
    std::string toString() const;

private:
    static std::uint8_t toByte(float channel) {
        // NaN clamps to 0.
        const float c = channel > 0.0f ? Mathf::min(channel, 1.0f) : 0.0f;
        // Rounded half away from zero, as lround does: the float product plus a half is exact as a
        // double, and truncating a non-negative double is taking its floor.
        return static_cast<std::uint8_t>(static_cast<int>(static_cast<double>(c * 255.0f) + 0.5));
    }
};

inline bool operator==(Color32 x, Color32 y) {
    return x.r == y.r && x.g == y.g && x.b == y.b && x.a == y.a;
}
inline bool operator!=(Color32 x, Color32 y) {
    return !(x == y);
}

std::ostream& operator<<(std::ostream& os, Color32 c);

}  // namespace engine
