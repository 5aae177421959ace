/*
 * Plays through the main menu as a user would and checks what it shows, stores and starts. A test
 * launches with a chosen device language or a fresh install, changes stored values or presses
 * buttons, and often relaunches to prove that a value came back from storage and not from memory.
 * Runs are started from the menu or by a request made before the scene opens, and both ways must
 * leave language, sound and records in the same state. The helpers read the live scene on each
 * call, so they stay usable after a relaunch, while pointers kept by a test do not.
 */
#include <gtest/gtest.h>

#include <string>

#include "Assets/Art/ArtNames.h"
#include "Assets/GameEngine/FieldSoundUtil.h"
#include "Assets/GameEngine/SoundsManager.h"
#include "Assets/Leaderboard/Leaderboard.h"
#include "Assets/Scenes/RunStarter.h"
#include "Assets/Scripts/UUtility/Pref/UPrefsUtil.h"
#include "Assets/Scripts/VeltraBaseProject/BackgroundMusic.h"
#include "Assets/Scripts/VeltraBaseProject/GUIScripts/InGameGUI.h"
#include "Assets/Scripts/VeltraBaseProject/ScoreHandler.h"
#include "MenuFixture.h"
#include "engine/audio/AudioSource.h"
#include "engine/platform/Application.h"
#include "engine/render/Sprite.h"
#include "engine/services/LeaderboardService.h"

