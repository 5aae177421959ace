/*
 * Reads integers and floating values from text and writes floating values as text, without using
 * the machine's locale. Reading has two steps: a scanner checks the form and collects sign and
 * digits, then a typed step decides whether the number fits, which keeps malformed texts apart
 * from numbers that are too large. Writing takes the scientific form from std::to_chars and lays
 * its digits out again by their power of ten. The functions share no state, and a parse writes its
 * result only when it returns Ok.
 */
#include "Assets/Scripts/CUtility/Lang/CNumberText.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <system_error>
#include <utility>

#include "Assets/Scripts/CUtility/Lang/CAsciiText.h"
#include "Assets/Scripts/CUtility/Lang/CWhiteSpace.h"

namespace Assets::Scripts::CUtility::Lang {

namespace {

bool isDigit(char pChar) {
    return pChar >= '0' && pChar <= '9';
}

// Sign and magnitude stay apart so that one scan serves signed and unsigned targets. Once tooLarge
// is set the magnitude has no meaning, so the flag has to be tested first.
struct IntegerText {
    bool negative = false;
    std::uint64_t magnitude = 0;
    bool tooLarge = false;  // the magnitude exceeds 64 bits
};

std::optional<IntegerText> scanInteger(std::string_view pText) {
    const std::string_view text = CWhiteSpace::trimNumberWhite(pText);
    IntegerText result;
    std::size_t i = 0;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) {
        result.negative = text[i] == '-';
        ++i;
    }
    // An empty text and a lone sign both end here.
    if (i == text.size()) {
        return std::nullopt;
    }
    for (; i < text.size(); ++i) {
        if (!isDigit(text[i])) {
            return std::nullopt;
        }
        const auto digit = static_cast<std::uint64_t>(text[i] - '0');
        // Tested before multiplying, because unsigned arithmetic would wrap silently. With
        // 1844674407370955161 collected, a 5 still fits, while a 6 lowers the bound to
        // 1844674407370955160 and sets the flag. The scan goes on afterwards, so a stray letter
        // further along still gives a format error rather than an overflow.
        if (result.magnitude > (std::numeric_limits<std::uint64_t>::max() - digit) / 10) {
            result.tooLarge = true;
        } else {
            result.magnitude = result.magnitude * 10 + digit;
        }
    }
    return result;
}

// A finite decimal number as 0.digits x 10^order, digits without leading or trailing zeros.
struct DecimalText {
    // Kept for a zero as well, so that "-0" reads as negative zero.
    bool negative = false;
    // Empty for a zero, whatever order holds.
    std::string digits;
    std::int64_t order = 0;
};

// Stops a long exponent from overflowing 64 bits, yet stays far above the orders that
// parseFloating still converts.
constexpr std::int64_t kExponentCap = 1'000'000'000;

// The place of the point ends up in order alone: "1,234.50" gives digits 12345 with order 4, and
// "0.0025" gives digits 25 with order -2.
std::optional<DecimalText> scanDecimal(std::string_view pText) {
    const std::string_view text = CWhiteSpace::trimNumberWhite(pText);
    DecimalText result;
    std::size_t i = 0;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) {
        result.negative = text[i] == '-';
        ++i;
    }
    bool anyDigit = false;
    bool inFraction = false;
    std::int64_t pointShift = 0;  // digits kept before the point, minus zeros skipped after it
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (isDigit(c)) {
            anyDigit = true;
            // Leading zeros are not stored. Before the point they have no weight; after it each
            // one lowers the order by one.
            if (result.digits.empty() && c == '0') {
                if (inFraction) {
                    --pointShift;
                }
                continue;
            }
            result.digits.push_back(c);
            if (!inFraction) {
                ++pointShift;
            }
        } else if (c == '.' && !inFraction) {
            inFraction = true;
        } else if (c == ',' && anyDigit && !inFraction) {
            // group separator
        } else {
            // A second point, or a comma before the first digit or after the point, ends the loop
            // here and fails the length check below. Group sizes are not checked, so "1,23" reads
            // as 123.
            break;
        }
    }
    if (!anyDigit) {
        return std::nullopt;
    }
    std::int64_t exponent = 0;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        std::size_t j = i + 1;
        bool exponentNegative = false;
        if (j < text.size() && (text[j] == '-' || text[j] == '+')) {
            exponentNegative = text[j] == '-';
            ++j;
        }
        // An "e" without digits after it is not consumed, so "1e" and "1e+" are rejected as
        // leftover text.
        if (j < text.size() && isDigit(text[j])) {
            for (; j < text.size() && isDigit(text[j]); ++j) {
                exponent = std::min(kExponentCap, exponent * 10 + (text[j] - '0'));
            }
            if (exponentNegative) {
                exponent = -exponent;
            }
            i = j;
        }
    }
    if (i != text.size()) {
        return std::nullopt;
    }
    while (!result.digits.empty() && result.digits.back() == '0') {
        result.digits.pop_back();
    }
    result.order = pointShift + exponent;
    return result;
}

