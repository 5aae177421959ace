#include "engine/math/MathText.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace engine::detail {

// The float is first taken to 7 significant digits (what a float holds), then rounded half away
// from zero to the wanted decimals: 0.125 gives "0.13", as the usual game runtime prints it.
std::string formatFixed(float value, int decimals) {
    if (std::isnan(value)) {
        return "NaN";
    }
    if (std::isinf(value)) {
        return value > 0 ? "Infinity" : "-Infinity";
    }
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.6e", static_cast<double>(std::fabs(value)));
    // buffer: d.dddddde[+-]xx
    std::string digits;
    digits += buffer[0];
    digits.append(buffer + 2, 6);
    const int exponent = std::atoi(buffer + 9);
    // Digits as an integer part and a fraction part, padded with zeros.
    std::string intPart;
    std::string fracPart;
    const int pointPos = exponent + 1;  // digits before the point
    if (pointPos <= 0) {
        intPart = "0";
        fracPart = std::string(static_cast<std::size_t>(-pointPos), '0') + digits;
    } else if (pointPos >= static_cast<int>(digits.size())) {
        intPart = digits + std::string(static_cast<std::size_t>(pointPos) - digits.size(), '0');
    } else {
        intPart = digits.substr(0, static_cast<std::size_t>(pointPos));
        fracPart = digits.substr(static_cast<std::size_t>(pointPos));
    }
    const auto keep = static_cast<std::size_t>(decimals < 0 ? 0 : decimals);
    if (fracPart.size() < keep + 1) {
        fracPart.append(keep + 1 - fracPart.size(), '0');
    }
    const bool roundUp = fracPart[keep] >= '5';
    std::string number = intPart + fracPart.substr(0, keep);
    if (roundUp) {
        int i = static_cast<int>(number.size()) - 1;
        while (i >= 0 && number[static_cast<std::size_t>(i)] == '9') {
            number[static_cast<std::size_t>(i)] = '0';
            --i;
        }
        if (i < 0) {
            number.insert(number.begin(), '1');
        } else {
            ++number[static_cast<std::size_t>(i)];
        }
    }
    const std::size_t intDigits = number.size() - keep;
    std::string text = number.substr(0, intDigits);
    // Strip leading zeros of the integer part, keeping one.
    const std::size_t firstNonZero = text.find_first_not_of('0');
    text = firstNonZero == std::string::npos ? "0" : text.substr(firstNonZero);
    if (keep > 0) {
        text += '.';
        text += number.substr(intDigits);
    }
    const bool isZero = number.find_first_not_of('0') == std::string::npos;
    if (value < 0 && !isZero) {
        text.insert(text.begin(), '-');
    }
    return text;
}

}  // namespace engine::detail
