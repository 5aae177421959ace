/*
 * Converts colours to and from hue, saturation and value, and gives a colour's byte and text
 * forms. Both directions cut the hue circle into six sectors, with red at 0, green at 1/3 and blue
 * at 2/3, so one can feed the other; alpha is not carried, and hsvToRgb returns 1.
 */
#include "engine/math/Color.h"

#include <cmath>
#include <ostream>

#include "engine/math/Color32.h"
#include "engine/math/MathText.h"

namespace engine {

void Color::rgbToHsv(const Color& c, float& h, float& s, float& v) {
    const float maxC = c.maxColorComponent();
    const float minC = Mathf::min(Mathf::min(c.r, c.g), c.b);
    const float delta = maxC - minC;
    v = maxC;
    s = maxC > 0.0f ? delta / maxC : 0.0f;
    // A grey has no hue; leaving here with 0 avoids dividing by a zero delta.
    if (delta <= 0.0f) {
        h = 0.0f;
        return;
    }
    float hue = 0.0f;
    if (maxC == c.r) {
        hue = (c.g - c.b) / delta;
    } else if (maxC == c.g) {
        hue = 2.0f + (c.b - c.r) / delta;
    } else {
        hue = 4.0f + (c.r - c.g) / delta;
    }
    hue /= 6.0f;
    // Reds leaning to blue come out negative: (1, 0, 0.5) gives -0.083, wrapped to 0.917.
    if (hue < 0.0f) {
        hue += 1.0f;
    }
    h = hue;
}

Color Color::hsvToRgb(float h, float s, float v) {
    if (s <= 0.0f) {
        return {v, v, v, 1.0f};
    }
    const float hh = Mathf::repeat(h, 1.0f) * 6.0f;
    // A tiny negative hue can round up to exactly 1 in repeat, making hh 6; the remainder sends it
    // to sector 0.
    const int sector = static_cast<int>(std::floor(hh)) % 6;
    const float f = hh - std::floor(hh);
    const float p = v * (1.0f - s);
    const float q = v * (1.0f - s * f);
    const float t = v * (1.0f - s * (1.0f - f));
    switch (sector) {
        case 0:
            return {v, t, p, 1.0f};
        case 1:
            return {q, v, p, 1.0f};
        case 2:
            return {p, v, t, 1.0f};
        case 3:
            return {p, q, v, 1.0f};
        case 4:
            return {t, p, v, 1.0f};
        default:
            return {v, p, q, 1.0f};
    }
}

Color32 Color::toColor32() const {
    return Color32(*this);
}

std::string Color::toString() const {
    return "RGBA(" + detail::formatFixed(r, 3) + ", " + detail::formatFixed(g, 3) + ", " +
           detail::formatFixed(b, 3) + ", " + detail::formatFixed(a, 3) + ")";
}

std::ostream& operator<<(std::ostream& os, const Color& c) {
    return os << c.toString();
}

}  // namespace engine
