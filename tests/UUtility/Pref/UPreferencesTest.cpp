/*
 * Checks how records and flags are written to the stored settings and read back, for plain and
 * scrambled forms. A typical test fills a record, saves it, looks at the raw stored values, then
 * closes and reopens the runtime on the same folder and loads into a fresh record. Other tests put
 * values straight into the settings to see how loading treats bad, missing or foreign data. The
 * log collected by the fixture shows which of these cases are reported and how often.
 */
#include <gtest/gtest.h>

#include <string>

#include "Assets/Scripts/CUtility/Lang/CConvert.h"
#include "Assets/Scripts/CUtility/Math/CBase64Util.h"
#include "Assets/Scripts/UUtility/Pref/UPrefsUtil.h"
#include "UUtility/Pref/PrefRuntimeFixture.h"
#include "UUtility/Pref/PrefTestRecords.h"
#include "engine/storage/StoredSettings.h"

namespace {

using Assets::Scripts::CUtility::Lang::CConvert;
using Assets::Scripts::CUtility::Math::CBase64Util;
using Assets::Scripts::UUtility::IO::UPreferencesEncrypt;
using Assets::Scripts::UUtility::IO::UPrefsUtil;
using engine::StoredSettings;
using PrefTest::CDateTime;
using PrefTest::Colour;

// Has whole seconds only, so the stored text "2024-01-31 13:45:06" holds the complete value and
// the comparison after loading can be exact.
const CDateTime kDate = *CDateTime::fromParts(2024, 1, 31, 13, 45, 6);

// Gives the fields values that differ from their defaults, so a field that was not loaded is
// noticed. The long value does not fit 32 bits, and the text holds a two-byte UTF-8 character.
// mMaybeText is set to null on purpose, and sLevel is static, so filling one record changes it for
// every object of that type.
template <class Record>
void fillAllKinds(Record& pRecord) {
    pRecord.mInt = -123456;
    pRecord.mShort = -1234;
    pRecord.mSByte = -12;
    pRecord.mLong = -9000000000LL;
    pRecord.mFloat = 2.5f;
    pRecord.mText = "Caf\xC3\xA9 text";
    pRecord.mMaybeText = std::nullopt;
    pRecord.mFlag = true;
    pRecord.mColour = Colour::Blue;
    pRecord.mDate = kDate;
    Record::sLevel = 42;
}

template <class Record>
void expectAllKinds(const Record& pRecord) {
    EXPECT_EQ(pRecord.mInt, -123456);
    EXPECT_EQ(pRecord.mShort, -1234);
    EXPECT_EQ(pRecord.mSByte, -12);
    EXPECT_EQ(pRecord.mLong, -9000000000LL);
    EXPECT_EQ(pRecord.mFloat, 2.5f);
    EXPECT_EQ(pRecord.mText, "Caf\xC3\xA9 text");
    // Not null: an absent text is stored as an empty one, so after a save and a load it comes back
    // as "". Tests that use this check without saving must set "" themselves.
    EXPECT_EQ(pRecord.mMaybeText, std::optional<std::string>(""));
    EXPECT_TRUE(pRecord.mFlag);
    EXPECT_EQ(pRecord.mColour, Colour::Blue);
    EXPECT_EQ(pRecord.mDate, kDate);
    EXPECT_EQ(Record::sLevel, 42);
}

class UPreferencesTest : public Assets::Scripts::UUtility::test::PrefRuntimeFixture {
protected:
    // The text a scrambled record stored under the key, unscrambled on this device.
    static std::string unscrambled(const std::string& pKey) {
        return CBase64Util::decodeFromBase64WS(UPreferencesEncrypt::getScrambleKeyText(pKey),
                                               StoredSettings::getString(pKey))
            .value_or("<none>");
    }
};

TEST_F(UPreferencesTest, PlainRecordStoresEachKindInItsFormAndReadsItBackAfterARelaunch) {
    PrefTest::PlainRecord written;
    fillAllKinds(written);
    written.saveToPreferences();

    const std::string prefix = "PrefTest.PlainRecord.";
    EXPECT_EQ(written.getFieldKey("mInt"), prefix + "mInt");
    EXPECT_EQ(StoredSettings::getInt(prefix + "mInt"), -123456);
    EXPECT_EQ(StoredSettings::getInt(prefix + "mShort"), -1234);
    // The long is kept as text, since -9000000000 is outside the range of a 32-bit int.
    EXPECT_EQ(StoredSettings::getString(prefix + "mLong"), "-9000000000");
    EXPECT_EQ(StoredSettings::getFloat(prefix + "mFloat"), 2.5f);
    EXPECT_EQ(StoredSettings::getString(prefix + "mMaybeText", "<none>"), "");
    EXPECT_TRUE(StoredSettings::hasKey(prefix + "mMaybeText"));
    EXPECT_EQ(StoredSettings::getInt(prefix + "mFlag"), 1);
    EXPECT_EQ(StoredSettings::getString(prefix + "mColour"), "Blue");
    EXPECT_EQ(StoredSettings::getString(prefix + "mDate"), "2024-01-31 13:45:06");
    EXPECT_EQ(StoredSettings::getInt(prefix + "sLevel"), 42);

    reopen();
    // sLevel is static and still holds 42 from the written record; without this reset the check
    // would pass even if loading skipped it.
    PrefTest::PlainRecord::sLevel = 0;
    PrefTest::PlainRecord loaded;
    loaded.loadFromPreferences();
    expectAllKinds(loaded);
}

TEST_F(UPreferencesTest, ScrambledRecordStoresNoPlainTextAndReadsItBackAfterARelaunch) {
    PrefTest::ScrambledRecord written;
    fillAllKinds(written);
    written.saveToPreferences();

    // Each value is web-safe Base64 of the scrambled text, never the plain text.
    const std::string prefix = "PrefTest.ScrambledRecord.";
    // The text each field has before scrambling. Numbers use their decimal form, the flag becomes
    // "00001", and the null text is empty.
    const struct {
        const char* field;
        const char* plain;
    } cases[] = {{"mInt", "-123456"}, {"mShort", "-1234"},
                 {"mSByte", "-12"},   {"mLong", "-9000000000"},
                 {"mFloat", "2.5"},   {"mText", "Caf\xC3\xA9 text"},
                 {"mMaybeText", ""},  {"mFlag", "00001"},
                 {"mColour", "Blue"}, {"mDate", "2024-01-31 13:45:06"},
                 {"sLevel", "42"}};
    for (const auto& each : cases) {
        const std::string key = prefix + each.field;
        const std::string stored = StoredSettings::getString(key, "<none>");
        SCOPED_TRACE(key + " = " + stored);
        EXPECT_TRUE(StoredSettings::hasKey(key));
        // Only the web-safe alphabet may appear, so "+", "/" and the padding "=" are ruled out.
        EXPECT_EQ(
            stored.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_"),
            std::string::npos);
        // An empty text is found at position 0 of every string, so this search would fail for
        // mMaybeText whatever was stored.
        if (*each.plain != '\0') {
            EXPECT_EQ(stored.find(each.plain), std::string::npos);
        }
        EXPECT_EQ(unscrambled(key), each.plain);
    }

    reopen();
    PrefTest::ScrambledRecord::sLevel = 0;
    PrefTest::ScrambledRecord loaded;
    loaded.loadFromPreferences();
    expectAllKinds(loaded);
    EXPECT_EQ(countLogged("unreadable"), 0);
}

TEST_F(UPreferencesTest, TheScrambleKeyIsDeviceSeparatorAndFieldKey) {
    EXPECT_EQ(UPreferencesEncrypt::getScrambleKeyText("A.B.c"), std::string(kDeviceA) + "#A.B.c");
    UPreferencesEncrypt::setScrambleKeySeparator('|');
    EXPECT_EQ(UPreferencesEncrypt::getScrambleKeyText("A.B.c"), std::string(kDeviceA) + "|A.B.c");
    // The separator is static and would outlive this test; later tests would then build their
    // scramble keys with "|".
    UPreferencesEncrypt::setScrambleKeySeparator(UPreferencesEncrypt::kDefaultScrambleKeySeparator);
    // The device identifier is part of the scramble key, so it must not appear in the log.
    for (const auto& line : mLog) {
        EXPECT_EQ(line.message.find(kDeviceA), std::string::npos) << line.message;
    }
}

TEST_F(UPreferencesTest, MissingKeysLeaveFieldsAsTheyAreWithoutALine) {
    PrefTest::ScrambledRecord scrambled;
    PrefTest::PlainRecord plain;
    fillAllKinds(scrambled);
    fillAllKinds(plain);
    // Nothing is saved here, so the null from fillAllKinds would stay null, while expectAllKinds
    // looks for "". Setting it first lets the same check show that loading left the fields alone.
    plain.mMaybeText = "";
    scrambled.mMaybeText = "";
    scrambled.loadFromPreferences();
    plain.loadFromPreferences();
    expectAllKinds(scrambled);
    expectAllKinds(plain);
    EXPECT_TRUE(mLog.empty());
}

TEST_F(UPreferencesTest, SavingOneFieldWritesOnlyTheFieldOfThatExactName) {
    PrefTest::PlainRecord record;
    fillAllKinds(record);
    // Differs from mInt only in case. Neither it, an unknown name nor an empty one writes a field
    // or logs a line.
    record.saveOneFieldToPreferences("mint");
    record.saveOneFieldToPreferences("nothing");
    record.saveOneFieldToPreferences("");
    EXPECT_FALSE(StoredSettings::hasKey("PrefTest.PlainRecord.mInt"));
    EXPECT_TRUE(mLog.empty());

    record.saveOneFieldToPreferences("mColour");
    EXPECT_EQ(StoredSettings::getString("PrefTest.PlainRecord.mColour"), "Blue");
    EXPECT_FALSE(StoredSettings::hasKey("PrefTest.PlainRecord.mInt"));
    EXPECT_FALSE(StoredSettings::hasKey("PrefTest.PlainRecord.mFlag"));
}

TEST_F(UPreferencesTest, AnUnsupportedKindIsReportedOnEverySaveAndOnLoadOnlyWhenStored) {
    PrefTest::DoubleRecord record;
    record.mBefore = 1;
    record.mRatio = 0.5;
    record.mAfter = 2;
    record.saveToPreferences();
    record.saveToPreferences();
    // One line for each of the two saves: the report is not limited to the first time. The field
    // after the unsupported one is still written.
    EXPECT_EQ(countLogged("[Error] subSetPreferencesByType... UnDefine Type:Double"), 2);
    EXPECT_FALSE(StoredSettings::hasKey("PrefTest.DoubleRecord.mRatio"));
    EXPECT_EQ(StoredSettings::getInt("PrefTest.DoubleRecord.mAfter"), 2);

    PrefTest::DoubleRecord loaded;
    loaded.loadFromPreferences();
    // mRatio has no stored value yet, so loading has nothing to report. Once a text is put under
    // its key, the same load logs one line and leaves the field at 0.0 instead of reading 0.25.
    EXPECT_EQ(countLogged("[Error] loadFromPreferences... UnDefine Type:"), 0);
    StoredSettings::setString("PrefTest.DoubleRecord.mRatio", "0.25");
    loaded.loadFromPreferences();
    EXPECT_EQ(countLogged("[Error] loadFromPreferences... UnDefine Type:Double"), 1);
    EXPECT_EQ(loaded.mRatio, 0.0);
    EXPECT_EQ(loaded.mBefore, 1);
    EXPECT_EQ(loaded.mAfter, 2);
}

TEST_F(UPreferencesTest, PlainValuesThatDoNotConvertGiveDefaultsAndTheOtherFieldsStillLoad) {
    const std::string prefix = "PrefTest.PlainRecord.";
    StoredSettings::setString(prefix + "mInt", "abc");  // an int key holding a text
    StoredSettings::setInt(prefix + "mFlag", 2);        // only 1 is true
    StoredSettings::setString(prefix + "mLong", "12x");
    StoredSettings::setString(prefix + "mDate", "not a date");
    StoredSettings::setInt(prefix + "mShort", 70000);  // does not fit 16 bits
    StoredSettings::setInt(prefix + "mSByte", -7);

    // The fields start with values other than their defaults, so a 0, false or zero date
    // afterwards was set by the load. This differs from a missing key, which leaves the field as
    // it was. mSByte holds a value that fits and shows that the failures around it do not stop the
    // load.
    PrefTest::PlainRecord record;
    record.mInt = 5;
    record.mFlag = true;
    record.mLong = 5;
    record.mDate = kDate;
    record.mShort = 5;
    record.loadFromPreferences();
    EXPECT_EQ(record.mInt, 0);
    EXPECT_FALSE(record.mFlag);
    EXPECT_EQ(record.mLong, 0);
    EXPECT_TRUE(record.mDate.isZero());
    EXPECT_EQ(record.mShort, 0);
    EXPECT_EQ(record.mSByte, -7);
}

TEST_F(UPreferencesTest, EnumerationTextsLoadByExactNameOrNumberAndOtherTextsLeaveTheField) {
    const struct {
        const char* stored;
        Colour expected;
    } cases[] = {
        {"Green", Colour::Green}, {"5", Colour::Blue},     {"7", static_cast<Colour>(7)},
        {"green", Colour::Red},   {"Purple", Colour::Red}, {"", Colour::Red},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.stored);
        StoredSettings::setString("PrefTest.PlainRecord.mColour", each.stored);
        StoredSettings::setInt("PrefTest.PlainRecord.mInt", 9);
        PrefTest::PlainRecord record;
        record.loadFromPreferences();
        EXPECT_EQ(record.mColour, each.expected);
        EXPECT_EQ(record.mInt, 9);  // the next field still loads
    }

