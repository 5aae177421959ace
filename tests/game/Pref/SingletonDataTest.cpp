/*
 * Checks how the options and the player's progress are first filled in, stored, read back and
 * reset through one shared holder. The holder is static, so the fixture drops it around each test,
 * and relaunch() drops it and reopens the data folder, so that values seen afterwards must have
 * come from storage. A start runs checkInitialAllPreference() before loadAllPreference(), because
 * the first stores the values the second reads on a new install. Options are kept as plain ints
 * and names, while progress is kept as scrambled text that reads back only on the device that
 * wrote it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Assets/Scripts/AView/Pref/PreferencesGameOptions.h"
#include "Assets/Scripts/AView/Pref/PreferencesUser.h"
#include "Assets/Scripts/AView/Pref/SingletonData.h"
#include "Assets/Scripts/CUtility/Lang/CTypeInfo.h"
#include "Assets/Scripts/CUtility/Math/CBase64Util.h"
#include "Assets/Scripts/UUtility/Pref/UPrefsUtil.h"
#include "UUtility/Pref/PrefRuntimeFixture.h"
#include "engine/storage/StoredSettings.h"

namespace {

using Assets::Scripts::AView::Data::SingletonData;
using Assets::Scripts::AView::Pref::EnumLanguage;
using Assets::Scripts::AView::Pref::PreferencesGameOptions;
using Assets::Scripts::AView::Pref::PreferencesUser;
using Assets::Scripts::CUtility::Lang::CTypeRegistry;
using Assets::Scripts::CUtility::Math::CBase64Util;
using Assets::Scripts::UUtility::IO::UPreferencesEncrypt;
using Assets::Scripts::UUtility::IO::UPrefsUtil;
using engine::StoredSettings;

const std::string kOptions = "Assets.Scripts.AView.Pref.PreferencesGameOptions.";
const std::string kUser = "Assets.Scripts.AView.Pref.PreferencesUser.";

// Each test starts with no holder, as a fresh process would.
class SingletonDataTest : public Assets::Scripts::UUtility::test::PrefRuntimeFixture {
protected:
    SingletonDataTest() { SingletonData::resetInstance(); }
    // Runs before the base fixture's destructor, so the holder is gone before the runtime it was
    // used with.
    ~SingletonDataTest() override { SingletonData::resetInstance(); }

    // What the main menu does on its creation.
    static SingletonData& startMenu() {
        SingletonData& data = *SingletonData::getInstance();
        // With false, a step runs only if its IsFirstInitial flag is not stored yet. This comes
        // before the load, which would otherwise find an empty folder on a first start.
        data.checkInitialAllPreference(false);
        data.loadAllPreference();
        return data;
    }
    // A new launch: a new process (no holder) over the same data folder.
    SingletonData& relaunch() {
        // If the old holder stayed, its values in memory would hide a field that was never saved.
        SingletonData::resetInstance();
        reopen();
        // Cleared after reopening, so messages() lists only what the new start logs.
        mLog.clear();
        return startMenu();
    }
    // Asks for the holder on each call and so follows the new one after a relaunch. A reference
    // kept from before would still point at the old records.
    static PreferencesGameOptions& options() {
        return *SingletonData::getInstance()->PPreferencesGameOptions;
    }
    static PreferencesUser& user() { return *SingletonData::getInstance()->PPreferencesUser; }

    // Several of these differ from the construction values: sound is on rather than off, and the
    // language is English rather than None. A start that skipped the first-run steps would
    // therefore fail here.
    static void expectFirstRunValues() {
        EXPECT_TRUE(options().IsSoundOn);
        EXPECT_EQ(options().ContinueBigLevel, 1);
        EXPECT_EQ(options().PEnumLanguage, EnumLanguage::English);
        EXPECT_FALSE(user().IsClearAllLevel);
        EXPECT_EQ(user().LifetimeScore, 0);
        EXPECT_EQ(user().HighScore, 0);
        EXPECT_EQ(user().ClearBigLevel, 0);
    }
    static std::string unscrambled(const std::string& pKey) {
        return CBase64Util::decodeFromBase64WS(UPreferencesEncrypt::getScrambleKeyText(pKey),
                                               StoredSettings::getString(pKey))
            .value_or("<none>");
    }
};

TEST_F(SingletonDataTest, TheHolderIsMadeOnFirstRequestAndKept) {
    // Asking whether there is a holder must not make one; only getInstance() does.
    EXPECT_FALSE(SingletonData::isHasInstance());
    const auto first = SingletonData::getInstance();
    EXPECT_TRUE(SingletonData::isHasInstance());
    EXPECT_EQ(SingletonData::getInstance(), first);
    EXPECT_EQ(SingletonData::sSingletonData, first);
    ASSERT_NE(first->PPreferencesGameOptions, nullptr);
    ASSERT_NE(first->PPreferencesUser, nullptr);
    // Nothing is read before loadAllPreference: the construction values.
    EXPECT_FALSE(first->PPreferencesGameOptions->IsSoundOn);
    EXPECT_EQ(first->PPreferencesGameOptions->PEnumLanguage, EnumLanguage::None);
    // Both records are described under their full names once the holder is linked in.
    EXPECT_NE(CTypeRegistry::find("Assets.Scripts.AView.Pref.PreferencesGameOptions"), nullptr);
    EXPECT_NE(CTypeRegistry::find("Assets.Scripts.AView.Pref.PreferencesUser"), nullptr);
}

TEST_F(SingletonDataTest, AFreshInstallRunsBothStepsOnceAndStoresTheFirstRunValues) {
    startMenu();
    expectFirstRunValues();
    // The comparison also fixes the order: the older step, the newer step, then the load.
    EXPECT_EQ(messages(), (std::vector<std::string>{"IsFirstInitial_v100", "IsFirstInitial_v107",
                                                    "SingletonData.loadAllPreference"}));
    EXPECT_EQ(StoredSettings::getInt("IsFirstInitial_v100"), 1);
    EXPECT_EQ(StoredSettings::getInt("IsFirstInitial_v107"), 1);
    EXPECT_EQ(StoredSettings::getInt(kOptions + "IsSoundOn"), 1);
    EXPECT_EQ(StoredSettings::getInt(kOptions + "ContinueBigLevel"), 1);
    EXPECT_EQ(StoredSettings::getString(kOptions + "PEnumLanguage"), "English");
    // A bool is scrambled as five digits, 00000 for false and 00001 for true, while an int is
    // scrambled as its plain digits, here 0.
    EXPECT_EQ(unscrambled(kUser + "IsClearAllLevel"), "00000");
    EXPECT_EQ(unscrambled(kUser + "HighScore"), "0");

    // The next launch runs neither step and keeps what the player changed.
    options().IsSoundOn = false;
    // Assigning a field changes memory only; this call is what makes the change outlast the
    // relaunch.
    options().saveOneFieldToPreferences("IsSoundOn");
    user().HighScore = 77;
    user().saveOneFieldToPreferences("HighScore");
    relaunch();
    // Both flags are stored by now, so only the load is logged. Had a step run again, the sound
    // would be back on and the 77 lost.
    EXPECT_EQ(messages(), std::vector<std::string>{"SingletonData.loadAllPreference"});
    EXPECT_FALSE(options().IsSoundOn);
    EXPECT_EQ(user().HighScore, 77);
    EXPECT_EQ(options().PEnumLanguage, EnumLanguage::English);
}

TEST_F(SingletonDataTest, AForcedResetPutsBothRecordsBackToTheFirstRunValues) {
    startMenu();
    options().IsSoundOn = false;
    // The values chosen here all differ from the first-run ones, so each field shows whether it
    // was reset.
    options().ContinueBigLevel = 6;
    options().PEnumLanguage = EnumLanguage::Japanese;
    options().saveToPreferences();
    user().setTestSuperDataAndSave();
    user().HighScore = 500;
    user().LifetimeScore = 900;
    user().saveToPreferences();

    // Not forced, and both flags are set, so the changed values must survive: the stage stays 6
    // rather than going back to 1.
    SingletonData::getInstance()->checkInitialAllPreference(false);
    EXPECT_EQ(options().ContinueBigLevel, 6);
    EXPECT_TRUE(user().IsClearAllLevel);

    // Forced, the steps run despite their flags. The values are checked at once in memory and
    // again after a relaunch, which proves that the reset was stored too.
    SingletonData::getInstance()->checkInitialAllPreference(true);
    expectFirstRunValues();
    relaunch();
    expectFirstRunValues();
}

TEST_F(SingletonDataTest, AnInstallFromBeforeTheLanguageStepRunsOnlyThatStep) {
    // Sets only the older flag, as such an install would have it, and leaves the language
    // unstored.
    UPrefsUtil::setBool("IsFirstInitial_v100", true);
    StoredSettings::setInt(kOptions + "IsSoundOn", 0);
    StoredSettings::setInt(kOptions + "ContinueBigLevel", 4);
    startMenu();
    EXPECT_EQ(messages(),
              (std::vector<std::string>{"IsFirstInitial_v107", "SingletonData.loadAllPreference"}));
    // Sound off and stage 4 are not first-run values, so they would have turned into on and 1 if
    // the older step had run.
    EXPECT_FALSE(options().IsSoundOn);
    EXPECT_EQ(options().ContinueBigLevel, 4);
    EXPECT_EQ(options().PEnumLanguage, EnumLanguage::English);
    EXPECT_EQ(StoredSettings::getInt("IsFirstInitial_v107"), 1);
}

TEST_F(SingletonDataTest, TheLanguageIsStoredByNameAndReadBack) {
    startMenu();
    // Japanese is not the first-run language, so reading it back after the relaunch cannot be
    // mistaken for the English default.
    options().PEnumLanguage = EnumLanguage::Japanese;
    options().saveOneFieldToPreferences("PEnumLanguage");
    EXPECT_EQ(StoredSettings::getString(kOptions + "PEnumLanguage"), "Japanese");
    relaunch();
    EXPECT_EQ(options().PEnumLanguage, EnumLanguage::Japanese);

    // The argument is the stage to continue, which the call also stores.
    options().setTestDataAndSave(7);
    EXPECT_EQ(StoredSettings::getInt(kOptions + "ContinueBigLevel"), 7);
}

TEST_F(SingletonDataTest, TheBestScoreIsNotInTheDatabaseAsItsDigitsAndReadsBack) {
    startMenu();
    user().HighScore = 4321;
    user().saveOneFieldToPreferences("HighScore");
    user().IsClearAllLevel = true;
    user().saveOneFieldToPreferences("IsClearAllLevel");

    const std::string stored = StoredSettings::getString(kUser + "HighScore");
    EXPECT_FALSE(stored.empty());
    EXPECT_EQ(stored.find("4321"), std::string::npos);
    // These are the 64 characters of URL-safe Base64; a +, a / or a padding = would fail the
    // check.
    EXPECT_EQ(stored.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_"),
              std::string::npos);
    EXPECT_EQ(StoredSettings::getInt(kUser + "HighScore", -1), -1);  // a text, not an int
    EXPECT_EQ(unscrambled(kUser + "IsClearAllLevel"), "00001");

    // The database is closed first so that its file holds the finished writes when the bytes are
    // read.
    close();
    const std::string bytes = databaseBytes();
    // Finding the key and the scrambled text shows that the right bytes were read, which gives the
    // missing 4321 below its meaning.
    EXPECT_NE(bytes.find(kUser + "HighScore"), std::string::npos);
    EXPECT_NE(bytes.find(stored), std::string::npos);
    EXPECT_EQ(bytes.find("4321"), std::string::npos);

    relaunch();
    EXPECT_EQ(user().HighScore, 4321);
    EXPECT_TRUE(user().IsClearAllLevel);
}

TEST_F(SingletonDataTest, ProgressCopiedFromAnotherDeviceReadsAsNothingWithWarnings) {
    startMenu();
    options().ContinueBigLevel = 5;
    options().saveOneFieldToPreferences("ContinueBigLevel");
    user().setTestSuperDataAndSave();
    user().HighScore = 1234;
    user().LifetimeScore = 99999;
    user().saveToPreferences();

    // The same steps as relaunch(), except that the data is opened as another device.
    SingletonData::resetInstance();
    openOnDevice(kDeviceB);
    mLog.clear();
    startMenu();
    // The 5 also shows that the first-run steps did not run again, since they would have put the
    // stage back to 1.
    EXPECT_EQ(options().ContinueBigLevel, 5);  // the plain options are not bound to the device
    EXPECT_FALSE(user().IsClearAllLevel);
    EXPECT_EQ(user().HighScore, 0);
    EXPECT_EQ(user().LifetimeScore, 0);
    EXPECT_EQ(user().ClearBigLevel, 0);
    // One warning for each of the four progress fields checked above; the search text ends in the
    // record's prefix, so it matches whichever field follows.
    EXPECT_EQ(countLogged("the stored value of \"" + kUser), 4);
}

}  // namespace
