/*
 * Checks small mutable boxes around one value, and the shared static boxes in CTemp that carry a
 * value out of a call. A box built without an argument holds its type's default: 0, false, an
 * empty string or a null pointer.
 */
#include "Assets/Scripts/CUtility/Data/CGenericT.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Assets/Scripts/CUtility/Const/CTemp.h"
#include "Assets/Scripts/CUtility/Data/CBoolObject.h"
#include "Assets/Scripts/CUtility/Data/CIntObject.h"
#include "Assets/Scripts/CUtility/Data/CStringObject.h"
#include "Assets/Scripts/CUtility/Data/CTempOutString.h"

using namespace Assets::Scripts::CUtility;

TEST(CGenericT, HoldsOneValueDefaultUnlessGiven) {
    EXPECT_EQ(Data::CIntObject().getValue(), 0);
    EXPECT_FALSE(Data::CBoolObject().getValue());
    EXPECT_EQ(Data::CStringObject().getValue(), "");
    EXPECT_EQ(Data::CGenericT<std::shared_ptr<int>>().getValue(), nullptr);

    Data::CStringObject text("abc");
    EXPECT_EQ(text.mValue, "abc");
    text.setValue("xyz");
    EXPECT_EQ(text.getValue(), "xyz");
    Data::CIntObject number(5);
    number.setValue(-3);
    EXPECT_EQ(number.getValue(), -3);
}

TEST(CTemp, ScratchHoldersAreSharedAndCarryValuesOut) {
    ASSERT_NE(Const::CTemp::S_CIntObject, nullptr);
    ASSERT_NE(Const::CTemp::S_CBoolObject, nullptr);
    // These boxes are static, so what is set here stays in them after the test; a user has to set
    // one before relying on what it reads.
    Const::CTemp::S_CIntObject->setValue(42);
    Const::CTemp::S_CBoolObject->setValue(true);
    EXPECT_EQ(Const::CTemp::S_CIntObject->getValue(), 42);
    EXPECT_TRUE(Const::CTemp::S_CBoolObject->getValue());

    Data::CTempOutString out;
    EXPECT_EQ(out.ErrorInfo, "");
    out.ErrorInfo = "bad input";
    EXPECT_EQ(out.ErrorInfo, "bad input");
}
