#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Assets/Scripts/CUtility/Lang/CDateTime.h"
#include "Assets/Scripts/CUtility/Lang/CTypeInfo.h"
#include "Assets/Scripts/CUtility/Mml/CMmlList.h"

// Classes written and read by the Mml object text tests, registered under
// Assets.Scripts.CUtility.TestFolder.
namespace Assets::Scripts::CUtility::TestFolder {

enum class TestLevel : std::int32_t { Easy = 0, Normal = 1, Hard = 2 };

class TestChild : public Lang::CReflectable {
    C_REFLECTABLE(TestChild)
public:
    int mId = 0;
    std::string mLabel = "child";
};

// The class entry the Mml texts write for a list of TestChild.
inline const std::string kChildList =
    "System.Collections.Generic.List`1[[Assets.Scripts.CUtility.TestFolder.TestChild]]";

inline std::shared_ptr<TestChild> child(int pId, const std::string& pLabel) {
    auto made = std::make_shared<TestChild>();
    made->mId = pId;
    made->mLabel = pLabel;
    return made;
}

class TestChildDerived : public TestChild {
    C_REFLECTABLE(TestChildDerived)
public:
    int mExtra = 0;
};

// The plain example: an integer, a text and a bool.
class TestData : public Lang::CReflectable {
    C_REFLECTABLE(TestData)
public:
    int age = 20;
    std::string name = "Tom";
    bool flag = true;
};

// One field of every kind the object texts know, and two they skip.
class TestKinds : public Lang::CReflectable {
    C_REFLECTABLE(TestKinds)
public:
    std::int8_t mSByte = -8;
    std::uint8_t mByte = 8;
    std::int16_t mShort = -16;
    std::uint16_t mUShort = 16;
    std::int32_t mInt = -32;
    std::uint32_t mUInt = 32;
    std::int64_t mLong = -64;
    std::uint64_t mULong = 64;
    float mFloat = 1.5f;
    double mDouble = 2.25;
    bool mIsOn = false;
    std::string mText = "text";
    std::optional<std::string> mNote;
    Lang::CDateTime mDate;
    TestLevel mLevel = TestLevel::Normal;
    std::shared_ptr<TestChild> mChild;
    std::vector<int> mValues;
    static int sCount;
};

// A root with object and list fields, for the Mml4 text.
class TestRoot : public Lang::CReflectable {
    C_REFLECTABLE(TestRoot)
public:
    std::string mTitle = "root";
    std::shared_ptr<TestChild> mChild;
    std::shared_ptr<Mml::CMmlList<TestChild>> mItems;
    int mScore = 0;
    std::shared_ptr<TestChild> mEmpty;
    std::shared_ptr<TestChild> mBase;
    std::shared_ptr<Mml::CMmlList<Lang::CReflectable>> mAny;
};

// A class that cannot be created empty.
class TestNoDefault : public Lang::CReflectable {
    C_REFLECTABLE(TestNoDefault)
public:
    explicit TestNoDefault(int pValue) : mValue(pValue) {}
    int mValue;
};

}  // namespace Assets::Scripts::CUtility::TestFolder

template <>
struct Assets::Scripts::CUtility::Lang::CEnumInfo<Assets::Scripts::CUtility::TestFolder::TestLevel> {
    static constexpr std::string_view fullName = "Assets.Scripts.CUtility.TestFolder.TestLevel";
    static constexpr CEnumMember members[] = {{0, "Easy"}, {1, "Normal"}, {2, "Hard"}};
};
