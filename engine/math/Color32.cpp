/*
 * Blends two byte colours channel by channel and writes one as decimal text.
 */
#include "engine/math/Color32.h"

#include <cmath>
#include <ostream>

namespace engine {

Color32 Color32::lerp(Color32 x, Color32 y, float t) {
    t = Mathf::clamp01(t);
    auto mix = [t](std::uint8_t p, std::uint8_t q) {
        // Worked in float because q may be below p. The cast drops the fraction: 0 to 255 at 0.5
        // gives 127, while converting from Color would round to 128.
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
