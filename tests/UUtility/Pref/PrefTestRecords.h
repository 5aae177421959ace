/*
 * Defines the records that the preference tests save and load. Two of them hold the same fields
 * over different bases, one plain and one scrambled, so a test can fill and compare both with the
 * same template code. The others cover a field kind that cannot be stored and texts saved under
 * free keys.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "Assets/Scripts/CUtility/Lang/CDateTime.h"
#include "Assets/Scripts/CUtility/Lang/CTypeInfo.h"
#include "Assets/Scripts/UUtility/Pref/UPreferencesEncrypt.h"
#include "Assets/Scripts/UUtility/Pref/UPreferencesKeyValue.h"
#include "Assets/Scripts/UUtility/Pref/UPreferencesSuper.h"

namespace PrefTest {

// The gap between 1 and 5 leaves values without a name, such as 7 in the tests, and makes a
// member's number differ from its position.
enum class Colour : std::int32_t { Red = 0, Green = 1, Blue = 5 };

}  // namespace PrefTest

// Gives the enumeration's texts to the conversion code. The numbers must match the enumerators,
// since Blue is stored by name but can also be read back from "5".
template <>
struct Assets::Scripts::CUtility::Lang::CEnumInfo<PrefTest::Colour> {
    static constexpr std::string_view fullName = "PrefTest.Colour";
    static constexpr CEnumMember members[] = {{0, "Red"}, {1, "Green"}, {5, "Blue"}};
};

namespace PrefTest {

using Assets::Scripts::CUtility::Lang::CDateTime;

// One field of every supported kind, in the same order in both records.
#define PREF_TEST_FIELDS                     \
    std::int32_t mInt = 0;                   \
    std::int16_t mShort = 0;                 \
    std::int8_t mSByte = 0;                  \
    std::int64_t mLong = 0;                  \
    float mFloat = 0;                        \
    std::string mText;                       \
    std::optional<std::string> mMaybeText;   \
    bool mFlag = false;                      \
    Colour mColour = Colour::Red;            \
    CDateTime mDate;                         \
    static std::int32_t sLevel;              \
    int mDefaultCalls = 0;                   \
    void setDefaultValueAndSave() override { \
        ++mDefaultCalls;                     \
        saveToPreferences();                 \
    }

class PlainRecord : public Assets::Scripts::UUtility::IO::UPreferencesSuper {
    C_REFLECTABLE(PlainRecord)
public:
    PREF_TEST_FIELDS
};

class ScrambledRecord : public Assets::Scripts::UUtility::IO::UPreferencesEncrypt {
    C_REFLECTABLE(ScrambledRecord)
public:
    // sLevel is static in each class, so the two records do not share it, but objects of one
    // record do.
    PREF_TEST_FIELDS
};

#undef PREF_TEST_FIELDS

// A 64-bit float between two ints: a kind the records do not store.
class DoubleRecord : public Assets::Scripts::UUtility::IO::UPreferencesSuper {
    C_REFLECTABLE(DoubleRecord)
public:
    // The ints on both sides show whether the fields around the unsupported one are still saved
    // and loaded.
    std::int32_t mBefore = 0;
    double mRatio = 0;
    std::int32_t mAfter = 0;
    void setDefaultValueAndSave() override { saveToPreferences(); }
};

// Has no described fields; its texts are saved and read by key.
class KeyValueRecord : public Assets::Scripts::UUtility::IO::UPreferencesKeyValue {
public:
    void setDefaultValueAndSave() override { saveKeyValueToPreferences("kv.name", "none", true); }
};

}  // namespace PrefTest
