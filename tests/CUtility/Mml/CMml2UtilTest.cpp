/*
 * Checks that CMml2Util writes reflected objects as Mml2 text, creates objects from such text and
 * fills existing ones. Writing puts reserved entries with the format and class name first,
 * followed by the fields in order; creating uses the class entry to choose the type. Debug lines
 * and creation failures go to standard output, while conversion and file errors go to the error
 * stream, so each test captures the one it expects. The sample types come from TestData.h.
 */
#include "Assets/Scripts/CUtility/Mml/CMml2Util.h"

#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>

#include "Assets/Scripts/CUtility/Lang/CConvert.h"
#include "Assets/Scripts/CUtility/Mml/CMml2HashReader.h"
#include "support/TempFolder.h"
#include "tests/CUtility/Mml/TestData.h"

namespace TF = Assets::Scripts::CUtility::TestFolder;
using Assets::Scripts::CUtility::Lang::CConvertError;
using Assets::Scripts::CUtility::Lang::CDateTime;
using Assets::Scripts::CUtility::Lang::CReflectable;
using Assets::Scripts::CUtility::Mml::CMml2HashReader;
using Assets::Scripts::CUtility::Mml::CMml2Util;
using Assets::Scripts::CUtility::Mml::CMmlList;

namespace {

// The two reserved entries that toMml2 puts before the fields of a TestData.
const std::string kDataHead =
    "_!MmlType<:>Mml2<;>\r\n_!Class<:>Assets.Scripts.CUtility.TestFolder.TestData<;>\r\n";

// Creates an object from the text and casts it to T. The result is null both when creation fails
// and when the text names another type.
template <class T>
std::shared_ptr<T> readAs(const std::string& pText) {
    return std::dynamic_pointer_cast<T>(CMml2Util::getObjectFromMml2(pText));
}

TEST(CMml2Util, WritesTheReservedEntriesThenTheFieldsInOrder) {
    const auto data = std::make_shared<TF::TestData>();
    EXPECT_EQ(CMml2Util::toMml2(data, false), kDataHead + "age<:>20<;>\r\nname<:>Tom<;>\r\nflag<:>1<;>\r\n");
    data->flag = false;
    // Called directly, _toMml2 writes the class entry but not the one with the format, which
    // toMml2 adds.
    EXPECT_EQ(CMml2Util::_toMml2(data, false, false),
              "_!Class<:>Assets.Scripts.CUtility.TestFolder.TestData<;>\r\nage<:>20<;>\r\nname<:>Tom<;>\r\n"
              "flag<:>0<;>\r\n");
    // A null object gives no text at all, not an empty one.
    EXPECT_EQ(CMml2Util::toMml2(nullptr, false), std::nullopt);
}

TEST(CMml2Util, EconomicSavingLeavesOutTheDefaults) {
    const auto data = std::make_shared<TF::TestData>();
    // A new TestData has only default values (20, Tom and true), so nothing but the reserved
    // entries is left.
    EXPECT_EQ(CMml2Util::toMml2(data, true), kDataHead);
    data->name = "Ann";
    EXPECT_EQ(CMml2Util::toMml2(data, true), kDataHead + "name<:>Ann<;>\r\n");

    // a text field that holds no text is left out either way; one that holds a text is compared
    const auto kinds = std::make_shared<TF::TestKinds>();
    // TestKinds has fields of unknown kinds, and writing them prints debug lines. The capture
    // keeps those out of the test output.
    testing::internal::CaptureStdout();
    std::string text = CMml2Util::toMml2(kinds, true).value();
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(text.find("mNote"), std::string::npos);
    // An empty text differs from the default, which is no text, so the field is now written.
    kinds->mNote = "";
    testing::internal::CaptureStdout();
    text = CMml2Util::toMml2(kinds, true).value();
    testing::internal::GetCapturedStdout();
    EXPECT_NE(text.find("mNote<:><;>"), std::string::npos);
}

TEST(CMml2Util, WritesEveryKnownKindAndSkipsTheOthersWithADebugLine) {
    const auto kinds = std::make_shared<TF::TestKinds>();
    testing::internal::CaptureStdout();
    const std::string text = CMml2Util::_toMml2(kinds, false, false).value();
    const std::string debug = testing::internal::GetCapturedStdout();
    // mNote is missing because it holds no text. The fields of unknown kinds are missing as well
    // and show up in the debug output instead.
    EXPECT_EQ(text,
              "_!Class<:>Assets.Scripts.CUtility.TestFolder.TestKinds<;>\r\n"
              "mSByte<:>-8<;>\r\nmByte<:>8<;>\r\nmShort<:>-16<;>\r\nmUShort<:>16<;>\r\nmInt<:>-32<;>\r\n"
              "mUInt<:>32<;>\r\nmLong<:>-64<;>\r\nmULong<:>64<;>\r\nmFloat<:>1.5<;>\r\nmDouble<:>2.25<;>\r\n"
              "mIsOn<:>0<;>\r\nmText<:>text<;>\r\nmDate<:>0001-01-01 00:00:00<;>\r\nmLevel<:>Normal<;>\r\n");
    // Searching backwards from position 0 can only match at the start, so this is a prefix check.
    // The second type name is left open.
    EXPECT_EQ(debug.rfind("[Warnning] toMml2... UnDefine Type:Assets.Scripts.CUtility.TestFolder.TestChild\n"
                          "[Warnning] toMml2... UnDefine Type:",
                          0),
              0u)
        << debug;
}

TEST(CMml2Util, EveryKnownKindReadsBack) {
    const auto kinds = std::make_shared<TF::TestKinds>();
    // The signed fields take their minimum, and the unsigned ones their maximum or a value beyond
    // the signed range, so a conversion through too narrow a type would show. 0.1f and 1e-300 must
    // be written with enough digits to come back exactly equal.
    kinds->mSByte = std::numeric_limits<std::int8_t>::min();
    kinds->mByte = 255;
    kinds->mShort = std::numeric_limits<std::int16_t>::min();
    kinds->mUShort = 65535;
    kinds->mInt = std::numeric_limits<std::int32_t>::min();
    kinds->mUInt = 4000000000u;
    kinds->mLong = std::numeric_limits<std::int64_t>::min();
    kinds->mULong = std::numeric_limits<std::uint64_t>::max();
    kinds->mFloat = 0.1f;
    kinds->mDouble = 1e-300;
    kinds->mIsOn = true;
    // Holds all the marks that the format itself uses. Each must be escaped on writing, or the
    // reader would cut the value at the first of them.
    kinds->mText = "a<:>b<;>c<!>d<!List>e";
    kinds->mNote = "note";
    kinds->mDate = CDateTime::fromParts(2024, 3, 7, 10, 20, 30).value();
    kinds->mLevel = TF::TestLevel::Hard;
    testing::internal::CaptureStdout();
    const std::string text = CMml2Util::toMml2(kinds, false).value();
    const auto back = readAs<TF::TestKinds>(text);
    testing::internal::GetCapturedStdout();
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->mSByte, kinds->mSByte);
    EXPECT_EQ(back->mByte, kinds->mByte);
    EXPECT_EQ(back->mShort, kinds->mShort);
    EXPECT_EQ(back->mUShort, kinds->mUShort);
    EXPECT_EQ(back->mInt, kinds->mInt);
    EXPECT_EQ(back->mUInt, kinds->mUInt);
    EXPECT_EQ(back->mLong, kinds->mLong);
    EXPECT_EQ(back->mULong, kinds->mULong);
    EXPECT_EQ(back->mFloat, kinds->mFloat);
    EXPECT_EQ(back->mDouble, kinds->mDouble);
    EXPECT_EQ(back->mIsOn, true);
    EXPECT_EQ(back->mText, kinds->mText);
    EXPECT_EQ(back->mNote, kinds->mNote);
    EXPECT_EQ(back->mDate, kinds->mDate);
    EXPECT_EQ(back->mLevel, TF::TestLevel::Hard);
    // Escaping puts $%& before the closing bracket, so <:> becomes <:$%&>, which no longer matches
    // a delimiter.
    EXPECT_NE(text.find("mText<:>a<:$%&>b<;$%&>c<!$%&>d<!List$%&>e<;>"), std::string::npos) << text;
}