template <class F>
std::optional<F> scanSpecial(std::string_view pText) {
    const std::string_view text = CWhiteSpace::trimNumberWhite(pText);
    if (CAsciiText::equalsIgnoreCase(text, "Infinity") || CAsciiText::equalsIgnoreCase(text, "+Infinity")) {
        return std::numeric_limits<F>::infinity();
    }
    if (CAsciiText::equalsIgnoreCase(text, "-Infinity")) {
        return -std::numeric_limits<F>::infinity();
    }
    if (CAsciiText::equalsIgnoreCase(text, "NaN") || CAsciiText::equalsIgnoreCase(text, "+NaN") ||
        CAsciiText::equalsIgnoreCase(text, "-NaN")) {
        return std::numeric_limits<F>::quiet_NaN();
    }
    return std::nullopt;
}

// The number is rebuilt from its scanned parts because std::from_chars accepts no white space,
// plus sign or group separators.
template <class F>
CNumberText::Status parseFloating(std::string_view pText, F& pResult) {
    const auto decimal = scanDecimal(pText);
    if (!decimal) {
        if (const auto special = scanSpecial<F>(pText)) {
            pResult = *special;
            return CNumberText::Status::Ok;
        }
        return CNumberText::Status::Format;
    }
    const F zero = decimal->negative ? -F(0) : F(0);
    // Far beyond the range of any floating type: decided without reading the digits.
    constexpr std::int64_t kFarOrder = 400;
    // The test for no digits has to precede the overflow check: "0e999" has order 999 but is still
    // zero.
    if (decimal->digits.empty() || decimal->order < -kFarOrder) {
        pResult = zero;
        return CNumberText::Status::Ok;
    }
    if (decimal->order > kFarOrder) {
        return CNumberText::Status::Overflow;
    }
    std::string clean;
    clean.reserve(decimal->digits.size() + 16);
    if (decimal->negative) {
        clean.push_back('-');
    }
    clean.append("0.").append(decimal->digits).push_back('e');
    clean.append(std::to_string(decimal->order));
    F value{};
    const auto [end, error] = std::from_chars(clean.data(), clean.data() + clean.size(), value);
    // std::from_chars reports overflow and underflow with the same error, so the order tells them
    // apart. As the first digit is not zero, a positive order means a value of at least 1, and any
    // other order a value below 1.
    if (error == std::errc::result_out_of_range) {
        if (decimal->order > 0) {
            return CNumberText::Status::Overflow;
        }
        pResult = zero;
        return CNumberText::Status::Ok;
    }
    if (error != std::errc() || end != clean.data() + clean.size()) {
        return CNumberText::Status::Format;
    }
    pResult = value;
    return CNumberText::Status::Ok;
}

