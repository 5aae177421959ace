/*
 * Writes upright pictures of the boss selection, the screens of a run and the ending in four
 * languages, skipped unless a target folder is set. Each language starts from a fresh install, so
 * the first run brings the tutorial each time. The screens are visited in one chain and closed in
 * turn. The ending is taken twice, once during the fireworks and once with the score.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "Assets/Scenes/Prefabs/FieldPrefabs.h"
#include "ScreensFixture.h"
#include "engine/render/ParticleSystem.h"
#include "engine/sdl/Screenshot.h"

namespace {

struct Language {
    const char* locale;
    const char* name;  // in the pictures' file names
};
// The short names become the ends of the file names, so they must differ or one language
// overwrites another.
const Language kScreenLanguages[] = {
    {"en_US.UTF-8", "en"}, {"zh_TW.UTF-8", "tw"}, {"zh_CN.UTF-8", "cn"}, {"ja_JP.UTF-8", "jp"}};

// A firework shell a moment after its bang, its stars spread out.
bool isAShellBursting() {
    for (const engine::SceneNode* shell : engine::SceneNode::findNodesWithTag("Dressing")) {
        // A tagged node without a particle system is passed over, and the age of the stars must
        // lie strictly between 0.3 s and 0.45 s.
        const auto* stars = shell->getComponent<engine::ParticleSystem>();
        if (stars != nullptr && stars->time() > 0.3f && stars->time() < 0.45f) {
            return true;
        }
    }
    return false;
}

// Every screen of a run, the boss selection and the ending in each language, written where
// RLR_SCREEN_SCREENSHOTS names (docs/pause-en.png, docs/ending-jp.png, ...):
//   RLR_SCREEN_SCREENSHOTS=docs build/default/tests/game_screens_tests --gtest_filter='*Drawn*'
TEST_F(ScreensFixture, EveryScreenIsDrawnInEachLanguage) {
    const char* folder = std::getenv("RLR_SCREEN_SCREENSHOTS");
    if (folder == nullptr) {
        GTEST_SKIP() << "set RLR_SCREEN_SCREENSHOTS to a folder to write the pictures";
    }
    const std::filesystem::path dir(folder);
    // Joins screen and language to names such as pause-en.png. The size is the same for all
    // pictures, 540 by 960.
    const auto shot = [&dir](const std::string& pName, const Language& pLanguage) {
        EXPECT_TRUE(engine::renderSceneToPng(dir / (pName + "-" + pLanguage.name + ".png"), 540, 960))
            << pName;
    };
    for (const Language& language : kScreenLanguages) {
        SCOPED_TRACE(language.locale);
        launchIn(language.locale);
        records().PPreferencesUser->HighScore = 12840;
        records().PPreferencesUser->saveOneFieldToPreferences("HighScore");
        relaunchWith(3, 3);

        press(menuButton("BossButton"));
        seconds(kScreenEntrySeconds);
        shot("boss-select", language);
        // The panel must be closed before the menu's start button can be pressed.
        pressKey(engine::KeyCode::Escape);

        press(menuButton("StartButton"));  // the first run brings the tutorial
        seconds(kScreenEntrySeconds);
        shot("tutorial", language);
        pressOn(tutorialScreen(), "Panel/ButtonClose");
        // Six coins at 0.6 s each: the run is 3.6 s old when it is paused and has a score to show.
        for (int i = 0; i < 6; ++i) {
            placeAhead(FieldPrefabs::kPoint, 1.5f);
            seconds(0.6);
        }
        pressHud("ButtonPause");
        seconds(kScreenEntrySeconds);
        shot("pause", language);
        pressOn(pauseScreen(), "Panel/ButtonResume");
        screens().ShowOneMoreChanceGUI();
        seconds(kScreenEntrySeconds);
        shot("one-more-chance", language);
        // Accepting keeps the run alive, which the next line needs in order to lose it.
        pressOn(chanceScreen(), "Panel/ButtonChance");
        loseTheLastLife();
        seconds(kScreenEntrySeconds);
        shot("game-over", language);

        // The eight coins take 4.8 s of the 5.5 s before the all-clear, leaving 0.7 s of plain
        // driving first.
        reachTheEnding(8);
        drive(12.0);  // the first text half typed
        // Goes on frame by frame until a shell is at the right age, since a fixed wait could fall
        // between two bursts.
        while (!isAShellBursting()) {
            runtime->step();
        }
        shot("ending", language);
        // 12 s are already spent, so the rest of the sequence and one second more are driven. The
        // frames spent waiting for a shell only make it later, never too early for the score.
        drive(Assets::Scripts::AView::GUI::AllClearGUI_Script::kSequenceSeconds - 12.0 + 1.0);
        shot("ending-score", language);
    }
}

}  // namespace