    // A value without a name is stored as its number.
    PrefTest::PlainRecord record;
    record.mColour = static_cast<Colour>(7);
    record.saveOneFieldToPreferences("mColour");
    EXPECT_EQ(StoredSettings::getString("PrefTest.PlainRecord.mColour"), "7");
}

TEST_F(UPreferencesTest, ScrambledBoolsReadTheTrueFormsOfTheTextConversion) {
    const std::string key = "PrefTest.ScrambledRecord.mFlag";
    const std::string keyText = UPreferencesEncrypt::getScrambleKeyText(key);
    for (const char* text : {"00001", "1", "True", "TRUE", "00000", "0", "yes"}) {
        SCOPED_TRACE(text);
        // Stores the text as the record would, encoded with the key text of this field, so that
        // loading can unscramble it and gets as far as the conversion.
        StoredSettings::setString(key, *CBase64Util::encodeToBase64WS(keyText, text));
        PrefTest::ScrambledRecord record;
        record.loadFromPreferences();
        // The expected result comes from the conversion itself, so the field must agree with
        // stringToBool on each of these texts, including forms a save does not write.
        EXPECT_EQ(record.mFlag, CConvert::stringToBool(text));
    }
}

TEST_F(UPreferencesTest, TamperedOrForeignScrambledValuesReadAsDefaultsWithAWarning) {
    PrefTest::ScrambledRecord written;
    fillAllKinds(written);
    written.saveToPreferences();
    // Spaces and exclamation marks are outside the web-safe alphabet, so this value cannot be
    // decoded. Only this key is replaced; mInt must still load.
    StoredSettings::setString("PrefTest.ScrambledRecord.mLong", "!!not base64!!");

    PrefTest::ScrambledRecord tampered;
    tampered.loadFromPreferences();
    EXPECT_EQ(tampered.mLong, 0);
    EXPECT_EQ(tampered.mInt, -123456);
    // One line names the key and what the field reads as; no conversion error besides.
    EXPECT_EQ(countLogged("loadFromPreferences... the stored value of \"PrefTest.ScrambledRecord.mLong\" cannot be "
                          "read (it is no value written on this device: changed, damaged, or written with another "
                          "device identifier); the field reads as 0"),
              1);
    EXPECT_EQ(countLogged("CConvert"), 0);

    // The same file read on another device: nothing of the values comes through.
    openOnDevice(kDeviceB);
    // Drops the warning from the tampered load; mLong is counted again below and would otherwise
    // appear twice.
    mLog.clear();
    PrefTest::ScrambledRecord foreign;
    foreign.loadFromPreferences();
    EXPECT_EQ(foreign.mInt, 0);
    EXPECT_EQ(foreign.mShort, 0);
    EXPECT_EQ(foreign.mLong, 0);
    EXPECT_EQ(foreign.mFloat, 0.0f);
    EXPECT_FALSE(foreign.mFlag);
    EXPECT_EQ(foreign.mColour, Colour::Red);
    EXPECT_TRUE(foreign.mDate.isZero());
    // Text has no number or date form to fail against, so the test only asks that the original
    // does not come back, and the loop below leaves mText out.
    EXPECT_NE(foreign.mText, "Caf\xC3\xA9 text");
    for (const char* field : {"mInt", "mShort", "mLong", "mFloat", "mFlag", "mColour", "mDate"}) {
        EXPECT_EQ(countLogged("the stored value of \"PrefTest.ScrambledRecord." + std::string(field) +
                              "\" cannot be read"),
                  1)
            << field;
    }
    // mFlag is the only bool in the record, so exactly one warning names false as the value read.
    EXPECT_EQ(countLogged("the field reads as false"), 1);
}

