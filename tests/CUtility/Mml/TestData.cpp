/*
 * Registers the sample classes under the full names found in the Mml texts and lists their fields
 * with the names used as keys. The order of the field calls is the order of the entries in a
 * written text, so moving a call breaks the expected texts in the tests. A renamed class or key
 * breaks them in the same way.
 */
#include "tests/CUtility/Mml/TestData.h"

namespace TF = Assets::Scripts::CUtility::TestFolder;

// One counter for all instances, so a test that changes it affects the tests that run after it.
int TF::TestKinds::sCount = 0;

C_REFLECT_REGISTER(TF::TestChild, "Assets.Scripts.CUtility.TestFolder.TestChild")
void TF::TestChild::describeFields(Lang::CFieldList<TestChild>& pFields) {
    pFields.field("mId", &TestChild::mId).field("mLabel", &TestChild::mLabel);
}

C_REFLECT_REGISTER(TF::TestChildDerived, "Assets.Scripts.CUtility.TestFolder.TestChildDerived")
void TF::TestChildDerived::describeFields(Lang::CFieldList<TestChildDerived>& pFields) {
    // A pointer to an inherited member has the type of the base class, even when written through
    // the derived one. The casts turn it into a member pointer of TestChildDerived. The base
    // fields are listed again here, ahead of mExtra, which gives the order mId, mLabel, mExtra.
    pFields.field("mId", static_cast<int TestChildDerived::*>(&TestChild::mId))
        .field("mLabel", static_cast<std::string TestChildDerived::*>(&TestChild::mLabel))
        .field("mExtra", &TestChildDerived::mExtra);
}

C_REFLECT_REGISTER(TF::TestData, "Assets.Scripts.CUtility.TestFolder.TestData")
void TF::TestData::describeFields(Lang::CFieldList<TestData>& pFields) {
    pFields.field("age", &TestData::age).field("name", &TestData::name).field("flag", &TestData::flag);
}

C_REFLECT_REGISTER(TF::TestKinds, "Assets.Scripts.CUtility.TestFolder.TestKinds")
void TF::TestKinds::describeFields(Lang::CFieldList<TestKinds>& pFields) {
    pFields.field("mSByte", &TestKinds::mSByte)
        .field("mByte", &TestKinds::mByte)
        .field("mShort", &TestKinds::mShort)
        .field("mUShort", &TestKinds::mUShort)
        .field("mInt", &TestKinds::mInt)
        .field("mUInt", &TestKinds::mUInt)
        .field("mLong", &TestKinds::mLong)
        .field("mULong", &TestKinds::mULong)
        .field("mFloat", &TestKinds::mFloat)
        .field("mDouble", &TestKinds::mDouble)
        .field("mIsOn", &TestKinds::mIsOn)
        .field("mText", &TestKinds::mText)
        .field("mNote", &TestKinds::mNote)
        .field("mDate", &TestKinds::mDate)
        .field("mLevel", &TestKinds::mLevel)
        .field("mChild", &TestKinds::mChild)
        .field("mValues", &TestKinds::mValues)
        .staticField("sCount", &TestKinds::sCount);
}

C_REFLECT_REGISTER(TF::TestRoot, "Assets.Scripts.CUtility.TestFolder.TestRoot")
void TF::TestRoot::describeFields(Lang::CFieldList<TestRoot>& pFields) {
    pFields.field("mTitle", &TestRoot::mTitle)
        .field("mChild", &TestRoot::mChild)
        .field("mItems", &TestRoot::mItems)
        .field("mScore", &TestRoot::mScore)
        .field("mEmpty", &TestRoot::mEmpty)
        .field("mBase", &TestRoot::mBase)
        .field("mAny", &TestRoot::mAny);
}

// This class has only a constructor that takes a value, so its registration must work without a
// default constructor.
C_REFLECT_REGISTER(TF::TestNoDefault, "Assets.Scripts.CUtility.TestFolder.TestNoDefault")
void TF::TestNoDefault::describeFields(Lang::CFieldList<TestNoDefault>& pFields) {
    pFields.field("mValue", &TestNoDefault::mValue);
}
