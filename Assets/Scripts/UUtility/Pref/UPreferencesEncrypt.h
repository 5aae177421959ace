#pragma once

#include <string>
#include <string_view>

#include "Assets/Scripts/UUtility/Pref/UPreferencesSuper.h"

namespace Assets::Scripts::UUtility::IO {

// A preference record whose values are stored scrambled: each value's text is scrambled with the
// scramble key text (device identifier, separator, field key) by CBase64Util::encodeToBase64WS and
// stored as a text. A value can only be read back on the device that wrote it; a value that does
// not unscramble cleanly (tampered, or written on another device) reads as the empty text, with a
// warning line.
class UPreferencesEncrypt : public UPreferencesSuper {
public:
    // The character between the device identifier and the field key.
    static constexpr char kDefaultScrambleKeySeparator = '#';

    // The program may choose another separator before any record is read or written (values
    // stored with one separator do not read back with another).
    static void setScrambleKeySeparator(char pSeparator);
    static char getScrambleKeySeparator();
    // Device identifier, separator and field key. Never logged.
    static std::string getScrambleKeyText(std::string_view pKey);

protected:
    UPreferencesEncrypt() = default;

    void subSetValue(std::string_view pKey, const CUtility::Lang::CValue& pValue) override;
    void subSetBool(std::string_view pKey, bool pBoolValue) override;
    // The unscrambled text under the key, whatever the asked kind; absent when the stored text is no
    // value scrambled on this device (changed, damaged, or written with another identifier).
    CUtility::Lang::CValue subGetValue(std::string_view pKey, CUtility::Lang::CValueKind pType) override;
    // The unscrambled text read as a bool ("True", "true", "1", "00001" are true); false, with a
    // warning, when it cannot be read.
    bool subGetBool(std::string_view pKey) override;
};

}  // namespace Assets::Scripts::UUtility::IO
