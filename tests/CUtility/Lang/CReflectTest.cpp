/*
 * Checks that an object's field can be set through its text name from a loosely typed value, which
 * is converted to the field's own type on the way. The fixture classes register names for their
 * members, and the tests write through CReflect::setValue and then read the members directly. A
 * conversion that fails must raise CConvertError and leave the field as it was, while a name that
 * matches nothing is ignored. The static total is shared by all Record objects, so the test that
 * changes it sets it back to zero.
 */
#include "Assets/Scripts/CUtility/Lang/CReflect.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Assets/Scripts/CUtility/Lang/CConvert.h"
#include "Assets/Scripts/CUtility/Lang/CTypeInfo.h"

namespace Lang = Assets::Scripts::CUtility::Lang;
using Lang::CConvertError;
using Lang::CDateTime;
using Lang::CReflect;
using Lang::CValue;

namespace ReflectTest {

// The 16-bit underlying type bounds the numbers that a field of this type accepts: 40000 is above
// 32767 and counts as an overflow.
enum class Level : std::int16_t { Easy = 0, Normal = 1, Hard = 2 };

class Part : public Lang::CReflectable {
    C_REFLECTABLE(Part)
public:
    int mId = 0;
};

// Has no fields of its own. It supplies an object of a class unrelated to Part, which the mPart
// field must refuse.
class Other : public Lang::CReflectable {
    C_REFLECTABLE(Other)
};

// Holds one field for each kind of target that the tests convert to. The initial values of mCount,
// mName and mNote are neither zero nor empty, so a test can tell a field that was left alone from
// one that was cleared.
class Record : public Lang::CReflectable {
    C_REFLECTABLE(Record)
public:
    int mCount = 1;
    std::uint8_t mByte = 0;
    float mSpeed = 0;
    double mRatio = 0;
    bool mIsOn = false;
    std::string mName = "name";
    std::optional<std::string> mNote = "note";
    CDateTime mWhen;
    Level mLevel = Level::Easy;
    std::shared_ptr<Part> mPart;
    std::vector<int> mList;
    static int sTotal;
};

int Record::sTotal = 0;

}  // namespace ReflectTest

// This specialization has to stand before the registration of mLevel below, which is the first
// code to need it. Texts are matched against these names with case, so "Hard" is found and "hard"
// is a format error.
template <>
struct Lang::CEnumInfo<ReflectTest::Level> {
    static constexpr std::string_view fullName = "Assets.Scripts.CUtility.TestFolder.Level";
    static constexpr CEnumMember members[] = {{0, "Easy"}, {1, "Normal"}, {2, "Hard"}};
};

C_REFLECT_REGISTER(ReflectTest::Part, "Assets.Scripts.CUtility.TestFolder.ReflectPart")
void ReflectTest::Part::describeFields(Lang::CFieldList<Part>& pFields) {
    pFields.field("mId", &Part::mId);
}

C_REFLECT_REGISTER(ReflectTest::Other, "Assets.Scripts.CUtility.TestFolder.ReflectOther")
void ReflectTest::Other::describeFields(Lang::CFieldList<Other>&) {}

C_REFLECT_REGISTER(ReflectTest::Record, "Assets.Scripts.CUtility.TestFolder.ReflectRecord")
void ReflectTest::Record::describeFields(Lang::CFieldList<Record>& pFields) {
    // The names given here are the keys that setValue looks up, with case. A static member has no
    // member pointer, only a plain address, which is why sTotal goes through staticField.
    pFields.field("mCount", &Record::mCount)
        .field("mByte", &Record::mByte)
        .field("mSpeed", &Record::mSpeed)
        .field("mRatio", &Record::mRatio)
        .field("mIsOn", &Record::mIsOn)
        .field("mName", &Record::mName)
        .field("mNote", &Record::mNote)
        .field("mWhen", &Record::mWhen)
        .field("mLevel", &Record::mLevel)
        .field("mPart", &Record::mPart)
        .field("mList", &Record::mList)
        .staticField("sTotal", &Record::sTotal);
}

