/*
 * Registers the test records under the names that become the prefix of their stored keys, and
 * lists the fields that saving and loading go through. A member left out of these lists, such as
 * mDefaultCalls, is not stored.
 */
#include "UUtility/Pref/PrefTestRecords.h"

using Assets::Scripts::CUtility::Lang::CFieldList;

C_REFLECT_REGISTER(PrefTest::PlainRecord, "PrefTest.PlainRecord")
C_REFLECT_REGISTER(PrefTest::ScrambledRecord, "PrefTest.ScrambledRecord")
C_REFLECT_REGISTER(PrefTest::DoubleRecord, "PrefTest.DoubleRecord")

namespace PrefTest {

std::int32_t PlainRecord::sLevel = 0;
std::int32_t ScrambledRecord::sLevel = 0;

namespace {

// Works for both records because the header gives them the same member names; a renamed field must
// change here and in the header's macro together.
template <class T>
void describeAllKinds(CFieldList<T>& pFields) {
    pFields.field("mInt", &T::mInt)
        .field("mShort", &T::mShort)
        .field("mSByte", &T::mSByte)
        .field("mLong", &T::mLong)
        .field("mFloat", &T::mFloat)
        .field("mText", &T::mText)
        .field("mMaybeText", &T::mMaybeText)
        .field("mFlag", &T::mFlag)
        .field("mColour", &T::mColour)
        .field("mDate", &T::mDate)
        .staticField("sLevel", &T::sLevel);
}

}  // namespace

void PlainRecord::describeFields(CFieldList<PlainRecord>& pFields) {
    describeAllKinds(pFields);
}

void ScrambledRecord::describeFields(CFieldList<ScrambledRecord>& pFields) {
    describeAllKinds(pFields);
}

void DoubleRecord::describeFields(CFieldList<DoubleRecord>& pFields) {
    pFields.field("mBefore", &DoubleRecord::mBefore)
        .field("mRatio", &DoubleRecord::mRatio)
        .field("mAfter", &DoubleRecord::mAfter);
}

}  // namespace PrefTest
