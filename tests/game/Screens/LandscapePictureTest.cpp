/*
 * Walks through the menu, its panels, a run and the ending and writes a picture of each at
 * landscape sizes, in one long test that is skipped unless a target folder is set. The walk is one
 * chain: each screen must be closed again before the next can be reached, so the keys and waits
 * between the pictures matter as much as the pictures. The checks confirm that the pictures could
 * be written, not what they look like.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "Assets/Scripts/VeltraBaseProject/RateUsPopup.h"
#include "ScreensFixture.h"
#include "engine/render/Screen.h"
#include "engine/sdl/Screenshot.h"

namespace {

// One pass of the walk: the language to launch in and the size in pixels of its pictures.
struct LandscapeShot {
    const char* locale;
    const char* name;  // in the pictures' file names
    int width;
    int height;
};
// Two passes share the size 1920 by 1080; the language in the file name keeps the second from
// overwriting the first.
const LandscapeShot kLandscapeShots[] = {
    {"en_US.UTF-8", "en", 1920, 1080}, {"en_US.UTF-8", "en", 1366, 768}, {"ja_JP.UTF-8", "jp", 1920, 1080}};

// Every screen on a landscape monitor, written where RLR_LANDSCAPE_SCREENSHOTS names
// (docs/landscape-menu-en-1920x1080.png, docs/landscape-run-jp-1920x1080.png, ...):
//   RLR_LANDSCAPE_SCREENSHOTS=docs build/default/tests/game_screens_tests --gtest_filter='*Landscape*'
TEST_F(ScreensFixture, EveryScreenIsDrawnInLandscape) {
    const char* folder = std::getenv("RLR_LANDSCAPE_SCREENSHOTS");
    if (folder == nullptr) {
        GTEST_SKIP() << "set RLR_LANDSCAPE_SCREENSHOTS to a folder to write the pictures";
    }
    const std::filesystem::path dir(folder);
    for (const LandscapeShot& size : kLandscapeShots) {
        SCOPED_TRACE(std::string(size.name) + " " + std::to_string(size.width));
        // Builds names such as landscape-menu-en-1366x768.png. A picture that fails is reported
        // with its screen's name, and the walk goes on to the others.
        const auto shot = [&dir, &size](const std::string& pScreen) {
            const std::string file = "landscape-" + pScreen + "-" + size.name + "-" +
                                     std::to_string(size.width) + "x" + std::to_string(size.height) + ".png";
            EXPECT_TRUE(engine::renderSceneToPng(dir / file, size.width, size.height)) << pScreen;
        };
        // Set before the launch, so that the scene opens at this size and is laid out for it.
        screenWidth = size.width;
        screenHeight = size.height;
        launchIn(size.locale);
        records().PPreferencesUser->HighScore = 12840;
        records().PPreferencesUser->saveOneFieldToPreferences("HighScore");
        relaunchWith(3, 3);
        shot("menu");
        press(menuButton("RankButton"));
        seconds(kScreenEntrySeconds);
        shot("ranking");
        // The first Escape closes the ranking, the second, now in the menu, asks whether to quit.
        // A third, after the picture, closes that question.
        pressKey(engine::KeyCode::Escape);
        pressKey(engine::KeyCode::Escape);
        seconds(kScreenEntrySeconds);
        shot("quit");
        pressKey(engine::KeyCode::Escape);
        press(menuButton("LanguageButton"));
        seconds(kScreenEntrySeconds);
        shot("language");
        pressKey(engine::KeyCode::Escape);
        seconds(kMenuEntrySeconds);
        press(menuButton("BossButton"));
        seconds(kScreenEntrySeconds);
        shot("boss-select");
        pressKey(engine::KeyCode::Escape);
        press(menuButton("ShopButton"));
        seconds(kScreenEntrySeconds);
        shot("shop");
        pressKey(engine::KeyCode::Escape);
        seconds(kMenuEntrySeconds);
        // Opened directly, since no button of the walk leads to it. Its flag is put back by hand
        // and the relaunch then gives a fresh menu.
        RateUsPopup::instance->Show();
        seconds(0.5);
        shot("rate");
        RateUsPopup::instance->showing = false;
        relaunchWith(3, 3);

        press(menuButton("StartButton"));  // the first run brings the tutorial
        seconds(kScreenEntrySeconds);
        shot("tutorial");
        pressOn(tutorialScreen(), "Panel/ButtonClose");
        drive(8.0);
        shot("run");
        pressHud("ButtonPause");
        seconds(kScreenEntrySeconds);
        shot("pause");
        pressOn(pauseScreen(), "Panel/ButtonResume");
        screens().ShowOneMoreChanceGUI();
        seconds(kScreenEntrySeconds);
        shot("one-more-chance");
        // Taking the chance lets the run go on; loseTheLastLife needs a car that is still driving.
        pressOn(chanceScreen(), "Panel/ButtonChance");
        loseTheLastLife();
        seconds(kScreenEntrySeconds);
        shot("game-over");

        // Four coins give the ending a score to show. One second beyond the whole sequence, the
        // score and play button are on screen.
        reachTheEnding(4);
        drive(Assets::Scripts::AView::GUI::AllClearGUI_Script::kSequenceSeconds + 1.0);
        shot("ending");
    }
}

}  // namespace
