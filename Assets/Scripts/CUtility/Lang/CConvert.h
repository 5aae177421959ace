#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "Assets/Scripts/CUtility/Lang/CDateTime.h"
#include "Assets/Scripts/CUtility/Lang/CEnumInfo.h"
#include "Assets/Scripts/CUtility/Lang/CValue.h"

namespace Assets::Scripts::CUtility::Lang {

// Raised by CConvert::changeType when a value does not convert to the asked kind.
class CConvertError : public std::runtime_error {
public:
    enum class Reason { Format, Overflow, InvalidCast };
    CConvertError(Reason pReason, const std::string& pMessage)
        : std::runtime_error(pMessage), mReason(pReason) {}
    Reason reason() const { return mReason; }

private:
    Reason mReason;
};

// Tolerant conversions between loosely typed values, texts and dates. Numbers are read and written
// in the invariant culture ("." decimal point, "," group separator). The to... conversions never
// fail toward their caller: an absent value gives the default; a value that does not convert
// writes the failure to the error stream and gives the default.
class CConvert {
public:
    CConvert() = delete;

    static std::int32_t toInt(const CValue& pObject, std::int32_t pDefaultValue = 0);
    static std::int16_t toShort(const CValue& pObject, std::int16_t pDefaultValue = 0);
    static std::int8_t toSByte(const CValue& pObject, std::int8_t pDefaultValue = 0);
    static std::uint8_t toByte(const CValue& pObject, std::uint8_t pDefaultValue = 0);
    static std::int64_t toLong(const CValue& pObject, std::int64_t pDefaultValue = 0);
    static float toFloat(const CValue& pObject, float pDefaultValue = 0);
    static double toDouble(const CValue& pObject, double pDefaultValue = 0);
    // Absent gives the default. Texts as they are; bools "True" / "False"; integers in decimal;
    // floats and doubles by CNumberText (shortest round-trip digits); dates "yyyy-MM-dd HH:mm:ss";
    // objects the full name of their class.
    static std::string toString(const CValue& pObject, std::string_view pDefaultValue = "");
    // A described enumeration: the name of the member, or the number when no member has the value.
    template <CDescribedEnum E>
    static std::string toString(E pValue, std::string_view pDefaultValue = "");
    static bool objectToBool(const CValue& pObject, bool pDefaultValue = false);

    // The value converted to the kind by the general conversion rules. An absent value stays
    // absent. Raises CConvertError when the value does not convert: Format for a text that is no
    // value of the kind, Overflow for a number out of the kind's range, InvalidCast for a kind
    // that does not convert (a date to a number, a number to a date, anything but an object to
    // Object). A text converts to DateTime by the forms of stringToDate.
    static CValue changeType(const CValue& pObject, CValueKind pKind);

    static int boolToInt(bool pBool);
    static bool intToBool(int pInt);
    static bool stringToBool(std::optional<std::string_view> pString);

    static std::int64_t dateToLong(const CDateTime& pDate);
    static std::int32_t dateToInt(const CDateTime& pDate);
    static CDateTime longToDate(std::int64_t pLongDate);
    static CDateTime intToDate(std::int32_t pIntDate);
    static std::string toDateTimeMsString(const CDateTime& pDate);
    static std::string toDateTimeString(const CDateTime& pDate);
    static std::string toDateOnlyString(const CDateTime& pDate);
    static CDateTime stringToDate(std::optional<std::string_view> pStr);
    static std::string timeSpanToString(CTimeSpan pTimeSpan);
    static std::string timeSpanToMsString(CTimeSpan pTimeSpan);
};

template <CDescribedEnum E>
std::string CConvert::toString(E pValue, std::string_view pDefaultValue) {
    const auto raw = static_cast<std::int64_t>(pValue);
    for (const CEnumMember& member : enumMembers<E>()) {
        if (member.value == raw) {
            return std::string(member.name);
        }
    }
    return toString(CValue(pValue), pDefaultValue);
}

}  // namespace Assets::Scripts::CUtility::Lang