TEST(CMml2Util, TextValuesLoseLineBreaksAndEscapedFormsTurnBack) {
    const auto data = std::make_shared<TF::TestData>();
    data->name = "two\r\nlines\nhere";
    // Line breaks between entries have no meaning to the reader, and it drops those inside a value
    // in the same way.
    EXPECT_EQ(readAs<TF::TestData>(CMml2Util::toMml2(data, false).value())->name, "twolineshere");
    // A text that already looks escaped comes back unescaped, so the trip does not preserve such
    // values.
    data->name = "<:$%&> and <!List$%&>";
    EXPECT_EQ(readAs<TF::TestData>(CMml2Util::toMml2(data, false).value())->name, "<:> and <!List>");
}

TEST(CMml2Util, FillingKeepsTheFieldsTheTextDoesNotName) {
    TF::TestData data;
    data.name = "kept";
    // When filling, the class entry does not have to match the object and a key without a field is
    // passed over. Both leave the result true.
    EXPECT_TRUE(CMml2Util::mml2ReflectToObject("age<:>7<;>unknown<:>1<;>_!Class<:>Other<;>", data));
    EXPECT_EQ(data.age, 7);
    EXPECT_EQ(data.name, "kept");
    EXPECT_TRUE(data.flag);

    TF::TestKinds kinds;
    testing::internal::CaptureStdout();
    EXPECT_TRUE(
        CMml2Util::mml2ReflectToObject(CMml2HashReader("sCount<:>5<;>mChild<:>x<;>mLevel<:><;>"), kinds));
    EXPECT_EQ(
        testing::internal::GetCapturedStdout(),
        "[Warnning] mml2ReflectToObject... UnDefine Type:Assets.Scripts.CUtility.TestFolder.TestChild\n");
    // The text names sCount, but it is a static member and is not set through an object.
    EXPECT_EQ(TF::TestKinds::sCount, 0);
    EXPECT_EQ(kinds.mLevel, TF::TestLevel::Normal);  // an empty value leaves the enumeration alone
}