TEST_F(UPreferencesTest, BoolFlagsAreStoredAsOneOrZeroAndOnlyOneReadsTrue) {
    UPrefsUtil::setBool("flag.on", true);
    UPrefsUtil::setBool("flag.off", false, false);
    StoredSettings::setInt("flag.two", 2);
    // The default of -1 tells a stored 0 from a missing key.
    EXPECT_EQ(StoredSettings::getInt("flag.on", -1), 1);
    EXPECT_EQ(StoredSettings::getInt("flag.off", -1), 0);

    reopen();
    EXPECT_TRUE(UPrefsUtil::getBool("flag.on"));
    EXPECT_FALSE(UPrefsUtil::getBool("flag.off"));
    // 2 is stored but reads as false: only 1 counts as true. A missing key gives false as well.
    EXPECT_FALSE(UPrefsUtil::getBool("flag.two"));
    EXPECT_FALSE(UPrefsUtil::getBool("flag.missing"));
}

TEST_F(UPreferencesTest, KeyValueTextsSurviveARelaunchAndAMissingKeyIsEmpty) {
    PrefTest::KeyValueRecord record;
    record.setDefaultValueAndSave();
    record.saveKeyValueToPreferences("kv.other", "text two", false);
    record.saveToPreferences();

    reopen();
    // The new record reads its texts by key straight after the relaunch, with no call to
    // loadFromPreferences.
    PrefTest::KeyValueRecord loaded;
    EXPECT_EQ(loaded.getValueByKey("kv.name"), "none");
    EXPECT_EQ(loaded.getValueByKey("kv.other"), "text two");
    EXPECT_EQ(loaded.getValueByKey("kv.missing"), "");
}

}  // namespace
