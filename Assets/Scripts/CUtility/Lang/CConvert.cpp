/*
 * Turns a loosely typed value into a number, bool, text or date by dispatching on the alternative
 * it holds. The helpers in the unnamed namespace do the work and report failure by raising
 * CConvertError. The tolerant number and bool methods run them through convertOrDefault, which
 * turns that error into a log line and the default, while changeType lets it reach the caller.
 * Date texts take two steps: a regex search picks a format, then CDateText reads the text strictly
 * by it. Apart from the table of date patterns, built once on first use, no state is kept between
 * calls.
 */
#include "Assets/Scripts/CUtility/Lang/CConvert.h"

#include <cmath>
#include <cstdlib>
#include <limits>
#include <type_traits>
#include <utility>
#include <variant>

#include "Assets/Scripts/CUtility/Lang/CAsciiText.h"
#include "Assets/Scripts/CUtility/Lang/CDateText.h"
#include "Assets/Scripts/CUtility/Lang/CNumberText.h"
#include "Assets/Scripts/CUtility/Lang/CReflectable.h"
#include "Assets/Scripts/CUtility/Lang/CTypeInfo.h"
#include "Assets/Scripts/CUtility/Lang/CWhiteSpace.h"
#include "Assets/Scripts/CUtility/Log/CLog.h"
#include "Assets/Scripts/CUtility/Util/CRegex.h"

