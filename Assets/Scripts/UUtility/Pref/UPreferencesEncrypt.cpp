#include "Assets/Scripts/UUtility/Pref/UPreferencesEncrypt.h"

#include <string>

#include "Assets/Scripts/CUtility/Lang/CConvert.h"
#include "Assets/Scripts/CUtility/Math/CBase64Util.h"
#include "Assets/Scripts/UUtility/Log/UDebug.h"
#include "engine/core/Runtime.h"
#include "engine/platform/Application.h"
#include "engine/storage/StoredSettings.h"

namespace Assets::Scripts::UUtility::IO {

using CUtility::Lang::CConvert;
using CUtility::Lang::CValue;
using CUtility::Lang::CValueKind;
using CUtility::Math::CBase64Util;

namespace {

char& separator() {
    static char sSeparator = UPreferencesEncrypt::kDefaultScrambleKeySeparator;
    return sSeparator;
}

}  // namespace

void UPreferencesEncrypt::setScrambleKeySeparator(char pSeparator) {
    separator() = pSeparator;
}

char UPreferencesEncrypt::getScrambleKeySeparator() {
    return separator();
}

std::string UPreferencesEncrypt::getScrambleKeyText(std::string_view pKey) {
    // Without a runtime the stored settings live in memory only, so no device is needed.
    std::string keyText =
        engine::Runtime::current() != nullptr ? engine::Application::deviceUniqueIdentifier() : std::string();
    keyText += separator();
    keyText += pKey;
    return keyText;
}

void UPreferencesEncrypt::subSetValue(std::string_view pKey, const CValue& pValue) {
    const std::string text = CConvert::toString(pValue);
    const std::string keyText = getScrambleKeyText(pKey);
    engine::StoredSettings::setString(pKey, CBase64Util::encodeToBase64WS(keyText, text).value_or(""));
}

void UPreferencesEncrypt::subSetBool(std::string_view pKey, bool pBoolValue) {
    subSetValue(pKey, CValue(pBoolValue ? "00001" : "00000"));
}

CValue UPreferencesEncrypt::subGetValue(std::string_view pKey, CValueKind) {
    const std::string stored = engine::StoredSettings::getString(pKey, "");
    const std::string keyText = getScrambleKeyText(pKey);
    std::string text = CBase64Util::decodeFromBase64WS(keyText, stored).value_or("");
    // Only a text this device wrote scrambles back to the same stored text: a tampered value or one
    // written on another device (bytes that are no UTF-8, or not Base64 at all) cannot be read.
    if (CBase64Util::encodeToBase64WS(keyText, text).value_or("") != stored) {
        return CValue();
    }
    return CValue(std::move(text));
}

bool UPreferencesEncrypt::subGetBool(std::string_view pKey) {
    const CValue value = subGetValue(pKey, CValueKind::String);
    if (value.isAbsent()) {
        reportUnreadable(pKey, kUnreadableReason, "the field reads as false");
        return false;
    }
    return CConvert::stringToBool(CConvert::toString(value));
}

}  // namespace Assets::Scripts::UUtility::IO
