// Mml2 object texts from any bytes: an object that was read writes a text that reads back to the
// same text, plainly and with economic saving.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "Assets/Scripts/CUtility/Lang/CConvert.h"
#include "Assets/Scripts/CUtility/Lang/CTypeInfo.h"
#include "Assets/Scripts/CUtility/Mml/CMml2Util.h"

namespace Fuzz {

enum class FuzzLevel : std::uint8_t { Low = 0, High = 1 };

class FuzzData : public Assets::Scripts::CUtility::Lang::CReflectable {
    C_REFLECTABLE(FuzzData)
public:
    std::int8_t mSByte = 1;
    std::uint8_t mByte = 2;
    std::int16_t mShort = 3;
    std::uint16_t mUShort = 4;
    int mInt = 5;
    std::uint32_t mUInt = 6;
    std::int64_t mLong = 7;
    std::uint64_t mULong = 8;
    float mFloat = 0.5f;
    double mDouble = 0.25;
    bool mIsOn = true;
    std::string mText = "text";
    std::optional<std::string> mNote;
    Assets::Scripts::CUtility::Lang::CDateTime mDate;
    FuzzLevel mLevel = FuzzLevel::High;
    std::shared_ptr<FuzzData> mNext;
};

}  // namespace Fuzz

template <>
struct Assets::Scripts::CUtility::Lang::CEnumInfo<Fuzz::FuzzLevel> {
    static constexpr std::string_view fullName = "Fuzz.FuzzLevel";
    static constexpr CEnumMember members[] = {{0, "Low"}, {1, "High"}};
};

C_REFLECT_REGISTER(Fuzz::FuzzData, "Fuzz.FuzzData")
void Fuzz::FuzzData::describeFields(Assets::Scripts::CUtility::Lang::CFieldList<FuzzData>& pFields) {
    pFields.field("mSByte", &FuzzData::mSByte)
        .field("mByte", &FuzzData::mByte)
        .field("mShort", &FuzzData::mShort)
        .field("mUShort", &FuzzData::mUShort)
        .field("mInt", &FuzzData::mInt)
        .field("mUInt", &FuzzData::mUInt)
        .field("mLong", &FuzzData::mLong)
        .field("mULong", &FuzzData::mULong)
        .field("mFloat", &FuzzData::mFloat)
        .field("mDouble", &FuzzData::mDouble)
        .field("mIsOn", &FuzzData::mIsOn)
        .field("mText", &FuzzData::mText)
        .field("mNote", &FuzzData::mNote)
        .field("mDate", &FuzzData::mDate)
        .field("mLevel", &FuzzData::mLevel)
        .field("mNext", &FuzzData::mNext);
}

using Assets::Scripts::CUtility::Mml::CMml2Util;

// The debug and failure lines of the object texts go to the standard output: dropped here, so
// that the fuzzer's own report (on the error stream) stays readable.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    static_cast<void>(std::freopen("/dev/null", "w", stdout));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* pData, std::size_t pSize) {
    const std::string_view text(reinterpret_cast<const char*>(pData), pSize);
    Fuzz::FuzzData filled;
    try {
        CMml2Util::mml2ReflectToObject(text, filled);
    } catch (const Assets::Scripts::CUtility::Lang::CConvertError&) {
        // an enumeration value that names no member
    }

    const auto object = CMml2Util::getObjectFromMml2(text);
    if (!object) {
        return 0;
    }
    const std::string written = CMml2Util::toMml2(object, false).value();
    for (const bool economic : {false, true}) {
        const auto back = CMml2Util::getObjectFromMml2(CMml2Util::toMml2(object, economic).value());
        if (!back || CMml2Util::toMml2(back, false).value() != written) {
            std::abort();
        }
    }
    return 0;
}
