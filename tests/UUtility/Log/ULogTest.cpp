/*
 * Checks the text and level of each kind of log call, read back from the fixture's mLog. Objects
 * are printed through the project's own reflection: TestCar lists its fields in describeFields,
 * CEnumInfo supplies the names of TestGear's values, and the register macro ties the class to its
 * full name. The tests then log numbers, vectors, an object, a list, null pointers and an
 * exception.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "Assets/Scripts/CUtility/Lang/CTypeInfo.h"
#include "Assets/Scripts/UUtility/Log/ULog.h"
#include "tests/UUtility/UtilityRuntimeFixture.h"

namespace Assets::Scripts::UUtility::test {

enum class TestGear : std::int32_t { Park = 0, Drive = 1 };

// A described class with fields of several kinds, one of them class-level.
class TestCar : public CUtility::Lang::CReflectable {
    C_REFLECTABLE(TestCar)
public:
    static inline std::int32_t sCount = 7;
    std::string mName = "car";
    float mSpeed = 1.5f;
    bool mIsOn = true;
    TestGear mGear = TestGear::Drive;
    std::vector<int> mOther;
};

}  // namespace Assets::Scripts::UUtility::test

// A specialization must stand in a namespace that encloses the template's own, so the test
// namespace is closed first. It also has to come before describeFields, which uses the enum's
// field.
template <>
struct Assets::Scripts::CUtility::Lang::CEnumInfo<Assets::Scripts::UUtility::test::TestGear> {
    static constexpr std::string_view fullName = "Assets.Scripts.UUtility.test.TestGear";
    static constexpr CEnumMember members[] = {{0, "Park"}, {1, "Drive"}};
};

void Assets::Scripts::UUtility::test::TestCar::describeFields(CUtility::Lang::CFieldList<TestCar>& pFields) {
    // The order of these calls is the order of the printed lines: sCount comes second in the
    // output although the class declares it first.
    pFields.field("mName", &TestCar::mName)
        .staticField("sCount", &TestCar::sCount)
        .field("mSpeed", &TestCar::mSpeed)
        .field("mIsOn", &TestCar::mIsOn)
        .field("mGear", &TestCar::mGear)
        .field("mOther", &TestCar::mOther);
}

C_REFLECT_REGISTER(Assets::Scripts::UUtility::test::TestCar, "Assets.Scripts.UUtility.test.TestCar")

namespace Assets::Scripts::UUtility::test {
namespace {

using Log::ULog;
using ULogTest = UtilityRuntimeFixture;

TEST_F(ULogTest, NumberFormats) {
    ULog::logFloatXY(1.5f, 2.0f);
    ULog::logFloatXY(-0.04f, 12.25f);
    ULog::d(engine::Vector2(1.5f, -2.0f));
    ASSERT_EQ(mLog.size(), 3u);
    EXPECT_EQ(mLog[0].message, "X:1.5 Y:2.0");
    // One decimal, with ties away from zero (12.25 gives 12.3) and no minus sign on a value that
    // rounds to zero. The Vector2 form below prints the shortest number instead, so -2.0 becomes
    // -2.
    EXPECT_EQ(mLog[1].message, "X:0.0 Y:12.3");
    EXPECT_EQ(mLog[2].message, "x:1.5 y:-2");
}

TEST_F(ULogTest, ListsFieldsAndNumbers) {
    TestCar car;
    ULog::d_refactor(&car);
    // The last value does not fit in 32 bits, so a list printed through int would show a different
    // number.
    std::vector<std::int64_t> values{1, -2, 9000000000};
    ULog::Log(&values);
    ULog::Log(nullptr);
    ULog::d_refactor(nullptr);
    // Four calls but three entries: the two null calls together add a single one, an error.
    ASSERT_EQ(mLog.size(), 3u);
    EXPECT_EQ(mLog[0].message,
              "mName:car\r\nsCount:7\r\nmSpeed:1.5\r\nmIsOn:True\r\nmGear:Drive\r\nmOther:\r\n");
    EXPECT_EQ(mLog[1].message, "1\r\n-2\r\n9000000000\r\n");
    EXPECT_EQ(mLog[2].type, engine::LogType::Error);
}

TEST_F(ULogTest, LevelsAndTheCallersName) {
    ULog::d("a");
    ULog::log("b");
    ULog::e("Net", "down");
    ULog::e(std::runtime_error("broken"));
    ULog::logMethodInfo();
    ASSERT_EQ(mLog.size(), 5u);
    EXPECT_EQ(mLog[1].type, engine::LogType::Log);
    // The first argument does not appear in the message.
    EXPECT_EQ(mLog[2].message, "down");
    EXPECT_EQ(mLog[2].type, engine::LogType::Error);
    EXPECT_EQ(mLog[3].type, engine::LogType::Exception);
    // TEST_F builds a class from the fixture and test names and puts this body into its TestBody
    // method, so renaming the test changes the expected text.
    EXPECT_EQ(mLog[4].message, "ULogTest_LevelsAndTheCallersName_Test.TestBody");
}

}  // namespace
}  // namespace Assets::Scripts::UUtility::test