namespace Assets::Scripts::CUtility::Lang {

namespace {

using Log::CLog;
using Reason = CConvertError::Reason;

// Merges the call operators of several lambdas into one visitor for std::visit, so overload
// resolution picks the arm. An arm naming the exact type beats the generic auto arm, and the auto
// arm beats one that would need a conversion. An int8 therefore goes to auto and not to the bool
// or double arm.
template <class... F>
struct Overloaded : F... {
    using F::operator()...;
};
template <class... F>
Overloaded(F...) -> Overloaded<F...>;

// A text as it appears inside an error line: one line, at most 64 bytes.
std::string quoted(std::string_view pText) {
    constexpr std::size_t kMax = 64;
    std::string out = "'";
    std::size_t length = pText.size();
    if (length > kMax) {
        length = kMax;
        // Steps back over UTF-8 continuation bytes (10xxxxxx). If a three-byte character starts at
        // byte 63, byte 64 is a continuation, so length drops to 63 and the whole character is
        // left out. Reading pText[length] is in range because this branch needs a text longer than
        // 64 bytes.
        while (length > 0 && (static_cast<unsigned char>(pText[length]) & 0xC0) == 0x80) {
            --length;  // do not cut a character in two
        }
    }
    for (std::size_t i = 0; i < length; ++i) {
        const char c = pText[i];
        // The cast keeps bytes from 0x80 up out of the control range where char is signed; without
        // it every UTF-8 character would turn into question marks.
        out.push_back(static_cast<unsigned char>(c) < 0x20 || c == 0x7F ? '?' : c);
    }
    if (length < pText.size()) {
        out.append("...");
    }
    out.push_back('\'');
    return out;
}

std::string kindName(const CValue& pValue) {
    // An object is named by its own class, which says more than the bare kind. The second test
    // guards against an Object alternative that points to nothing; that one falls through to the
    // kind name.
    if (const auto* object = pValue.getIf<CValue::Object>(); object != nullptr && *object) {
        return (*object)->typeInfo().fullName();
    }
    return std::string(toTypeName(pValue.kind()));
}

// Takes the whole value rather than a type name so that kindName can look up the class of an
// object. The visitor arms that call it capture pValue for this reason.
[[noreturn]] void throwInvalidCast(const CValue& pValue, CValueKind pKind) {
    throw CConvertError(Reason::InvalidCast, "Invalid cast from '" + kindName(pValue) + "' to '" +
                                                 std::string(toTypeName(pKind)) + "'.");
}

[[noreturn]] void throwNumberFormat(std::string_view pText) {
    throw CConvertError(Reason::Format,
                        "The input string " + quoted(pText) + " was not in a correct format.");
}

[[noreturn]] void throwNotRecognised(std::string_view pText, std::string_view pTypeName) {
    throw CConvertError(Reason::Format, "String " + quoted(pText) + " was not recognized as a valid " +
                                            std::string(pTypeName) + ".");
}

[[noreturn]] void throwOverflow(CValueKind pKind) {
    const char* name = "";
    switch (pKind) {
        case CValueKind::SByte:
            name = "a signed byte";
            break;
        case CValueKind::Byte:
            name = "an unsigned byte";
            break;
        case CValueKind::Short:
            name = "an Int16";
            break;
        case CValueKind::UShort:
            name = "a UInt16";
            break;
        case CValueKind::Int:
            name = "an Int32";
            break;
        case CValueKind::UInt:
            name = "a UInt32";
            break;
        case CValueKind::Long:
            name = "an Int64";
            break;
        case CValueKind::ULong:
            name = "a UInt64";
            break;
        case CValueKind::Float:
            name = "a Single";
            break;
        // Kinds without a case of their own share this wording, so a new numeric kind needs a case
        // above to be named properly.
        default:
            name = "a Double";
            break;
    }
    throw CConvertError(Reason::Overflow,
                        std::string("Value was either too large or too small for ") + name + ".");
}

[[noreturn]] void throwNull() {
    throw CConvertError(Reason::InvalidCast, "Null object cannot be converted to a value type.");
}

// Maps a C++ number type to its kind at compile time, so the templates below can name their target
// in errors. A type without a branch counts as Double.
template <class T>
constexpr CValueKind kindOf() {
    if constexpr (std::is_same_v<T, bool>) {
        return CValueKind::Bool;
    } else if constexpr (std::is_same_v<T, std::int8_t>) {
        return CValueKind::SByte;
    } else if constexpr (std::is_same_v<T, std::uint8_t>) {
        return CValueKind::Byte;
    } else if constexpr (std::is_same_v<T, std::int16_t>) {
        return CValueKind::Short;
    } else if constexpr (std::is_same_v<T, std::uint16_t>) {
        return CValueKind::UShort;
    } else if constexpr (std::is_same_v<T, std::int32_t>) {
        return CValueKind::Int;
    } else if constexpr (std::is_same_v<T, std::uint32_t>) {
        return CValueKind::UInt;
    } else if constexpr (std::is_same_v<T, std::int64_t>) {
        return CValueKind::Long;
    } else if constexpr (std::is_same_v<T, std::uint64_t>) {
        return CValueKind::ULong;
    } else if constexpr (std::is_same_v<T, float>) {
        return CValueKind::Float;
    } else {
        return CValueKind::Double;
    }
}

// The nearest integer, halves to the even neighbour.
double roundHalfEven(double pValue) {
    const double floor = std::floor(pValue);
    const double diff = pValue - floor;
    // 2.5 has floor 2, which is even, and stays 2; 3.5 has floor 3 and goes up to 4. For -2.5 the
    // floor is -3 and fmod gives -1, which is not 0, so the result is -2. NaN fails both
    // comparisons and comes back as NaN.
    if (diff > 0.5 || (diff == 0.5 && std::fmod(floor, 2.0) != 0.0)) {
        return floor + 1.0;
    }
    return floor;
}

// Rounds first and checks the range afterwards, so a value just outside the range may still fit.
// For int8 the upper bound is (127 / 2 + 1) * 2 = 128: 127.4 rounds to 127 and fits, 127.5 rounds
// to 128 and overflows, and -128.5 rounds to the even -128 and fits.
template <class T>
T integerFromFloating(double pValue) {
    const double rounded = roundHalfEven(pValue);
    // The upper bound as max + 1, which a double holds exactly for every width.
    const double upper = static_cast<double>(std::numeric_limits<T>::max() / 2 + 1) * 2.0;
    // Written as a negated "in range" test so that NaN, for which every comparison is false, ends
    // in overflow as well. The cast below relies on this, since casting a floating value outside
    // the range of T is undefined.
    if (!(rounded >= static_cast<double>(std::numeric_limits<T>::min()) && rounded < upper)) {
        throwOverflow(kindOf<T>());
    }
    return static_cast<T>(rounded);
}

// One arm for each way a value can be held. Floating values are rounded, integers must fit
// unchanged, texts go through CNumberText, and dates and objects do not convert.
template <class T>
T toInteger(const CValue& pValue) {
    return std::visit(Overloaded{
                          [](std::monostate) -> T { throwNull(); },
                          [](bool b) -> T { return b ? 1 : 0; },
                          [](float f) -> T { return integerFromFloating<T>(f); },
                          [](double d) -> T { return integerFromFloating<T>(d); },
                          [](const std::string& text) -> T {
                              T result{};
                              switch (CNumberText::parseInteger(text, result)) {
                                  case CNumberText::Status::Ok:
                                      return result;
                                  case CNumberText::Status::Overflow:
                                      // Does not fall into the Format case, because throwOverflow
                                      // never returns. The Format case leaves the switch for the
                                      // throw below it.
                                      throwOverflow(kindOf<T>());
                                  case CNumberText::Status::Format:
                                      break;
                              }
                              throwNumberFormat(text);
                          },
                          [&pValue](const CDateTime&) -> T { throwInvalidCast(pValue, kindOf<T>()); },
                          [&pValue](const CValue::Object&) -> T { throwInvalidCast(pValue, kindOf<T>()); },
                          [](auto integer) -> T {
                              // std::in_range compares the mathematical values whatever the
                              // signedness. -1 for a uint8 and 200 for an int8 are both refused,
                              // where a plain cast would wrap them.
                              if (!std::in_range<T>(integer)) {
                                  throwOverflow(kindOf<T>());
                              }
                              return static_cast<T>(integer);
                          },
                      },
                      pValue.storage());
}

// A float has no arm of its own here: the generic arm at the end fits it exactly and wins over the
// double arm, which would need a promotion. Only doubles therefore pass the overflow test.
template <class F>
F toFloating(const CValue& pValue) {
    return std::visit(Overloaded{
                          [](std::monostate) -> F { throwNull(); },
                          [](bool b) -> F { return b ? F(1) : F(0); },
                          [](double d) -> F {
                              const F result = static_cast<F>(d);
                              // A finite double beyond the range of float, such as 1e39, becomes
                              // infinite in the cast and counts as overflow. A value that was
                              // infinite before stays infinite, and NaN passes through.
                              if (std::isinf(result) && !std::isinf(d)) {
                                  throwOverflow(kindOf<F>());
                              }
                              return result;
                          },
                          [](const std::string& text) -> F {
                              F result{};
                              CNumberText::Status status = CNumberText::Status::Format;
                              // Decided at compile time, so each instantiation hands its result
                              // variable only to the parser for that type.
                              if constexpr (std::is_same_v<F, float>) {
                                  status = CNumberText::parseFloat(text, result);
                              } else {
                                  status = CNumberText::parseDouble(text, result);
                              }
                              switch (status) {
                                  case CNumberText::Status::Ok:
                                      return result;
                                  case CNumberText::Status::Overflow:
                                      throwOverflow(kindOf<F>());
                                  case CNumberText::Status::Format:
                                      break;
                              }
                              throwNumberFormat(text);
                          },
                          [&pValue](const CDateTime&) -> F { throwInvalidCast(pValue, kindOf<F>()); },
                          [&pValue](const CValue::Object&) -> F { throwInvalidCast(pValue, kindOf<F>()); },
                          [](auto number) -> F { return static_cast<F>(number); },
                      },
                      pValue.storage());
}

// Any number other than zero is true, so 0.1 and NaN are too. A text must be the word True or
// False in any letter case; "1" is refused here, though stringToBool accepts it.
bool toBool(const CValue& pValue) {
    return std::visit(
        Overloaded{
            [](std::monostate) -> bool { throwNull(); },
            [](bool b) { return b; },
            [](const std::string& text) -> bool {
                std::string_view trimmed = CWhiteSpace::trimNumberWhite(text);
                // NUL characters left at the end of the text would defeat the comparison of whole
                // words below.
                while (!trimmed.empty() && trimmed.back() == '\0') {
                    trimmed.remove_suffix(1);
                }
                if (CAsciiText::equalsIgnoreCase(trimmed, "True")) {
                    return true;
                }
                if (CAsciiText::equalsIgnoreCase(trimmed, "False")) {
                    return false;
                }
                // Quotes the text as it came in, before trimming, so the error shows what the
                // caller passed.
                throwNotRecognised(text, "Boolean");
            },
            [&pValue](const CDateTime&) -> bool { throwInvalidCast(pValue, CValueKind::Bool); },
            [&pValue](const CValue::Object&) -> bool { throwInvalidCast(pValue, CValueKind::Bool); },
            [](auto number) { return number != 0; },
        },
        pValue.storage());
}

// Shared by toText and toDateTimeString, which keeps a date written through either of them the
// same.
constexpr std::string_view kDateTimePattern = "yyyy-MM-dd HH:mm:ss";

// Has an arm for every alternative and raises no conversion error, which is why toString calls it
// without convertOrDefault.
std::string toText(const CValue& pValue) {
    return std::visit(Overloaded{
                          [](std::monostate) { return std::string(); },
                          [](bool b) { return std::string(b ? "True" : "False"); },
                          [](float f) { return CNumberText::formatFloat(f); },
                          [](double d) { return CNumberText::formatDouble(d); },
                          [](const std::string& text) { return text; },
                          [](const CDateTime& date) { return CDateText::format(date, kDateTimePattern); },
                          [](const CValue::Object& object) {
                              return object ? object->typeInfo().fullName() : std::string();
                          },
                          [](auto integer) { return std::to_string(integer); },
                      },
                      pValue.storage());
}

// MatchFailed is kept apart from NoDate because stringToDate logs only the first. toDate treats
// both as a text that is not recognised.
enum class DateRead { Ok, NoDate, MatchFailed };

// The format for a date text: the first pattern found anywhere in it.
std::string_view chooseDateFormat(std::string_view pText, bool& pMatchFailed) {
    struct DatePattern {
        Util::CRegex regex;
        std::string_view format;
    };
    // The order matters because a pattern may match anywhere in the text. "2024-05-06 07:08:09"
    // also contains a plain date, so trying that pattern earlier would choose "yyyy-MM-dd" and the
    // strict reading would fail on the rest. A match only selects the format: "2024-1-2" selects
    // "yyyy-MM-dd" and is then refused by parseExact for its short month.
    static const DatePattern sPatterns[] = {
        {Util::CRegex("[0-9]{1,}-[0-9]{1,2}-[0-9]{1,2} [0-9]{1,2}:[0-9]{1,2}:[0-9]{1,2}.[0-9]{3}"),
         "yyyy-MM-dd HH:mm:ss.fff"},
        {Util::CRegex("[0-9]{1,}-[0-9]{1,2}-[0-9]{1,2} [0-9]{1,2}:[0-9]{1,2}:[0-9]{1,2}"),
         "yyyy-MM-dd HH:mm:ss"},
        {Util::CRegex("[0-9]{1,}-[0-9]{1,2}-[0-9]{1,2}"), "yyyy-MM-dd"},
        {Util::CRegex("[0-9]{1,2}:[0-9]{1,2}:[0-9]{1,2}.[0-9]{3}"), "HH:mm:ss.fff"},
        {Util::CRegex("[0-9]{1,2}:[0-9]{1,2}:[0-9]{1,2}"), "HH:mm:ss"},
    };
    pMatchFailed = false;
    for (const DatePattern& pattern : sPatterns) {
        const auto result = pattern.regex.search(pText);
        if (result == Util::CRegex::Result::Match) {
            return pattern.format;
        }
        // Any outcome besides Match and NoMatch means the search itself did not finish. The loop
        // stops there, since a later pattern could choose a format for a text that an earlier one
        // fits better.
        if (result != Util::CRegex::Result::NoMatch) {
            pMatchFailed = true;
            return {};
        }
    }
    // A text that follows this format would have matched the first pattern, so arriving here leads
    // to a refusal in parseExact.
    return "yyyy-MM-dd HH:mm:ss.fff";
}

// Reads a date text by the date patterns. The longest format has 23 characters, and every format
// reads texts of its own length only, so a longer text is no date whatever pattern it shows.
DateRead readDateText(std::string_view pText, CDateTime& pResult) {
    constexpr std::size_t kLongestFormat = 23;
    const std::string_view text = CWhiteSpace::trim(pText);
    // The length is checked after trimming, so surrounding white space does not count, and before
    // the patterns run, so the regex search sees at most 23 bytes.
    if (text.empty() || text.size() > kLongestFormat) {
        return DateRead::NoDate;
    }
    bool matchFailed = false;
    const std::string_view format = chooseDateFormat(text, matchFailed);
    if (matchFailed) {
        return DateRead::MatchFailed;
    }
    const auto date = CDateText::parseExact(text, format);
    if (!date) {
        return DateRead::NoDate;
    }
    // Written only on success; on the other results the caller's variable keeps what it held.
    pResult = *date;
    return DateRead::Ok;
}

// A date passes through unchanged and a text is read by the date patterns. Every other present
// value is an invalid cast, numbers included: digits such as 20240506 are read by intToDate
// instead.
CDateTime toDate(const CValue& pValue) {
    if (const auto* date = pValue.getIf<CDateTime>()) {
        return *date;
    }
    if (pValue.isAbsent()) {
        throwNull();
    }
    const auto* text = pValue.getIf<std::string>();
    if (text == nullptr) {
        throwInvalidCast(pValue, CValueKind::DateTime);
    }
    CDateTime result;
    if (readDateText(*text, result) != DateRead::Ok) {
        throwNotRecognised(*text, "DateTime");
    }
    return result;
}

// The to... conversions: absent gives the default, a failure an error line and the default.
template <class T, class Convert>
T convertOrDefault(const CValue& pObject, T pDefaultValue, std::string_view pOperation, Convert pConvert) {
    if (pObject.isAbsent()) {
        return pDefaultValue;
    }
    try {
        return pConvert(pObject);
    } catch (const CConvertError& error) {
        CLog::e("CConvert." + std::string(pOperation) + ": " + error.what());
        return pDefaultValue;
    }
}

// Shared by longToDate and intToDate: digits that name no date are logged, and a
// default-constructed CDateTime is returned.
CDateTime dateFromDigits(std::string_view pText, std::string_view pFormat, std::string_view pOperation) {
    if (const auto date = CDateText::parseExact(pText, pFormat)) {
        return *date;
    }
    CLog::e("CConvert." + std::string(pOperation) + ": String " + quoted(pText) +
            " was not recognized as a valid DateTime.");
    return CDateTime();
}

// Minutes, seconds and (when asked) milliseconds of a span, as a span format writes them: the
// parts of its absolute value, hours and days left out.
std::string spanText(CTimeSpan pSpan, bool pWithMilliseconds) {
    // The remainder is taken before the sign is dropped. It is always smaller than a day, so
    // negating it cannot overflow, whereas negating the most negative count could. A span of -90
    // seconds gives "01:30".
    std::int64_t time = pSpan.count() % CDateTime::TicksPerDay;
    if (time < 0) {
        time = -time;
    }
    const auto two = [](std::int64_t value) {
        return std::string(value < 10 ? "0" : "") + std::to_string(value);
    };
    std::string text =
        two(time / (CDateTime::TicksPerSecond * 60) % 60) + ":" + two(time / CDateTime::TicksPerSecond % 60);
    if (pWithMilliseconds) {
        // Cuts off whatever is below a millisecond without rounding. The two tests below pad to
        // three digits: 5 becomes "005" and 45 becomes "045".
        const std::int64_t ms = time % CDateTime::TicksPerSecond / CDateTime::TicksPerMillisecond;
        text += "." + std::string(ms < 100 ? "0" : "") + (ms < 10 ? "0" : "") + std::to_string(ms);
    }
    return text;
}

}  // namespace

// The template argument matches the return type, so the range check is that of the type the caller
// receives. The other integer methods follow the same scheme.
std::int32_t CConvert::toInt(const CValue& pObject, std::int32_t pDefaultValue) {
    return convertOrDefault(pObject, pDefaultValue, "toInt", toInteger<std::int32_t>);
}

std::int16_t CConvert::toShort(const CValue& pObject, std::int16_t pDefaultValue) {
    return convertOrDefault(pObject, pDefaultValue, "toShort", toInteger<std::int16_t>);
}

std::int8_t CConvert::toSByte(const CValue& pObject, std::int8_t pDefaultValue) {
    return convertOrDefault(pObject, pDefaultValue, "toSByte", toInteger<std::int8_t>);
}

std::uint8_t CConvert::toByte(const CValue& pObject, std::uint8_t pDefaultValue) {
    return convertOrDefault(pObject, pDefaultValue, "toByte", toInteger<std::uint8_t>);
}

std::int64_t CConvert::toLong(const CValue& pObject, std::int64_t pDefaultValue) {
    return convertOrDefault(pObject, pDefaultValue, "toLong", toInteger<std::int64_t>);
}

float CConvert::toFloat(const CValue& pObject, float pDefaultValue) {
    return convertOrDefault(pObject, pDefaultValue, "toFloat", toFloating<float>);
}

double CConvert::toDouble(const CValue& pObject, double pDefaultValue) {
    return convertOrDefault(pObject, pDefaultValue, "toDouble", toFloating<double>);
}

std::string CConvert::toString(const CValue& pObject, std::string_view pDefaultValue) {
    // The default stands in for an absent value only; an empty text is returned as it is.
    if (pObject.isAbsent()) {
        return std::string(pDefaultValue);
    }
    return toText(pObject);
}

bool CConvert::objectToBool(const CValue& pObject, bool pDefaultValue) {
    return convertOrDefault(pObject, pDefaultValue, "objectToBool", toBool);
}

// Uses the same helpers as the tolerant methods but catches nothing, so a caller must be ready for
// CConvertError.
CValue CConvert::changeType(const CValue& pObject, CValueKind pKind) {
    if (pObject.isAbsent()) {
        return pObject;
    }
    switch (pKind) {
        case CValueKind::Bool:
            return toBool(pObject);
        case CValueKind::SByte:
            return toInteger<std::int8_t>(pObject);
        case CValueKind::Byte:
            return toInteger<std::uint8_t>(pObject);
        case CValueKind::Short:
            return toInteger<std::int16_t>(pObject);
        case CValueKind::UShort:
            return toInteger<std::uint16_t>(pObject);
        case CValueKind::Int:
            return toInteger<std::int32_t>(pObject);
        case CValueKind::UInt:
            return toInteger<std::uint32_t>(pObject);
        case CValueKind::Long:
            return toInteger<std::int64_t>(pObject);
        case CValueKind::ULong:
            return toInteger<std::uint64_t>(pObject);
        case CValueKind::Float:
            return toFloating<float>(pObject);
        case CValueKind::Double:
            return toFloating<double>(pObject);
        case CValueKind::String:
            return toText(pObject);
        case CValueKind::DateTime:
            return toDate(pObject);
        case CValueKind::Object:
            // Nothing is wrapped into an object: only a value that already holds one passes,
            // unchanged.
            if (!pObject.is<CValue::Object>()) {
                throwInvalidCast(pObject, pKind);
            }
            return pObject;
        // A present value cannot be made absent, so this case leaves the switch for the throw
        // below, as does a kind that is not listed.
        case CValueKind::Absent:
            break;
    }
    throwInvalidCast(pObject, pKind);
}

int CConvert::boolToInt(bool pBool) {
    return pBool ? 1 : 0;
}

// Only 1 counts as true. 2 gives false here, while objectToBool gives true for it.
bool CConvert::intToBool(int pInt) {
    return pInt == 1;
}

bool CConvert::stringToBool(std::optional<std::string_view> pString) {
    if (!pString) {
        return false;
    }
    // Compares without trimming and logs nothing: " true" and "01" are simply false.
    return *pString == "True" || CAsciiText::equalsIgnoreCase(*pString, "true") || *pString == "1" ||
           *pString == "00001";
}

std::int64_t CConvert::dateToLong(const CDateTime& pDate) {
    // Widened before multiplying, since the product does not fit 32 bits. 2024-05-06 07:08:09
    // gives 20240506 * 1000000 + 70000 + 800 + 9 = 20240506070809. Fractions of a second are lost.
    return static_cast<std::int64_t>(dateToInt(pDate)) * 1'000'000 + pDate.hour() * 10'000 +
           pDate.minute() * 100 + pDate.second();
}

std::int32_t CConvert::dateToInt(const CDateTime& pDate) {
    // 2024-05-06 becomes 20240506. The largest year, 9999, gives 99991231 at most, which fits 32
    // bits.
    return pDate.year() * 10'000 + pDate.month() * 100 + pDate.day();
}

CDateTime CConvert::longToDate(std::int64_t pLongDate) {
    // The digits of the magnitude, at least 14 of them, behind the sign.
    const std::uint64_t magnitude =
        pLongDate < 0 ? 0 - static_cast<std::uint64_t>(pLongDate) : static_cast<std::uint64_t>(pLongDate);
    std::string digits = std::to_string(magnitude);
    // Leading zeros of the year vanish in a number and are put back here: 9870506070809 has 13
    // digits and becomes "09870506070809", year 987. Zero becomes fourteen zeros and is refused
    // for its month 0.
    if (digits.size() < 14) {
        digits.insert(0, 14 - digits.size(), '0');
    }
    // A minus sign is no digit, so parseExact refuses each negative number, and the log line shows
    // it with its sign.
    if (pLongDate < 0) {
        digits.insert(0, "-");
    }
    return dateFromDigits(digits, "yyyyMMddHHmmss", "longToDate");
}

CDateTime CConvert::intToDate(std::int32_t pIntDate) {
    // No zeros are added in front, so only positive numbers of eight digits can be read; others
    // are logged and give the default date.
    return dateFromDigits(std::to_string(pIntDate), "yyyyMMdd", "intToDate");
}

std::string CConvert::toDateTimeMsString(const CDateTime& pDate) {
    return CDateText::format(pDate, "yyyy-MM-dd HH:mm:ss.fff");
}

std::string CConvert::toDateTimeString(const CDateTime& pDate) {
    return CDateText::format(pDate, kDateTimePattern);
}

std::string CConvert::toDateOnlyString(const CDateTime& pDate) {
    return CDateText::format(pDate, "yyyy-MM-dd");
}

// Missing, empty and unreadable texts give the default date without a log line; only a failed
// pattern search is logged. A text with a time alone, such as "07:08:09", gives that time on the
// current day.
CDateTime CConvert::stringToDate(std::optional<std::string_view> pStr) {
    if (!pStr || pStr->empty()) {
        return CDateTime();
    }
    CDateTime result;
    switch (readDateText(*pStr, result)) {
        case DateRead::Ok:
            return result;
        case DateRead::MatchFailed:
            CLog::e("CConvert.stringToDate: the date patterns could not be matched");
            break;
        case DateRead::NoDate:
            break;
    }
    return CDateTime();
}

std::string CConvert::timeSpanToString(CTimeSpan pTimeSpan) {
    return spanText(pTimeSpan, false);
}

std::string CConvert::timeSpanToMsString(CTimeSpan pTimeSpan) {
    return spanText(pTimeSpan, true);
}

}  // namespace Assets::Scripts::CUtility::Lang
