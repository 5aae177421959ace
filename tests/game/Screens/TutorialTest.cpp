/*
 * Opens the tutorial by the menu's play button on a first run and by the HUD's help button later,
 * then checks what opening, closing and leaving it do to the time scale, the master volume and the
 * game state. Each test gets its own fixture, so the first-run test begins without a stored
 * TUTORIALSHOWN, while the others reach a run with startQuietRun and open the screen through
 * pressHud.
 */
#include <gtest/gtest.h>

#include "Assets/Art/ArtNames.h"
#include "ScreensFixture.h"
#include "engine/audio/AudioListener.h"
#include "engine/render/Sprite.h"
#include "engine/storage/StoredSettings.h"
#include "engine/ui/Image.h"

namespace {

TEST_F(ScreensFixture, TheTutorialComesOnTheFirstRunOnly) {
    press(menuButton("StartButton"));
    ASSERT_TRUE(isShown(tutorialScreen())) << "the first run";
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.0f);
    EXPECT_EQ(engine::StoredSettings::getInt("TUTORIALSHOWN", 0), 1);
    // Game time is read before the wait, so a zero scale that did not really hold the run's clock
    // would show as a difference.
    const float gameTime = engine::Time::time();
    seconds(2.0);
    EXPECT_FLOAT_EQ(engine::Time::time(), gameTime) << "the run waits for the player";
    pressOn(tutorialScreen(), "Panel/ButtonClose");
    EXPECT_FALSE(isShown(tutorialScreen()));
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);

    // A new launch on the same device: the next run goes straight on.
    relaunch();
    press(menuButton("StartButton"));
    EXPECT_EQ(VeltraGameManager::instance->gameState, GameState::game);
    EXPECT_FALSE(isShown(tutorialScreen()));
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
}

TEST_F(ScreensFixture, TheHelpButtonOpensTheTutorialAndClosingItGoesOnAtNormalSpeed) {
    startQuietRun();
    // A hit on the last life slows time to 0.4. Starting from that value tells a reset from a
    // restore: closing has to give 1.0, and from a scale of 1.0 both would look the same.
    car()->mLifeCount = 1;
    car()->HitBySomething();
    runtime->step();
    ASSERT_FLOAT_EQ(engine::Time::timeScale(), 0.4f);
    pressHud("ButtonTutorial");
    EXPECT_TRUE(isShown(tutorialScreen()));
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.0f);
    pressKey(engine::KeyCode::Escape);
    EXPECT_FALSE(isShown(tutorialScreen()));
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f) << "whatever it was before";
}

TEST_F(ScreensFixture, TheTutorialsSoundSwitchTurnsTheMasterVolumeOffAndOn) {
    startQuietRun();
    pressHud("ButtonTutorial");
    const engine::Image* picture =
        tutorialScreen()->findChild("Panel/ButtonSound")->getComponent<engine::Image>();
    // The volume is set before each press, so no step depends on the one before. The 0.5 step
    // shows that any volume above zero counts as on and goes to 0, while switching on from 0 gives
    // full volume.
    struct Step {
        float before;
        float after;
        const char* picture;
    };
    for (const Step& s :
         {Step{1.0f, 0.0f, ArtNames::kMenuRoundSoundOff}, Step{0.0f, 1.0f, ArtNames::kMenuRoundSoundOn},
          Step{0.5f, 0.0f, ArtNames::kMenuRoundSoundOff}}) {
        SCOPED_TRACE(s.before);
        engine::AudioListener::setVolume(s.before);
        pressOn(tutorialScreen(), "Panel/ButtonSound");
        EXPECT_FLOAT_EQ(engine::AudioListener::volume(), s.after);
        EXPECT_EQ(picture->sprite()->textureName(), s.picture);
    }
    EXPECT_TRUE(records().PPreferencesGameOptions->IsSoundOn) << "the menu's sound option stays";
}

TEST_F(ScreensFixture, HomeFromTheTutorialGoesBackToTheMenu) {
    startQuietRun();
    pressHud("ButtonTutorial");
    pressOn(tutorialScreen(), "Panel/ButtonHome");
    // The scene gets one frame after the press before menu() is looked up and checked for null.
    runtime->step();
    ASSERT_NE(menu(), nullptr);
    EXPECT_TRUE(menu()->node().activeInHierarchy());
    EXPECT_EQ(VeltraGameManager::instance->gameState, GameState::menu);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
}

}  // namespace
