#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "Assets/Leaderboard/Leaderboard.h"
#include "MenuFixture.h"
#include "TextFitCheck.h"
#include "engine/sdl/Screenshot.h"
#include "engine/sdl/ui/InterfaceTextDrawer.h"
#include "engine/services/LeaderboardService.h"

namespace {

struct Language {
    const char* locale;
    const char* name;  // in the pictures' file names
};
const Language kLanguages[] = {
    {"en_US.UTF-8", "en"}, {"zh_TW.UTF-8", "tw"}, {"zh_CN.UTF-8", "cn"}, {"ja_JP.UTF-8", "jp"}};

// Every screen of the menus and of a run, laid out as drawn: each text measured in its face and
// size against its rectangle.
class TextFitTest : public MenuFixture {
protected:
    // The longest values the screens show.
    void launchWithLongestValues(const char* pLocale) {
        launch(pLocale);
        storeStages(8, 7);
        records().PPreferencesUser->HighScore = 99999999;
        records().PPreferencesUser->saveOneFieldToPreferences("HighScore");
        engine::StoredSettings::setInt("NUMBEROFGAMES", 99999);
        relaunch();
    }
    void expectTextsFit(const engine::SceneNode* pScreen) { ::expectTextsFit(pScreen, mDrawer); }

    engine::InterfaceTextDrawer mDrawer{nullptr};
};

TEST_F(TextFitTest, EveryTextFitsItsBoxInEveryLanguageOnBothPhoneScreens) {
    for (const auto& [width, height] : {std::pair{540, 960}, std::pair{1080, 1920}}) {
        for (const Language& language : kLanguages) {
            SCOPED_TRACE(std::string(language.locale) + " " + std::to_string(width) + "x" +
                         std::to_string(height));
            screenWidth = width;
            screenHeight = height;
            launchWithLongestValues(language.locale);
            expectTextsFit(&menu()->node());
            for (int i = 0; i < 5; ++i) {
                engine::LeaderboardService::current()->reportScore(Leaderboard::instance->leaderboardIdToUse,
                                                                   99999999 - i);
            }
            press(menuButton("RankButton"));
            seconds(1.0);
            expectTextsFit(menuChild("PanelRank"));
            pressKey(engine::KeyCode::Escape);
            pressKey(engine::KeyCode::Escape);
            expectTextsFit(menuChild("PanelQuit"));
            pressKey(engine::KeyCode::Escape);
            openLanguageScreen();
            expectTextsFit(languageScreen());
            press(languageReturn());
            seconds(kMenuEntrySeconds);
            playUntilGameOver();
            expectTextsFit(GUIManager::instance->inGameGUI.get());
            expectTextsFit(engine::SceneNode::find("Canvas")->findChild("GameWheelControl"));
            expectTextsFit(GUIManager::instance->gameOverGUI.get());
        }
    }
}

// The main menu, the ranking and the language screen in each language, written where
// RLR_MENU_SCREENSHOTS names (docs/menu-en.png, docs/ranking-en.png, docs/language-en.png, ...):
//   RLR_MENU_SCREENSHOTS=docs build/default/tests/game_menu_tests --gtest_filter='*Screenshots*'
TEST_F(TextFitTest, ScreenshotsOfTheMenuAndTheLanguageScreen) {
    const char* folder = std::getenv("RLR_MENU_SCREENSHOTS");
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
        for (const std::int64_t score : {12840, 9310, 7645, 3020, 880}) {
            engine::LeaderboardService::current()->reportScore(Leaderboard::instance->leaderboardIdToUse,
                                                               score);
        }
        press(menuButton("RankButton"));
        seconds(1.0);
        EXPECT_TRUE(
            engine::renderSceneToPng(dir / ("ranking-" + std::string(language.name) + ".png"), 540, 960));
        pressKey(engine::KeyCode::Escape);
        openLanguageScreen();
        EXPECT_TRUE(
            engine::renderSceneToPng(dir / ("language-" + std::string(language.name) + ".png"), 540, 960));
    }
}

}  // namespace