TEST(CMml2Util, NumbersThatDoNotConvertReadAsZeroWithAnError) {
    TF::TestKinds kinds;
    testing::internal::CaptureStderr();
    // Four values fail to convert but only three lines are expected, because a bool that cannot be
    // read becomes false silently.
    CMml2Util::mml2ReflectToObject("mInt<:>abc<;>mUInt<:>-1<;>mByte<:>300<;>mIsOn<:>yes<;>", kinds);
    const std::string errors = testing::internal::GetCapturedStderr();
    EXPECT_EQ(kinds.mInt, 0);
    EXPECT_EQ(kinds.mUInt, 0u);
    EXPECT_EQ(kinds.mByte, 0);
    EXPECT_FALSE(kinds.mIsOn);
    EXPECT_EQ(std::count(errors.begin(), errors.end(), '\n'), 3) << errors;
}

TEST(CMml2Util, EnumerationsReadByNameOrNumber) {
    TF::TestKinds kinds;
    CMml2Util::mml2ReflectToObject("mLevel<:>Hard<;>", kinds);
    EXPECT_EQ(kinds.mLevel, TF::TestLevel::Hard);
    CMml2Util::mml2ReflectToObject("mLevel<:>0<;>", kinds);
    EXPECT_EQ(kinds.mLevel, TF::TestLevel::Easy);
    // Names are compared with regard to case. A name that matches no member throws, whereas a bad
    // number above only gives zero and an error line.
    EXPECT_THROW(CMml2Util::mml2ReflectToObject("mLevel<:>hard<;>", kinds), CConvertError);

    // a value without a member is written as its number and reads back
    kinds.mLevel = static_cast<TF::TestLevel>(7);
    // The value 7 has no name in the enumeration, so it goes out as a number and takes the same
    // way back as the 0 above.
    testing::internal::CaptureStdout();
    const auto back =
        readAs<TF::TestKinds>(CMml2Util::toMml2(std::make_shared<TF::TestKinds>(kinds), false).value());
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(back->mLevel, static_cast<TF::TestLevel>(7));
}