template <class F>
std::string formatFloating(F pValue, int pPrecision) {
    if (std::isnan(pValue)) {
        return "NaN";
    }
    if (std::isinf(pValue)) {
        return pValue > 0 ? "Infinity" : "-Infinity";
    }
    std::string result = std::signbit(pValue) ? "-" : "";
    if (pValue == 0) {
        return result + "0";
    }
    char buffer[64];
    const auto [end, error] =
        std::to_chars(buffer, buffer + sizeof(buffer), std::fabs(pValue), std::chars_format::scientific);
    if (error != std::errc()) {
        return "NaN";  // not reached: the buffer holds any value
    }
    // "d.ddde+XX": the digits and the exponent of the leading digit.
    const std::string_view text(buffer, static_cast<std::size_t>(end - buffer));
    const auto ePos = text.find('e');
    std::string digits;
    for (const char c : text.substr(0, ePos)) {
        if (c != '.') {
            digits.push_back(c);
        }
    }
    while (digits.size() > 1 && digits.back() == '0') {
        digits.pop_back();
    }
    int exponent = 0;
    const std::string_view exponentText = text.substr(ePos + 1);
    // std::from_chars takes a minus sign but no plus sign, so a plus is stepped over.
    std::from_chars(exponentText.data() + (exponentText.front() == '+' ? 1 : 0),
                    exponentText.data() + exponentText.size(), exponent);
    const int count = static_cast<int>(digits.size());
    const int scale = exponent + 1;  // digits before the decimal point
    // A double of 1E+14 has scale 15 and is written out in full, while 1E+15 has scale 16 and
    // takes the exponent form. Including the digit count keeps longer integers plain: the float
    // 16777216 has 8 digits and scale 8, past 7 but not past its count. At the small end 0.0001
    // has scale -3 and stays plain.
    if (scale > std::max(count, pPrecision) || scale < -3) {
        result.push_back(digits[0]);
        if (count > 1) {
            result.push_back('.');
            result.append(digits, 1);
        }
        result.append(exponent < 0 ? "E-" : "E+");
        const std::string magnitude = std::to_string(exponent < 0 ? -exponent : exponent);
        // The exponent has at least two digits: 5 becomes 05, while 100 stays as it is.
        if (magnitude.size() < 2) {
            result.push_back('0');
        }
        result.append(magnitude);
    } else if (scale <= 0) {
        result.append("0.").append(static_cast<std::size_t>(-scale), '0').append(digits);
    } else if (scale >= count) {
        result.append(digits).append(static_cast<std::size_t>(scale - count), '0');
    } else {
        result.append(digits, 0, static_cast<std::size_t>(scale))
            .append(".")
            .append(digits, static_cast<std::size_t>(scale));
    }
    return result;
}

}  // namespace

template <class T>
CNumberText::Status CNumberText::parseInteger(std::string_view pText, T& pResult) {
    const auto scanned = scanInteger(pText);
    if (!scanned) {
        return Status::Format;
    }
    if (scanned->tooLarge) {
        return Status::Overflow;
    }
    if (scanned->negative) {
        // "-0" is valid for unsigned types too; any other negative number overflows them.
        if (scanned->magnitude == 0) {
            pResult = 0;
            return Status::Ok;
        }
        if constexpr (std::is_signed_v<T>) {
            // The negative side reaches one further than the positive: 128 for std::int8_t.
            const auto limit = static_cast<std::uint64_t>(std::numeric_limits<T>::max()) + 1;
            if (scanned->magnitude > limit) {
                return Status::Overflow;
            }
            // Negating 2^63 directly is impossible, as it does not fit std::int64_t. Taking 1 off
            // first and again after the negation reaches the lowest value without leaving the
            // range.
            pResult = static_cast<T>(-static_cast<std::int64_t>(scanned->magnitude - 1) - 1);
            return Status::Ok;
        } else {
            return Status::Overflow;
        }
    }
    if (scanned->magnitude > static_cast<std::uint64_t>(std::numeric_limits<T>::max())) {
        return Status::Overflow;
    }
    pResult = static_cast<T>(scanned->magnitude);
    return Status::Ok;
}

// The template's body is visible only in this source file, so each supported type needs its
// instantiation here; a call with another type would not link.
template CNumberText::Status CNumberText::parseInteger<std::int8_t>(std::string_view, std::int8_t&);
template CNumberText::Status CNumberText::parseInteger<std::uint8_t>(std::string_view, std::uint8_t&);
template CNumberText::Status CNumberText::parseInteger<std::int16_t>(std::string_view, std::int16_t&);
template CNumberText::Status CNumberText::parseInteger<std::uint16_t>(std::string_view, std::uint16_t&);
template CNumberText::Status CNumberText::parseInteger<std::int32_t>(std::string_view, std::int32_t&);
template CNumberText::Status CNumberText::parseInteger<std::uint32_t>(std::string_view, std::uint32_t&);
template CNumberText::Status CNumberText::parseInteger<std::int64_t>(std::string_view, std::int64_t&);
template CNumberText::Status CNumberText::parseInteger<std::uint64_t>(std::string_view, std::uint64_t&);

CNumberText::Status CNumberText::parseFloat(std::string_view pText, float& pResult) {
    return parseFloating(pText, pResult);
}

CNumberText::Status CNumberText::parseDouble(std::string_view pText, double& pResult) {
    return parseFloating(pText, pResult);
}