namespace {

using Assets::Scripts::AView::Pref::EnumLanguage;
using Assets::Scripts::UUtility::IO::UPrefsUtil;

class MainMenuTest : public MenuFixture {
protected:
    static std::string startText() { return textOf(menuChild("StartButton/Text")); }
    // Returns a marker text when there is no display or label, so a comparison fails with a
    // readable message instead of a crash.
    static std::string level() {
        const InGameGUI* display = InGameGUI::instance.get();
        return display != nullptr && display->P_TextLevel ? display->P_TextLevel->text() : "<no display>";
    }
    // Asks for activity in the whole hierarchy, so a child of a hidden parent counts as hidden. A
    // missing child also gives false, which means that a false result doesn't prove the child
    // exists.
    static bool isShown(std::string_view pChild) {
        const engine::SceneNode* node = menuChild(pChild);
        return node != nullptr && node->activeInHierarchy();
    }
    // True when the stored switch, the four effect sources and the music all agree with pMuted. It
    // is no plain opposite: if one source differs or is missing, both allSoundsMuted(true) and
    // allSoundsMuted(false) are false, so a half-done switch fails either way.
    static bool allSoundsMuted(bool pMuted) {
        const SoundsManager* sounds = SoundsManager::instance.get();
        bool all = sounds != nullptr && sounds->mIsSoundOn == !pMuted;
        for (const auto* source :
             {&sounds->MenuButtonAudioSource, &sounds->Pickup, &sounds->Point, &sounds->GameOver}) {
            // The null test stands before the call to mute, and the short-circuit keeps a missing
            // source from being used.
            all = all && source->get() != nullptr && (*source)->mute() == pMuted;
        }
        const BackgroundMusic* music = BackgroundMusic::instance.get();
        return all && music != nullptr && music->bgMusicAudiosource->mute() == pMuted;
    }
};

TEST_F(MainMenuTest, TheFirstLaunchTakesTheDevicesLanguageOnceAndLaterLaunchesKeepIt) {
    // One device locale with the language it must lead to: as an enum value, as the stored name,
    // and as seen on the start button and in the title picture.
    struct Case {
        const char* locale;
        EnumLanguage language;
        const char* stored;
        const char* start;
        const char* title;
    };
    // The region decides between the two Chinese scripts: TW and HK give Traditional, CN and a
    // bare "zh" give Simplified. German stands for a language the game doesn't have and ends in
    // English.
    for (const Case& c :
         {Case{"zh_TW.UTF-8", EnumLanguage::ChineseTraditional, "ChineseTraditional", "開始遊戲",
               ArtNames::kTitleChineseTraditional},
          Case{"zh_HK.UTF-8", EnumLanguage::ChineseTraditional, "ChineseTraditional", "開始遊戲",
               ArtNames::kTitleChineseTraditional},
          Case{"zh_CN.UTF-8", EnumLanguage::ChineseSimplified, "ChineseSimplified", "开始游戏",
               ArtNames::kTitleChineseSimplified},
          Case{"zh", EnumLanguage::ChineseSimplified, "ChineseSimplified", "开始游戏",
               ArtNames::kTitleChineseSimplified},
          Case{"ja_JP.UTF-8", EnumLanguage::Japanese, "Japanese", "スタート", ArtNames::kTitleJapanese},
          Case{"en_US.UTF-8", EnumLanguage::English, "English", "Play", ArtNames::kTitleEnglish},
          Case{"de_DE.UTF-8", EnumLanguage::English, "English", "Play", ArtNames::kTitleEnglish}}) {
        SCOPED_TRACE(c.locale);
        // Each case needs a launch with no language stored yet; otherwise the choice of the case
        // before would be kept.
        launch(c.locale);
        EXPECT_EQ(records().PPreferencesGameOptions->PEnumLanguage, c.language);
        EXPECT_EQ(engine::StoredSettings::getString(std::string(kOptionsKey) + "PEnumLanguage"), c.stored);
        // This flag records that the device's language has been taken, so later launches leave it
        // alone.
        EXPECT_TRUE(UPrefsUtil::getBool("IsCheckSystemLanguage"));
        EXPECT_EQ(startText(), c.start);
        EXPECT_EQ(titlePicture(), c.title);

        // The device's language changes; the game keeps the language it took.
        systemLocale = c.language == EnumLanguage::Japanese ? "en_GB.UTF-8" : "ja_JP.UTF-8";
        relaunch();
        EXPECT_EQ(records().PPreferencesGameOptions->PEnumLanguage, c.language);
        EXPECT_EQ(startText(), c.start);
    }
}

TEST_F(MainMenuTest, TheStoredStageDecidesTheButtonsAndWhereARunStarts) {
    struct Case {
        std::int32_t continueBigLevel;
        std::int32_t clearBigLevel;
        bool more;  // restart and boss buttons, the "continue" tag
        const char* start;
    };
    // Stage 1 with nothing cleared shows "Play" and hides the extra buttons. Higher stages show
    // their own first level, and a stored 12 is held at the last stage, so the button reads "8-1".
    for (const Case& c : {Case{1, 0, false, "Play"}, Case{2, 1, true, "2-1"}, Case{6, 5, true, "6-1"},
                          Case{12, 8, true, "8-1"}}) {
        SCOPED_TRACE(c.continueBigLevel);
        launch("en_US.UTF-8");
        storeStages(c.continueBigLevel, c.clearBigLevel);
        // The menu shown by launch was built before the stages were stored; the relaunch makes it
        // read them.
        relaunch();
        EXPECT_EQ(startText(), c.start);
        EXPECT_EQ(isShown("StartButton/TextContinue"), c.more);
        EXPECT_EQ(isShown("ReStartButton"), c.more);
        EXPECT_EQ(isShown("BossButton"), c.more);
        startRun();
        runtime->step();
        // The button names its level except in the first case, where "Play" stands for 1-1.
        EXPECT_EQ(level(), c.more ? c.start : "1-1") << "the run starts at the stage the button shows";
        if (c.more) {
            // The run has left the menu, so a relaunch brings it back before the restart button is
            // tried. That button must begin at 1-1 whatever stage is stored.
            relaunch();
            press(menuButton("ReStartButton"));
            runtime->step();
            EXPECT_EQ(VeltraGameManager::instance->gameState, GameState::game);
            EXPECT_EQ(level(), "1-1");
        }
    }
}

TEST_F(MainMenuTest, TheSoundSwitchIsStoredAndMutesTheSoundsAndTheMusic) {
    launch("en_US.UTF-8");
    EXPECT_TRUE(allSoundsMuted(false));
    // This pointer belongs to the current scene and is used up to the relaunch; after it the
    // instance is fetched anew.
    const SoundsManager* sounds = SoundsManager::instance.get();
    press(menuButton("SoundButton"));
    EXPECT_FALSE(records().PPreferencesGameOptions->IsSoundOn);
    // The default of -1 tells a stored 0 from a key that was never written.
    EXPECT_EQ(engine::StoredSettings::getInt(std::string(kOptionsKey) + "IsSoundOn", -1), 0);
    EXPECT_TRUE(allSoundsMuted(true));
    EXPECT_FALSE(FieldSoundUtil::isSoundOn()) << "sirens and explosions follow";
    EXPECT_TRUE(sounds->MenuButtonAudioSource->mute()) << "the click of switching off is not heard";
    EXPECT_EQ(menuChild("SoundButton")->getComponent<engine::Image>()->sprite()->textureName(),
              ArtNames::kMenuRoundSoundOff);

    // Still off at the next launch, before anything plays.
    relaunch();
    // No button has been pressed since the relaunch, so the muting can come from nothing but the
    // stored switch.
    EXPECT_TRUE(allSoundsMuted(true));
    EXPECT_EQ(menuChild("SoundButton")->getComponent<engine::Image>()->sprite()->textureName(),
              ArtNames::kMenuRoundSoundOff);
    press(menuButton("SoundButton"));
    EXPECT_TRUE(allSoundsMuted(false));
    // Both checks are needed, because a muted source can be playing as well. The sources have to
    // be unmuted by the same press that starts the click.
    EXPECT_TRUE(SoundsManager::instance->MenuButtonAudioSource->isPlaying()) << "the click is heard";
    EXPECT_FALSE(SoundsManager::instance->MenuButtonAudioSource->mute());
    EXPECT_EQ(engine::StoredSettings::getInt(std::string(kOptionsKey) + "IsSoundOn", -1), 1);
}

TEST_F(MainMenuTest, TheFirstLaunchHasSoundOnWhetherTheMenuOrTheQuickStartComesFirst) {
    // The quick start goes straight into a run, so the first-launch setup can't depend on the menu
    // being shown. Both rounds must end with the same flags and the sound on.
    for (const bool quick : {false, true}) {
        SCOPED_TRACE(quick ? "quick start" : "menu");
        freshInstall();
        if (quick) {
            // The request has to come before the scene opens, since it decides the state in which
            // the game starts.
            RunStarter::requestRun(GameState::game);
        }
        open();
        EXPECT_EQ(VeltraGameManager::instance->gameState, quick ? GameState::game : GameState::menu);
        EXPECT_TRUE(records().PPreferencesGameOptions->IsSoundOn);
        EXPECT_TRUE(UPrefsUtil::getBool("IsFirstInitial_v100"));
        EXPECT_TRUE(UPrefsUtil::getBool("IsFirstInitial_v107"));
        EXPECT_TRUE(allSoundsMuted(false));
        EXPECT_TRUE(FieldSoundUtil::isSoundOn());
    }
}

TEST_F(MainMenuTest, PlayPressedBeforeTheMenusFirstFrameGetsItsLanguageAndSound) {
    freshInstall();
    systemLocale = "ja_JP.UTF-8";
    // The scene is opened without letting the menu have its first frame, so the key press falls
    // into that very frame. A setup done later than this would leave the run without language and
    // sound.
    open(false);
    input->pressKey(engine::KeyCode::Return);  // the play button is selected from the start
    // The key is held for one frame and released in the next, which gives the game one full press
    // to react to.
    runtime->step();
    input->releaseKey(engine::KeyCode::Return);
    runtime->step();
    ASSERT_EQ(VeltraGameManager::instance->gameState, GameState::game);
    // The label is read from the display of the run, which shows that the language reached it and
    // not just the menu.
    EXPECT_EQ(textOf(InGameGUI::instance->node().findChild("StageBadge/TextStage")), "ステージ");
    EXPECT_TRUE(allSoundsMuted(false));
}

TEST_F(MainMenuTest, TheMenuAndTheQuickStartShowTheStoredRecords) {
    launch("en_US.UTF-8");
    records().PPreferencesUser->HighScore = 1234;
    // Changing the field alters memory alone; saving this one field is what lets the score survive
    // the relaunch. The number of games goes straight into the settings under its own key.
    records().PPreferencesUser->saveOneFieldToPreferences("HighScore");
    engine::StoredSettings::setInt("NUMBEROFGAMES", 7);
    relaunch();
    // The separator is part of each text and not added by one shared rule: there is a space after
    // the colon for the games but none for the score, and the Japanese count uses a full-width
    // colon.
    EXPECT_EQ(textOf(menuChild("ScorePlate/TextHighScore")), "Best:1234");
    EXPECT_EQ(textOf(menuChild("ScorePlate/TextGamesPlayed")), "Games played: 7");

    storeLanguage(EnumLanguage::Japanese);
    relaunch();
    EXPECT_EQ(textOf(menuChild("ScorePlate/TextHighScore")), "ハイスコア:1234");
    EXPECT_EQ(textOf(menuChild("ScorePlate/TextGamesPlayed")), "プレイ回数：7");

    // Closing first and then requesting a run opens the game without the menu, so the score
    // handler has to load the records itself.
    close();
    RunStarter::requestRun(GameState::game);
    open();
    ASSERT_EQ(VeltraGameManager::instance->gameState, GameState::game);
    EXPECT_EQ(ScoreHandler::instance->highScore, 1234);
    // Starting a run counts it at once: 7 stored games become 8.
    EXPECT_EQ(ScoreHandler::instance->numberOfGames, 8) << "the stored count, and this run";
}

TEST_F(MainMenuTest, TheRankingShowsTheBestScoresKeptAndClosesByItsButtonOrEscape) {
    launch("en_US.UTF-8");
    const engine::SceneNode* panel = menuChild("PanelRank");
    ASSERT_NE(panel, nullptr);
    press(menuButton("RankButton"));
    EXPECT_TRUE(panel->activeSelf());
    // With no scores the panel shows its empty notice and hides the rows; the checks after the
    // reports expect the reverse.
    EXPECT_TRUE(menuChild("PanelRank/ImageBlack/TextEmpty")->activeSelf());
    EXPECT_EQ(textOf(menuChild("PanelRank/ImageBlack/TextEmpty/Line1")), "No scores yet");
    EXPECT_FALSE(menuChild("PanelRank/ImageBlack/Row1")->activeSelf());
    pressKey(engine::KeyCode::Escape);
    EXPECT_FALSE(panel->activeSelf());

    // Seven reports, unsorted and with 1200 twice. The ranking sorts them downwards, lists 1200
    // once and stops after five rows, so 10 drops out. Were the repeat kept, the second row would
    // show 1200 and not 800.
    for (const std::int64_t score : {300, 1200, 50, 1200, 800, 90, 10}) {
        engine::LeaderboardService::current()->reportScore(Leaderboard::instance->leaderboardIdToUse, score);
    }
    press(menuButton("RankButton"));
    seconds(1.0);  // its buttons pop in
    EXPECT_FALSE(menuChild("PanelRank/ImageBlack/TextEmpty")->activeSelf());
    int row = 1;
    for (const char* score : {"1200", "800", "300", "90", "50"}) {
        EXPECT_EQ(textOf(menuChild("PanelRank/ImageBlack/Row" + std::to_string(row++) + "/TextScore")),
                  score);
    }
    press(menuChild("PanelRank/ImageBlack/ButtonClose")->getComponent<engine::Button>());
    EXPECT_FALSE(panel->activeSelf());
    // Closing hands the selection back to the start button, so Enter works on the menu again and
    // not on a hidden button.
    EXPECT_EQ(engine::EventSystem::current()->currentSelectedGameObject(), menuChild("StartButton"));
}

TEST_F(MainMenuTest, TheKeyboardMovesBetweenTheButtonsAndEnterPresses) {
    launch("en_US.UTF-8");
    const engine::EventSystem* events = engine::EventSystem::current();
    ASSERT_NE(events, nullptr);
    EXPECT_EQ(events->currentSelectedGameObject(), menuChild("StartButton")) << "play is ready for Enter";
    // Down leaves the start button for the row below and Left ends on the sound button. From there
    // a single Right reaches the language button, so the two are neighbours for the keyboard.
    pressKey(engine::KeyCode::DownArrow);
    pressKey(engine::KeyCode::LeftArrow);
    EXPECT_EQ(events->currentSelectedGameObject(), menuChild("SoundButton"));
    pressKey(engine::KeyCode::RightArrow);
    EXPECT_EQ(events->currentSelectedGameObject(), menuChild("LanguageButton"));
    pressKey(engine::KeyCode::Return);
    // Enter does what a click would: it opens the language screen and hides the menu behind it.
    EXPECT_TRUE(languageScreen()->activeSelf());
    EXPECT_FALSE(menu()->node().activeSelf());
}

TEST_F(MainMenuTest, EscapeOnTheMenuAsksBeforeQuitting) {
    launch("en_US.UTF-8");
    // The group inside the panel is what gets switched, so the test watches its own active flag.
    const engine::SceneNode* question = menuChild("PanelQuit/GroupBack");
    ASSERT_NE(question, nullptr);
    EXPECT_FALSE(question->activeSelf());
    pressKey(engine::KeyCode::Escape);
    ASSERT_TRUE(question->activeSelf());
    EXPECT_EQ(textOf(menuChild("PanelQuit/GroupBack/ImageFrame/TextTitle")), "Quit Game");
    // While the question is open, Escape closes it and doesn't quit. The selection then returns to
    // the start button.
    pressKey(engine::KeyCode::Escape);
    EXPECT_FALSE(question->activeSelf()) << "Escape again keeps playing";
    EXPECT_EQ(engine::EventSystem::current()->currentSelectedGameObject(), menuChild("StartButton"));

    pressKey(engine::KeyCode::Escape);
    pressKey(engine::KeyCode::Return);  // the question starts on its safe answer
    EXPECT_FALSE(question->activeSelf());
    // The Enter above closed the question through the answer selected at first, and no quit may
    // have been asked for. This check must come before the press on yes, which sets the request.
    EXPECT_FALSE(engine::Application::services().isQuitRequested());
    pressKey(engine::KeyCode::Escape);
    press(menuChild("PanelQuit/GroupBack/ImageFrame/ButtonYes")->getComponent<engine::Button>());
    // Quitting is recorded as a request on the application services, so the test can read it and
    // still end normally.
    EXPECT_TRUE(engine::Application::services().isQuitRequested());
}

}  // namespace
