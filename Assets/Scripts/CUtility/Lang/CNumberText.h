#pragma once

#include <string>
#include <string_view>

namespace Assets::Scripts::CUtility::Lang {

// Number texts in the invariant culture: "." decimal point, "," group separator, "-" and "+"
// signs, "NaN", "Infinity" and "-Infinity".
class CNumberText {
public:
    CNumberText() = delete;

    enum class Status { Ok, Format, Overflow };

    // An integer text: white space around it and a leading sign allowed, then decimal digits only.
    // Format when the text is no such number, Overflow when it does not fit T; pResult is set only
    // on Ok. Defined for the eight integer types of 8 to 64 bits.
    template <class T>
    static Status parseInteger(std::string_view pText, T& pResult);

    // A floating text: white space around it, a leading sign, group separators in the integer
    // part, a decimal point and an exponent allowed; "NaN" and "Infinity" in any letter case.
    // A finite text beyond the type's range is Overflow; one below its smallest value reads as 0.
    static Status parseFloat(std::string_view pText, float& pResult);
    static Status parseDouble(std::string_view pText, double& pResult);

    // The fewest digits that read back to the same value. The exponent form ("1E+15", "1.5E-05")
    // is used when the exponent is below -4, or at least max(15, digits) for a double and
    // max(7, digits) for a float.
    static std::string formatFloat(float pValue);
    static std::string formatDouble(double pValue);

    // The value with exactly pDecimals digits after the point (0 to 15), as the custom formats
    // "0", "0.0", "0.00" write it: the value taken to 15 significant digits (7 for a float), then
    // rounded half away from zero; no group separators, no "-" when the result is zero. NaN and
    // the infinities as formatDouble / formatFloat.
    static std::string formatFixed(double pValue, int pDecimals);
    static std::string formatFixed(float pValue, int pDecimals);
};

}  // namespace Assets::Scripts::CUtility::Lang
