/*
 * Drives the real menu scene through its screens and checks that their texts fit, in four
 * languages and at four screen sizes. One test relaunches the game for each pair of size and
 * language and walks from the menu to the game-over screen, another plays the ending once per
 * language and resizes the screen in place, and the last writes pictures when an environment
 * variable asks for them. Records are stored between a first launch and a relaunch, and each
 * screen gets time to come in before it is measured or pressed.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "Assets/Leaderboard/Leaderboard.h"
#include "Assets/Scripts/VeltraBaseProject/GUIScripts/InGameGUI.h"
#include "Assets/Scripts/VeltraBaseProject/RateUsPopup.h"
#include "Assets/Scripts/VeltraBaseProject/ScoreHandler.h"
#include "MenuFixture.h"
#include "TextFitCheck.h"
#include "engine/render/Screen.h"
#include "engine/sdl/Screenshot.h"
#include "engine/sdl/ui/InterfaceTextDrawer.h"
#include "engine/services/LeaderboardService.h"
#include "engine/ui/EventTrigger.h"

namespace {

struct Language {
    const char* locale;
    const char* name;  // in the pictures' file names
};
// The locale is what the launch receives; the short name goes only into picture names, as in
// menu-tw.png.
const Language kLanguages[] = {
    {"en_US.UTF-8", "en"}, {"zh_TW.UTF-8", "tw"}, {"zh_CN.UTF-8", "cn"}, {"ja_JP.UTF-8", "jp"}};

// Two phones held upright and two monitors.
const std::pair<int, int> kScreenSizes[] = {{540, 960}, {1080, 1920}, {1920, 1080}, {1366, 768}};

// Every screen of the menus and of a run, laid out as drawn: each text measured in its face and
// size against its rectangle.
class TextFitTest : public MenuFixture {
protected:
    // The longest values the screens show.
    void launchWithLongestValues(const char* pLocale) {
        // launch() begins with a fresh install, so the values have to be stored after it. The
        // relaunch then starts the scene again over the same data folder with those values in
        // place.
        launch(pLocale);
        storeStages(8, 7);
        records().PPreferencesUser->HighScore = 99999999;
        records().PPreferencesUser->saveOneFieldToPreferences("HighScore");
        engine::StoredSettings::setInt("NUMBEROFGAMES", 99999);
        relaunch();
    }
    // This member hides the free function of the same name, so the :: is needed to reach the one
    // that takes a drawer.
    void expectTextsFit(const engine::SceneNode* pScreen) { ::expectTextsFit(pScreen, mDrawer); }

    engine::InterfaceTextDrawer mDrawer{nullptr};
};

TEST_F(TextFitTest, EveryTextFitsItsBoxInEveryLanguageOnPhonesAndMonitors) {
    for (const auto& [width, height] : kScreenSizes) {
        for (const Language& language : kLanguages) {
            SCOPED_TRACE(std::string(language.locale) + " " + std::to_string(width) + "x" +
                         std::to_string(height));
            // The size is set before the launch so that the scene opens with it.
            screenWidth = width;
            screenHeight = height;
            launchWithLongestValues(language.locale);
            expectTextsFit(&menu()->node());
            // Fills the ranking with five different scores, 99999999 down to 99999995, all of
            // eight digits.
            for (int i = 0; i < 5; ++i) {
                engine::LeaderboardService::current()->reportScore(Leaderboard::instance->leaderboardIdToUse,
                                                                   99999999 - i);
            }
            press(menuButton("RankButton"));
            seconds(1.0);
            expectTextsFit(menuChild("PanelRank"));
            // The first Escape leaves the ranking, the second brings up the quit panel, and the
            // one after the check dismisses it so that the menu's buttons can be pressed again.
            pressKey(engine::KeyCode::Escape);
            pressKey(engine::KeyCode::Escape);
            expectTextsFit(menuChild("PanelQuit"));
            pressKey(engine::KeyCode::Escape);
            press(menuButton("BossButton"));
            seconds(kScreenEntrySeconds);
            expectTextsFit(menuChild("PanelSelectBoss"));
            pressKey(engine::KeyCode::Escape);
            RateUsPopup::instance->Show();
            seconds(kScreenEntrySeconds);
            expectTextsFit(&RateUsPopup::instance->node());
            // The flag is cleared directly rather than by pressing one of the popup's buttons,
            // before the walk goes on to the menu's language button.
            RateUsPopup::instance->showing = false;
            openLanguageScreen();
            expectTextsFit(languageScreen());
            press(languageReturn());
            // Leaving the language screen reloads the scene. The reference to GUIManager is
            // therefore taken only after this wait, as one taken earlier would belong to the scene
            // that is gone.
            seconds(kMenuEntrySeconds);
            // The first run: the tutorial, then the pause and one more chance over the run.
            const GUIManager& screens = *GUIManager::instance;
            press(menuButton("StartButton"));
            seconds(kScreenEntrySeconds);
            expectTextsFit(screens.tutorialGUI.get());
            // The tutorial has to be out of the way before the pause button below it can be
            // pressed.
            closeTutorialIfShown();
            press(screens.inGameGUI->findChild("ButtonPause")->getComponent<engine::EventTrigger>());
            seconds(kScreenEntrySeconds);
            expectTextsFit(screens.pauseGUI.get());
            press(screens.pauseGUI->findChild("Panel/ButtonResume")->getComponent<engine::Button>());
            // Called directly, so the offer appears without the car having to be hit first.
            GUIManager::instance->ShowOneMoreChanceGUI();
            seconds(kScreenEntrySeconds);
            expectTextsFit(screens.oneMoreChanceGUI.get());
            // Accepting the chance closes the offer and returns to the run, which the next call
            // then ends for good.
            press(screens.oneMoreChanceGUI->findChild("Panel/ButtonChance")->getComponent<engine::Button>());
            loseTheLastLife();
            // Measured after the run is over, which works because the check does not depend on a
            // screen being active.
            expectTextsFit(GUIManager::instance->inGameGUI.get());
            expectTextsFit(engine::SceneNode::find("Canvas")->findChild("GameWheelControl"));
            expectTextsFit(GUIManager::instance->gameOverGUI.get());
            // The banner's messages, shown and hidden ones alike.
            expectTextsFit(engine::SceneNode::find("HouseBanner")->findChild("Strip"));
        }
    }
}

// The ending: each closing text once typed whole, then the score, in every language on every screen.
TEST_F(TextFitTest, TheEndingsTextsFitInEveryLanguageOnPhonesAndMonitors) {
    // Only the resolution changes here, and one frame lets the layout follow. The ending goes on
    // playing, so all four sizes are checked against the same typed text without starting it
    // again.
    const auto onEveryScreen = [this](const engine::SceneNode* pScreen) {
        for (const auto& [width, height] : kScreenSizes) {
            SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
            engine::Screen::setResolution(width, height);
            runtime->step();
            expectTextsFit(pScreen);
        }
    };
    for (const Language& language : kLanguages) {
        SCOPED_TRACE(language.locale);
        launch(language.locale);
        // Stage 8 is the one to continue, from which goNextLevel() below leads to the ending
        // rather than to another stage.
        storeStages(8, 7);
        relaunch();
        startRun();
        seconds(5.5);
        InGameGUI::instance->goNextLevel();  // as the final tank's death does 9.5 s on
        // Waits slightly past the delay so that rounding to whole frames cannot stop just short of
        // it.
        seconds(InGameGUI::kAllClearEndAfter + 0.05);
        const engine::SceneNode* ending = GUIManager::instance->AllClearGUI.get();
        ASSERT_TRUE(ending->activeInHierarchy());
        double at = 0.0;
        // Each text typed whole, the score with its longest value.
        for (const double whole : {21.7, 41.7, 64.7, 74.7}) {
            // The listed times count from the start of the ending, so each wait is a difference:
            // 21.7 s for the first text, then about 20 s to reach 41.7.
            seconds(whole - at);
            at = whole + 2.0 * kFrame;
            // True only for 74.7, the last time in the list. The score is set before the
            // measuring, whose first frame can then show it.
            if (whole > 70.0) {
                ScoreHandler::instance->score = 99999999;
            }
            onEveryScreen(ending);
        }
        EXPECT_TRUE(ending->findChild("GroupEnd")->activeSelf());
    }
}

// The main menu, the ranking and the language screen in each language, written where
// RLR_MENU_SCREENSHOTS names (docs/menu-en.png, docs/ranking-en.png, docs/language-en.png, ...):
//   RLR_MENU_SCREENSHOTS=docs build/default/tests/game_menu_tests --gtest_filter='*Screenshots*'
TEST_F(TextFitTest, ScreenshotsOfTheMenuAndTheLanguageScreen) {
    const char* folder = std::getenv("RLR_MENU_SCREENSHOTS");
    // An ordinary test run leaves the variable unset and is skipped here, so it writes no files.
    if (folder == nullptr) {
        GTEST_SKIP() << "set RLR_MENU_SCREENSHOTS to a folder to write the pictures";
    }
    for (const Language& language : kLanguages) {
        SCOPED_TRACE(language.locale);
        launch(language.locale);
        storeStages(3, 2);
        records().PPreferencesUser->HighScore = 12840;
        records().PPreferencesUser->saveOneFieldToPreferences("HighScore");
        engine::StoredSettings::setInt("NUMBEROFGAMES", 27);
        relaunch();
        const std::filesystem::path dir(folder);
        EXPECT_TRUE(
            engine::renderSceneToPng(dir / ("menu-" + std::string(language.name) + ".png"), 540, 960));
        // The highest score equals the HighScore stored above, so the ranking and the menu agree
        // in the pictures.
        for (const std::int64_t score : {12840, 9310, 7645, 3020, 880}) {
            engine::LeaderboardService::current()->reportScore(Leaderboard::instance->leaderboardIdToUse,
                                                               score);
        }
        press(menuButton("RankButton"));
        seconds(1.0);
        EXPECT_TRUE(
            engine::renderSceneToPng(dir / ("ranking-" + std::string(language.name) + ".png"), 540, 960));
        // Closes the ranking, which would otherwise cover the menu's language button.
        pressKey(engine::KeyCode::Escape);
        openLanguageScreen();
        EXPECT_TRUE(
            engine::renderSceneToPng(dir / ("language-" + std::string(language.name) + ".png"), 540, 960));
    }
}

}  // namespace
