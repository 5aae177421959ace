// Number and bool texts through every CConvert reader and changeType; a number that is read must
// read back from its own text form.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "Assets/Scripts/CUtility/Lang/CConvert.h"

using Assets::Scripts::CUtility::Lang::CConvert;
using Assets::Scripts::CUtility::Lang::CConvertError;
using Assets::Scripts::CUtility::Lang::CValue;
using Assets::Scripts::CUtility::Lang::CValueKind;

namespace {

void check(bool pCondition) {
    if (!pCondition) {
        __builtin_trap();
    }
}

// Two different defaults tell a value that was read from one that was not.
template <class T, class Read>
void roundTrip(const CValue& pText, Read pRead, T pDefaultA, T pDefaultB) {
    // Unreadable text makes each call return its own default, such as 1 and 2, so a and b differ
    // and the round trip is skipped. The text "1" gives 1 both times and is tested.
    const T a = pRead(pText, pDefaultA);
    const T b = pRead(pText, pDefaultB);
    // NaN never equals itself, so the comparison after rereading could not hold for it. The cast
    // lets the integer types use the same isnan call.
    if (a == b && !(std::isnan(static_cast<double>(a)))) {
        const std::string written = CConvert::toString(CValue(a));
        check(pRead(CValue(std::string_view(written)), pDefaultA) == a);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const CValue value(text);
    roundTrip<std::int32_t>(
        value, [](const CValue& v, std::int32_t d) { return CConvert::toInt(v, d); }, 1, 2);
    // T is named explicitly because the literals 1 and 2 are int and would otherwise make T int
    // instead of the narrower type.
    roundTrip<std::int16_t>(
        value, [](const CValue& v, std::int16_t d) { return CConvert::toShort(v, d); }, 1, 2);
    roundTrip<std::int8_t>(
        value, [](const CValue& v, std::int8_t d) { return CConvert::toSByte(v, d); }, 1, 2);
    roundTrip<std::uint8_t>(
        value, [](const CValue& v, std::uint8_t d) { return CConvert::toByte(v, d); }, 1, 2);
    roundTrip<std::int64_t>(
        value, [](const CValue& v, std::int64_t d) { return CConvert::toLong(v, d); }, 1, 2);
    roundTrip<float>(
        value, [](const CValue& v, float d) { return CConvert::toFloat(v, d); }, 0.5f, 1.5f);
    roundTrip<double>(
        value, [](const CValue& v, double d) { return CConvert::toDouble(v, d); }, 0.5, 1.5);
    // Results are dropped here; these calls only have to return, since an exception from either
    // would escape and end the run.
    CConvert::objectToBool(value);
    CConvert::stringToBool(text);
    // Steps through the integer values from Absent to Object, so a kind declared outside that
    // range would not be tried.
    for (int kind = static_cast<int>(CValueKind::Absent); kind <= static_cast<int>(CValueKind::Object);
         ++kind) {
        // The try sits inside the loop so that one refused conversion does not keep the later
        // kinds from being tried. Only CConvertError counts as a refusal; another exception type
        // ends the run.
        try {
            CConvert::changeType(value, static_cast<CValueKind>(kind));
        } catch (const CConvertError&) {
        }
    }
    return 0;
}
