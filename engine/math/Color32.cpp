#include "engine/math/Color32.h"

#include <cmath>
#include <ostream>

namespace engine {

namespace {

std::uint8_t toByte(float channel) {
    // NaN clamps to 0.
    const float c = channel > 0.0f ? Mathf::min(channel, 1.0f) : 0.0f;
    // Rounded half away from zero, as lround does: the float product plus a half is exact as a
    // double, and truncating a non-negative double is taking its floor.
    return static_cast<std::uint8_t>(static_cast<int>(static_cast<double>(c * 255.0f) + 0.5));
}

}  // namespace

Color32::Color32(const Color& c) : r(toByte(c.r)), g(toByte(c.g)), b(toByte(c.b)), a(toByte(c.a)) {}

Color32 Color32::lerp(Color32 x, Color32 y, float t) {
    t = Mathf::clamp01(t);
    auto mix = [t](std::uint8_t p, std::uint8_t q) {
        return static_cast<std::uint8_t>(static_cast<float>(p) +
                                         (static_cast<float>(q) - static_cast<float>(p)) * t);
    };
    return {mix(x.r, y.r), mix(x.g, y.g), mix(x.b, y.b), mix(x.a, y.a)};
}

std::string Color32::toString() const {
    return "RGBA(" + std::to_string(r) + ", " + std::to_string(g) + ", " + std::to_string(b) + ", " +
           std::to_string(a) + ")";
}

std::ostream& operator<<(std::ostream& os, Color32 c) {
    return os << c.toString();
}

}  // namespace engine
