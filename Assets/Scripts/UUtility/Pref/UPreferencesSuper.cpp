/*
 * Copies the described fields of a record to and from the stored settings by walking the type's
 * field list. Saving and loading sort each field with the same kind test, so the form written is
 * the form expected back. The actual storing and fetching goes through virtual hooks, which lets a
 * derived record change the stored form while the conversions stay here. On loading, a fetched
 * value may be absent, meaning unreadable; this is reported, and the field then takes a zero value
 * or, for an enumeration, keeps its own.
 */
#include "Assets/Scripts/UUtility/Pref/UPreferencesSuper.h"

#include <cstdint>
#include <exception>
#include <string>

#include "Assets/Scripts/CUtility/Lang/CConvert.h"
#include "Assets/Scripts/CUtility/Lang/CTypeInfo.h"
#include "Assets/Scripts/UUtility/Log/UDebug.h"
#include "engine/storage/StoredSettings.h"

namespace Assets::Scripts::UUtility::IO {

using CUtility::Lang::CConvert;
using CUtility::Lang::CConvertError;
using CUtility::Lang::CDateTime;
using CUtility::Lang::CFieldInfo;
using CUtility::Lang::CFieldKind;
using CUtility::Lang::CValue;
using CUtility::Lang::CValueKind;
using Log::UDebug;

namespace {

// The stored kinds, in the order a field's kind is tested.
enum class StoredKind { Int, Long, Float, Text, Bool, Enum, DateTime, Unsupported };

// The field's own kind is tested before its value kind, because for an enumeration the value kind
// only tells which number type enumValue must produce.
StoredKind storedKindOf(const CFieldInfo& pFieldInfo) {
    if (pFieldInfo.kind == CFieldKind::Enum) {
        return StoredKind::Enum;
    }
    if (pFieldInfo.kind != CFieldKind::Value) {
        return StoredKind::Unsupported;
    }
    switch (pFieldInfo.valueKind) {
        case CValueKind::Int:
        // The narrower integers share the stored int, which holds them without loss; intOfWidth
        // narrows them again on loading.
        case CValueKind::Short:
        case CValueKind::SByte:
            return StoredKind::Int;
        case CValueKind::Long:
            return StoredKind::Long;
        case CValueKind::Float:
            return StoredKind::Float;
        case CValueKind::String:
            return StoredKind::Text;
        case CValueKind::Bool:
            return StoredKind::Bool;
        case CValueKind::DateTime:
            return StoredKind::DateTime;
        default:
            return StoredKind::Unsupported;
    }
}

// "Double" for "System.Double", the class name for an object field.
std::string simpleTypeName(const CFieldInfo& pFieldInfo) {
    std::string fullName = pFieldInfo.typeName;
    // declaredType is itself called to get the type, so it is checked for null first; without one
    // the plain type name is used.
    if (pFieldInfo.kind == CFieldKind::Object && pFieldInfo.declaredType != nullptr) {
        fullName = pFieldInfo.declaredType().fullName();
    }
    const auto dot = fullName.find_last_of('.');
    return dot == std::string::npos ? fullName : fullName.substr(dot + 1);
}

// The member's name, or the decimal number when no member has the value.
std::string enumText(const CFieldInfo& pFieldInfo, const CValue& pValue) {
    const std::int64_t raw = CConvert::toLong(pValue);
    for (const auto& member : pFieldInfo.enumMembers) {
        // The first member with the value wins. If two names share a value, the earlier one is
        // stored, and it still loads as the same number.
        if (member.value == raw) {
            return std::string(member.name);
        }
    }
    return CConvert::toString(pValue);
}

// The stored text as a value of the enumeration: a member name (exact case) or a number. Absent
// when it is neither.
CValue enumValue(const CFieldInfo& pFieldInfo, const std::string& pText) {
    for (const auto& member : pFieldInfo.enumMembers) {
        if (member.name == pText) {
            return CConvert::changeType(CValue(member.value), pFieldInfo.valueKind);
        }
    }
    // The counterpart of the number fallback in enumText: a stored "7" that names no member comes
    // back as the number 7. loadField catches the CConvertError of a text that does not convert.
    return CConvert::changeType(CValue(pText), pFieldInfo.valueKind);
}

// The int read back, narrowed to the field's own width.
CValue intOfWidth(CValueKind pKind, std::int32_t pValue) {
    switch (pKind) {
        case CValueKind::Short:
            return CValue(CConvert::toShort(CValue(pValue)));
        case CValueKind::SByte:
            return CValue(CConvert::toSByte(CValue(pValue)));
        default:
            return CValue(pValue);
    }
}

}  // namespace

// A field "level" of a class "Game.Prefs" gets the key "Game.Prefs.level". Renaming the class or
// the field therefore cuts it off from values already stored, and two records of the same class
// share their keys.
std::string UPreferencesSuper::getFieldKey(std::string_view pFieldName) const {
    std::string key = typeInfo().fullName();
    key += '.';
    key += pFieldName;
    return key;
}

void UPreferencesSuper::saveToPreferences() {
    for (const CFieldInfo& field : typeInfo().fields()) {
        subSetPreferencesByType(field);
    }
    // A single commit after the loop covers all fields; a field of an unsupported kind has only
    // been logged by then and does not stop the others.
    engine::StoredSettings::save();
}

void UPreferencesSuper::saveOneFieldToPreferences(std::string_view pFieldName) {
    for (const CFieldInfo& field : typeInfo().fields()) {
        if (field.name == pFieldName) {
            subSetPreferencesByType(field);
            engine::StoredSettings::save();
            return;
        }
    }
}

void UPreferencesSuper::loadFromPreferences() {
    for (const CFieldInfo& field : typeInfo().fields()) {
        // Without this test a missing key would be fetched as 0 or the empty text and overwrite
        // the value the field already has.
        if (!engine::StoredSettings::hasKey(getFieldKey(field.name))) {
            continue;
        }
        try {
            loadField(field);
        } catch (const std::exception& error) {
            // A value the field refuses leaves it unchanged; the next fields still load.
            UDebug::LogError("loadFromPreferences... " + field.name + ": " + error.what());
        }
    }
}

void UPreferencesSuper::subSetPreferencesByType(const CFieldInfo& pFieldInfo) {
    const std::string key = getFieldKey(pFieldInfo.name);
    const StoredKind stored = storedKindOf(pFieldInfo);
    if (stored == StoredKind::Unsupported) {
        UDebug::LogError("[Error] subSetPreferencesByType... UnDefine Type:" + simpleTypeName(pFieldInfo));
        return;
    }
    const CValue value = pFieldInfo.read(*this);
    switch (stored) {
        case StoredKind::Int:
            // The conversion matters: subSetValue stores by the type the value holds, so a short
            // has to become an int first.
            subSetValue(key, CValue(CConvert::toInt(value)));
            break;
        // A 64-bit number such as 5000000000 does not fit the 32-bit stored int, so it is written
        // as decimal text.
        case StoredKind::Long:
        case StoredKind::Text:
            subSetValue(key, CValue(CConvert::toString(value)));
            break;
        case StoredKind::Float:
            subSetValue(key, CValue(CConvert::toFloat(value)));
            break;
        // Bools have their own hook, since subSetValue has no branch for them.
        case StoredKind::Bool:
            subSetBool(key, CConvert::objectToBool(value));
            break;
        case StoredKind::Enum:
            subSetValue(key, CValue(enumText(pFieldInfo, value)));
            break;
        case StoredKind::DateTime: {
            // The pointer is null when the value holds no date-time; a default one is then
            // written.
            const CDateTime* date = value.getIf<CDateTime>();
            subSetValue(key, CValue(CConvert::toDateTimeString(date != nullptr ? *date : CDateTime())));
            break;
        }
        // Already handled by the early return above; the case only completes the switch.
        case StoredKind::Unsupported:
            break;
    }
}

void UPreferencesSuper::reportUnreadable(std::string_view pKey, std::string_view pReason,
                                         std::string_view pInstead) {
    UDebug::LogWarning("loadFromPreferences... the stored value of \"" + std::string(pKey) +
                       "\" cannot be read (" + std::string(pReason) + "); " + std::string(pInstead));
}

// Both failures end in an absent value, which the callers still convert and assign. Their pInstead
// text must therefore match what that conversion gives.
CValue UPreferencesSuper::readableAs(std::string_view pKey, const CValue& pValue, CValueKind pKind,
                                     std::string_view pInstead) {
    if (pValue.isAbsent()) {
        reportUnreadable(pKey, kUnreadableReason, pInstead);
        return CValue();
    }
    try {
        return CConvert::changeType(pValue, pKind);
    } catch (const CConvertError& error) {
        reportUnreadable(pKey, error.what(), pInstead);
        return CValue();
    }
}

void UPreferencesSuper::loadField(const CFieldInfo& pFieldInfo) {
    const std::string key = getFieldKey(pFieldInfo.name);
    switch (storedKindOf(pFieldInfo)) {
        case StoredKind::Int: {
            const CValue value =
                readableAs(key, subGetValue(key, CValueKind::Int), CValueKind::Int, "the field reads as 0");
            pFieldInfo.assign(*this, intOfWidth(pFieldInfo.valueKind, CConvert::toInt(value)));
            break;
        }
        case StoredKind::Long: {
            const CValue text = subGetValue(key, CValueKind::String);
            // An absent value is passed on as it is. Turned into text first, it would no longer
            // count as absent and the warning would give a different reason.
            const CValue value = readableAs(key, text.isAbsent() ? text : CValue(CConvert::toString(text)),
                                            CValueKind::Long, "the field reads as 0");
            pFieldInfo.assign(*this, CValue(CConvert::toLong(value)));
            break;
        }
        case StoredKind::Float: {
            const CValue value = readableAs(key, subGetValue(key, CValueKind::Float), CValueKind::Float,
                                            "the field reads as 0");
            pFieldInfo.assign(*this, CValue(CConvert::toFloat(value)));
            break;
        }
        case StoredKind::Text: {
            const CValue text = subGetValue(key, CValueKind::String);
            // Every text is acceptable as it stands, so only absence is reported, and the
            // assignment still follows.
            if (text.isAbsent()) {
                reportUnreadable(key, kUnreadableReason, "the field reads as the empty text");
            }
            pFieldInfo.assign(*this, CValue(CConvert::toString(text)));
            break;
        }
        case StoredKind::Bool:
            // Any warning is left to subGetBool, since a bool cannot show that the stored value
            // was unreadable.
            pFieldInfo.assign(*this, CValue(subGetBool(key)));
            break;
        case StoredKind::Enum: {
            const CValue stored = subGetValue(key, CValueKind::String);
            if (stored.isAbsent()) {
                // Unlike the other kinds, an unreadable enumeration leaves the field alone, so no
                // number is forced on it.
                reportUnreadable(key, kUnreadableReason, "the field keeps its value");
                break;
            }
            const std::string text = CConvert::toString(stored);
            // An empty text names no member; the field keeps its value, without a warning.
            if (text.empty()) {
                break;
            }
            CValue value;
            // Only the conversion is guarded. If the field refuses the value in assign, the
            // exception reaches loadFromPreferences instead.
            try {
                value = enumValue(pFieldInfo, text);
            } catch (const CConvertError&) {
                UDebug::LogWarning("loadFromPreferences... " + pFieldInfo.name + " is no member of " +
                                   simpleTypeName(pFieldInfo) + ": " + text);
                break;
            }
            pFieldInfo.assign(*this, value);
            break;
        }
        case StoredKind::DateTime: {
            const CValue stored = subGetValue(key, CValueKind::String);
            if (stored.isAbsent()) {
                reportUnreadable(key, kUnreadableReason, "the field reads as the zero date");
            }
            // An absent value takes the same path as a stored one, so the zero date announced in
            // the warning depends on how these two conversions treat it.
            pFieldInfo.assign(*this, CValue(CConvert::stringToDate(CConvert::toString(stored))));
            break;
        }
        case StoredKind::Unsupported:
            UDebug::LogError("[Error] loadFromPreferences... UnDefine Type:" + simpleTypeName(pFieldInfo));
            break;
    }
}

void UPreferencesSuper::subSetValue(std::string_view pKey, const CValue& pValue) {
    // getIf tests the type held and converts nothing, so callers wrap their value as exactly an
    // int, a float or a string.
    if (const auto* number = pValue.getIf<std::int32_t>()) {
        engine::StoredSettings::setInt(pKey, *number);
    } else if (const auto* real = pValue.getIf<float>()) {
        engine::StoredSettings::setFloat(pKey, *real);
    } else if (const auto* text = pValue.getIf<std::string>()) {
        engine::StoredSettings::setString(pKey, *text);
    }
}

void UPreferencesSuper::subSetBool(std::string_view pKey, bool pBoolValue) {
    engine::StoredSettings::setInt(pKey, CConvert::boolToInt(pBoolValue));
}

// Long and Bool have no case of their own: loadField asks for a long as String and reads a bool
// through subGetBool.
CValue UPreferencesSuper::subGetValue(std::string_view pKey, CValueKind pType) {
    switch (pType) {
        case CValueKind::Int:
        case CValueKind::Short:
        case CValueKind::SByte:
            return CValue(engine::StoredSettings::getInt(pKey, 0));
        case CValueKind::Float:
            return CValue(engine::StoredSettings::getFloat(pKey, 0.0f));
        case CValueKind::String:
            return CValue(engine::StoredSettings::getString(pKey, ""));
        default:
            return CValue();
    }
}

// Must mirror subSetBool. An override that changes the stored form has to replace both, as the
// scrambled record does with "00001" and "00000".
bool UPreferencesSuper::subGetBool(std::string_view pKey) {
    return CConvert::intToBool(engine::StoredSettings::getInt(pKey, 0));
}

}  // namespace Assets::Scripts::UUtility::IO