TEST(CMml2Util, CreatingFailsWithALineOnTheStandardOutput) {
    const std::string noClass = "age<:>1<;>";
    const std::string unknown = "_!Class<:>Assets.Scripts.CUtility.TestFolder.Nobody<;>";
    const std::string noDefault = "_!Class<:>Assets.Scripts.CUtility.TestFolder.TestNoDefault<;>";
    // The class is fine here and the failure comes from a field: Top is no member of the
    // enumeration. Filling an object would throw in that case, but creating one turns it into a
    // null result and a printed line.
    const std::string badEnum = "_!Class<:>Assets.Scripts.CUtility.TestFolder.TestKinds<;>mLevel<:>Top<;>";
    for (const std::string& text : {noClass, unknown, noDefault, badEnum}) {
        testing::internal::CaptureStdout();
        EXPECT_EQ(CMml2Util::getObjectFromMml2(text), nullptr) << text;
        const std::string out = testing::internal::GetCapturedStdout();
        EXPECT_EQ(out.rfind("CMml2Util.getObjectFromMml2: ", 0), 0u) << out;
        EXPECT_EQ(std::count(out.begin(), out.end(), '\n'), 1) << out;
    }
    // Empty or absent text also gives null, but counts as nothing to read rather than as a
    // failure, so no line is printed.
    testing::internal::CaptureStdout();
    EXPECT_EQ(CMml2Util::getObjectFromMml2(""), nullptr);
    EXPECT_EQ(CMml2Util::getObjectFromMml2(std::nullopt), nullptr);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
}

TEST(CMml2Util, AListIsWrittenAsItsReservedEntriesOnly) {
    auto list = std::make_shared<CMmlList<TF::TestChild>>();
    list->add(std::make_shared<TF::TestChild>());
    const std::string listClass =
        "_!Class<:>System.Collections.Generic.List`1[[Assets.Scripts.CUtility.TestFolder.TestChild]]<;>\r\n";
    // The list holds one element, yet no entry speaks of it; only the element type appears, inside
    // the class name. A list created from this text therefore starts empty.
    EXPECT_EQ(CMml2Util::toMml2(list, false), "_!MmlType<:>Mml2<;>\r\n" + listClass);
    EXPECT_EQ(CMml2Util::_toMml2(list, false, true), listClass);
    const auto created = readAs<CMmlList<TF::TestChild>>(listClass);
    ASSERT_NE(created, nullptr);
    EXPECT_EQ(created->size(), 0);
}

TEST(CMml2Util, SavingReplacesTheFileWithTheTaggedText) {
    TempFolder folder;
    const auto path = folder.path() / "data.txt";
    const auto data = std::make_shared<TF::TestData>();
    CMml2Util::toMml2SaveToFile(data, path, false);
    data->age = 3;
    // The second save replaces the whole file. It leaves out defaults, so of the three fields only
    // the changed age remains.
    CMml2Util::toMml2SaveToFile(data, path, true);
    EXPECT_EQ(TempFolder::read(path), kDataHead + "age<:>3<;>\r\n");

    testing::internal::CaptureStderr();
    // Neither a null object nor a folder that does not exist raises an exception; each gives one
    // error line. The null object must also leave the file from the earlier save untouched, which
    // the last check confirms.
    CMml2Util::toMml2SaveToFile(nullptr, path, false);
    CMml2Util::toMml2SaveToFile(data, folder.path() / "missing" / "data.txt", false);
    const std::string errors = testing::internal::GetCapturedStderr();
    EXPECT_EQ(std::count(errors.begin(), errors.end(), '\n'), 2) << errors;
    EXPECT_EQ(TempFolder::read(path), kDataHead + "age<:>3<;>\r\n");
}

}  // namespace