namespace {

using ReflectTest::Level;
using ReflectTest::Record;

TEST(CReflect, SetsFieldsFromValuesOfOtherKinds) {
    Record r;
    CReflect::setValue(r, "mCount", CValue(" 42 "));
    // 254.5 becomes 254, which cutting the fraction and rounding halves to even would both give,
    // so this case does not tell the two apart. A fractional number is accepted for an integer
    // field, whereas the text "1.5" is refused for mCount further down.
    CReflect::setValue(r, "mByte", CValue(254.5));
    CReflect::setValue(r, "mSpeed", CValue("1.5"));
    CReflect::setValue(r, "mRatio", CValue(std::int64_t{3}));
    // Texts for a bool are read without regard to case, but they must be words: the text "1" is a
    // format error.
    CReflect::setValue(r, "mIsOn", CValue("TRUE"));
    CReflect::setValue(r, "mName", CValue(12));
    CReflect::setValue(r, "mNote", CValue(1.25));
    CReflect::setValue(r, "mWhen", CValue("2024-01-31 08:30:00"));
    EXPECT_EQ(r.mCount, 42);
    EXPECT_EQ(r.mByte, 254);
    EXPECT_EQ(r.mSpeed, 1.5f);
    EXPECT_EQ(r.mRatio, 3.0);
    EXPECT_TRUE(r.mIsOn);
    EXPECT_EQ(r.mName, "12");
    EXPECT_EQ(r.mNote, "1.25");
    EXPECT_EQ(r.mWhen, *CDateTime::fromParts(2024, 1, 31, 8, 30));
}

TEST(CReflect, EnumFieldsTakeMemberNamesAndNumbers) {
    Record r;
    CReflect::setValue(r, "mLevel", CValue("Hard"));
    EXPECT_EQ(r.mLevel, Level::Hard);
    CReflect::setValue(r, "mLevel", CValue(1));
    EXPECT_EQ(r.mLevel, Level::Normal);
    CReflect::setValue(r, "mLevel", CValue("0"));
    EXPECT_EQ(r.mLevel, Level::Easy);
    CReflect::setValue(r, "mLevel", CValue(Level::Hard));
    EXPECT_EQ(r.mLevel, Level::Hard);
}

TEST(CReflect, ObjectFieldsTakeTheirClassOrAbsent) {
    Record r;
    // Kept in a local so that the later checks can compare pointers: the field must hold this very
    // object, not a copy.
    auto part = std::make_shared<ReflectTest::Part>();
    CReflect::setValue(r, "mPart", CValue(part));
    EXPECT_EQ(r.mPart, part);
    EXPECT_THROW(CReflect::setValue(r, "mPart", CValue(std::make_shared<ReflectTest::Other>())),
                 CConvertError);
    EXPECT_THROW(CReflect::setValue(r, "mPart", CValue(5)), CConvertError);
    // Neither refused write may disturb the object stored before them.
    EXPECT_EQ(r.mPart, part);
    CReflect::setValue(r, "mPart", CValue());
    EXPECT_EQ(r.mPart, nullptr);
}

// A CValue built without arguments holds no value. Text fields have a natural empty state to fall
// back on and take it, while numbers and enums have none and raise, so mCount keeps its 1.
TEST(CReflect, AbsentEmptiesTextsOnly) {
    Record r;
    CReflect::setValue(r, "mName", CValue());
    CReflect::setValue(r, "mNote", CValue());
    EXPECT_EQ(r.mName, "");
    EXPECT_EQ(r.mNote, std::nullopt);
    EXPECT_THROW(CReflect::setValue(r, "mCount", CValue()), CConvertError);
    EXPECT_THROW(CReflect::setValue(r, "mLevel", CValue()), CConvertError);
    EXPECT_EQ(r.mCount, 1);
}

TEST(CReflect, ClassLevelFieldsAreSetToo) {
    Record r;
    CReflect::setValue(r, "sTotal", CValue("9"));
    EXPECT_EQ(Record::sTotal, 9);
    // The static outlives this test's Record, so without the reset the 9 would carry over to later
    // tests in the same process.
    Record::sTotal = 0;
}

TEST(CReflect, UnknownFieldsAreLeftAlone) {
    Record r;
    EXPECT_NO_THROW(CReflect::setValue(r, "mMissing", CValue(1)));
    EXPECT_NO_THROW(CReflect::setValue(r, "mcount", CValue(1)));
    EXPECT_EQ(r.mCount, 1);
}

TEST(CReflect, FailedConversionsRaiseAndLeaveTheField) {
    struct Case {
        const char* field;
        CValue value;
        CConvertError::Reason reason;
    };
    // Format means that the text could not be read as the target type, and InvalidCast that this
    // kind of value has no conversion to the field, such as a number to a date. Overflow means a
    // readable number out of range: 99999999999 is above 2147483647 for an int, and -1 is below 0
    // for an unsigned byte.
    const Case cases[] = {
        {"mCount", CValue("abc"), CConvertError::Reason::Format},
        {"mCount", CValue("1.5"), CConvertError::Reason::Format},
        {"mCount", CValue("99999999999"), CConvertError::Reason::Overflow},
        {"mByte", CValue(-1), CConvertError::Reason::Overflow},
        {"mIsOn", CValue("1"), CConvertError::Reason::Format},
        {"mWhen", CValue("2024-1-31"), CConvertError::Reason::Format},
        {"mWhen", CValue(20240131), CConvertError::Reason::InvalidCast},
        {"mLevel", CValue("hard"), CConvertError::Reason::Format},
        {"mLevel", CValue(40000), CConvertError::Reason::Overflow},
        {"mList", CValue(1), CConvertError::Reason::InvalidCast},
    };
    // Each case gets a fresh Record, so the checks after the try block compare against the initial
    // values and no case can hide the damage of another.
    for (const auto& c : cases) {
        Record r;
        try {
            CReflect::setValue(r, c.field, c.value);
            // ADD_FAILURE records the failure without leaving the function, so the checks for
            // unchanged fields still run.
            ADD_FAILURE() << c.field << " took " << Lang::CConvert::toString(c.value);
        } catch (const CConvertError& error) {
            EXPECT_EQ(error.reason(), c.reason) << c.field << ": " << error.what();
        }
        EXPECT_EQ(r.mCount, 1);
        EXPECT_EQ(r.mByte, 0);
        EXPECT_FALSE(r.mIsOn);
        EXPECT_EQ(r.mWhen, CDateTime());
        EXPECT_EQ(r.mLevel, Level::Easy);
    }
}

// The overload for shared pointers reports a null object as one line on the error stream instead
// of raising. The second half sends a real object the same way to show that the field is then
// reached.
TEST(CReflect, NoObjectWritesAnErrorAndDoesNothing) {
    testing::internal::CaptureStderr();
    EXPECT_NO_THROW(CReflect::setValue(std::shared_ptr<Lang::CReflectable>(), "mCount", CValue(1)));
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "CReflect.setValue: no object for field mCount\n");
    auto r = std::make_shared<Record>();
    CReflect::setValue(r, "mCount", CValue(3));
    EXPECT_EQ(r->mCount, 3);
}

}  // namespace