std::string CNumberText::formatFloat(float pValue) {
    return formatFloating(pValue, 7);
}
std::string CNumberText::formatDouble(double pValue) {
    return formatFloating(pValue, 15);
}

namespace {

// Custom fixed formats first round the value to its type's custom-format precision (15 significant
// digits for a double, 7 for a float), then round that decimal text half away from zero.
template <class F>
std::string formatFixedDigits(F pValue, int pDecimals, int pSignificant) {
    // Rounding twice shows in 2.675 with 2 decimals: the stored double lies slightly below 2.675,
    // but its 15 significant digits are 2.67500000000000, so the dropped 5 rounds up to 2.68.
    const int decimals = std::clamp(pDecimals, 0, 15);
    // Catches negative zero too, which is written without a sign.
    if (pValue == 0) {
        return decimals == 0 ? "0" : "0." + std::string(static_cast<std::size_t>(decimals), '0');
    }
    char buffer[64];
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof(buffer), std::fabs(pValue),
                                            std::chars_format::scientific, pSignificant - 1);
    if (error != std::errc()) {
        return "NaN";  // not reached: the buffer holds any value
    }
    // "d.ddde+XX": the significant digits and the power of ten of the first one.
    const std::string_view text(buffer, static_cast<std::size_t>(end - buffer));
    const auto ePos = text.find('e');
    std::string significant;
    for (const char c : text.substr(0, ePos)) {
        if (c != '.') {
            significant.push_back(c);
        }
    }
    int exponent = 0;
    const std::string_view exponentText = text.substr(ePos + 1);
    std::from_chars(exponentText.data() + (exponentText.front() == '+' ? 1 : 0),
                    exponentText.data() + exponentText.size(), exponent);
    // Digits from 10^max(exponent, 0) down to 10^-decimals, then the first dropped digit.
    const int integerDigits = std::max(exponent, 0) + 1;
    const int kept = integerDigits + decimals;
    // Starting from zeros fills the gap after the point in small values and the places past the
    // last significant digit. With two decimals, 0.05 has exponent -2, so its 5 goes to index 2 of
    // "000".
    std::string digits(static_cast<std::size_t>(kept), '0');
    char dropped = '0';
    for (int i = 0; i < static_cast<int>(significant.size()); ++i) {
        const int position = (integerDigits - 1 - exponent) + i;  // index in digits
        if (position < kept) {
            digits[static_cast<std::size_t>(position)] = significant[static_cast<std::size_t>(i)];
        } else if (position == kept) {
            dropped = significant[static_cast<std::size_t>(i)];
        }
    }
    // Half away from zero needs only the first dropped digit. The carry runs left through nines:
    // 9.996 with 2 decimals holds 999 and drops 6, turns into 000 and gains a leading 1, giving
    // 10.00.
    if (dropped >= '5') {
        std::size_t i = digits.size();
        while (i > 0) {
            --i;
            if (digits[i] != '9') {
                ++digits[i];
                break;
            }
            digits[i] = '0';
            if (i == 0) {
                digits.insert(digits.begin(), '1');
            }
        }
    }
    // Counted from the right after rounding, so a digit gained by the carry belongs to the integer
    // part.
    const std::size_t integerCount = digits.size() - static_cast<std::size_t>(decimals);
    std::string result = digits.substr(0, integerCount);
    if (const auto first = result.find_first_not_of('0'); first == std::string::npos) {
        result = "0";
    } else {
        result.erase(0, first);
    }
    if (decimals > 0) {
        result += '.';
        result += digits.substr(integerCount);
    }
    // Judged by the rounded digits, not by pValue: -0.004 with 2 decimals gives "0.00" without a
    // sign.
    const bool isZero = digits.find_first_not_of('0') == std::string::npos;
    if (std::signbit(pValue) && !isZero) {
        result.insert(result.begin(), '-');
    }
    return result;
}

}  // namespace

// NaN and the infinities have no decimal digits to lay out, so they go to the general formatter.
std::string CNumberText::formatFixed(double pValue, int pDecimals) {
    return std::isfinite(pValue) ? formatFixedDigits(pValue, pDecimals, 15) : formatDouble(pValue);
}

std::string CNumberText::formatFixed(float pValue, int pDecimals) {
    return std::isfinite(pValue) ? formatFixedDigits(pValue, pDecimals, 7) : formatFloat(pValue);
}

}  // namespace Assets::Scripts::CUtility::Lang
