/*
 * Drives the boss selection from the menu: which stage buttons work for a given number of cleared
 * stages, how a fight started there runs and ends, and how the keys move over the panel. Each test
 * relaunches with the progress it needs, then opens the panel through the menu's boss button. The
 * fight is timed on the game clock from the boss's end, because the return to the menu comes a
 * fixed time after it.
 */
#include <gtest/gtest.h>

#include <string>

#include "ScreensFixture.h"
#include "engine/ui/EventSystem.h"

namespace {

class BossPanelTest : public ScreensFixture {
protected:
    static engine::SceneNode* panelGroup() { return menuChild("PanelSelectBoss/GroupBack"); }
    // A failed ASSERT in here leaves only this helper; the calling test still goes on to its next
    // line.
    void openPanel() {
        press(menuButton("BossButton"));
        seconds(kScreenEntrySeconds);
        ASSERT_TRUE(panelGroup()->activeInHierarchy());
    }
};

TEST_F(BossPanelTest, ExactlyTheStagesClearedWork) {
    // None, some and all of the eight stages cleared, then a count beyond the panel: with 12,
    // stage <= cleared holds for all eight, so every button must work.
    for (const int cleared : {0, 3, 8, 12}) {
        SCOPED_TRACE(cleared);
        relaunchWith(2, cleared);  // stage 2 reached: the boss button shows
        openPanel();
        for (int stage = 1; stage <= 8; ++stage) {
            SCOPED_TRACE(stage);
            const bool works = stage <= cleared;
            engine::Button* button = bossPanelButton(stage);
            ASSERT_NE(button, nullptr);
            EXPECT_EQ(button->isInteractable(), works);
            const engine::Text* text = button->node().findChild("Text")->getComponent<engine::Text>();
            EXPECT_EQ(text->color(), works ? engine::Color::white() : engine::Color(0.5f, 0.5f, 0.5f, 1.0f));
            EXPECT_EQ(button->node().findChild("ImageLock")->activeSelf(), !works);
        }
        // A stage still to clear does not respond.
        if (cleared < 8) {
            // The first locked button, for example stage 4 with three cleared. With 8 or 12
            // cleared there is none to press, hence the condition.
            press(bossPanelButton(cleared + 1));
            EXPECT_EQ(VeltraGameManager::instance->gameState, GameState::menu);
            EXPECT_TRUE(panelGroup()->activeInHierarchy());
        }
    }
}

TEST_F(BossPanelTest, AFightFromThePanelCallsInItsBossAtOnceAndEndsBackAtTheMenuWithItsScore) {
    relaunchWith(4, 3);
    openPanel();
    press(bossPanelButton(3));
    ASSERT_EQ(VeltraGameManager::instance->gameState, GameState::bossmode);
    runtime->step();  // the display's first frame
    EXPECT_EQ(level(), "3-4");
    ASSERT_NE(boss(), nullptr);
    EXPECT_EQ(boss()->node().name(), "HelicopterObject(Clone)");
    EXPECT_FALSE(panelGroup()->activeSelf()) << "the panel is closed behind the fight";

    drive(60.1);  // the countdown ends the fight
    ASSERT_EQ(boss(), nullptr);
    const double died = engine::Time::time();
    takeCoins(2);
    // Taking coins uses game time, about 0.6 s each, so only the rest is driven: with two coins
    // some 15.8 s remain up to 17.0 s after the death.
    drive(17.0 - (engine::Time::time() - died));
    // Read just before the scene reloads, to be compared with what the leaderboard received.
    const std::int64_t score = ScoreHandler::instance->score;
    ASSERT_GT(score, 0);
    drive(0.7);  // 17.5 s after the death
    ASSERT_NE(menu(), nullptr);
    EXPECT_TRUE(menu()->node().activeInHierarchy()) << "the scene reloaded to the menu";
    ASSERT_FALSE(reportedScores().empty());
    EXPECT_EQ(reportedScores().front(), score) << "the fight's score goes to the leaderboard";
}

TEST_F(BossPanelTest, TheKeysMoveOverTheWorkingStagesAndEscapeGoesBack) {
    relaunchWith(3, 2);
    openPanel();
    const engine::EventSystem* events = engine::EventSystem::current();
    EXPECT_EQ(events->currentSelectedGameObject(), &bossPanelButton(2)->node())
        << "the highest stage cleared";
    // Stages 3 to 8 are locked here, so one step down from stage 2 lands on the return button.
    pressKey(engine::KeyCode::DownArrow);
    EXPECT_EQ(events->currentSelectedGameObject(),
              menuChild("PanelSelectBoss/GroupBack/ImageBlack/ButtonReturn"))
        << "over the locked stages";
    // The one Escape must close the panel and stop there; the selection goes back to the button
    // that opened it.
    pressKey(engine::KeyCode::Escape);
    EXPECT_FALSE(panelGroup()->activeSelf());
    EXPECT_FALSE(menuChild("PanelQuit/GroupBack")->activeSelf()) << "the menu does not ask to quit";
    EXPECT_EQ(events->currentSelectedGameObject(), menuChild("BossButton"));

    openPanel();
    // From stage 2, selected on opening, to stage 1, which Return then starts at its boss level,
    // 1-4.
    pressKey(engine::KeyCode::LeftArrow);
    pressKey(engine::KeyCode::Return);
    EXPECT_EQ(VeltraGameManager::instance->gameState, GameState::bossmode);
    runtime->step();
    EXPECT_EQ(level(), "1-4");
}

}  // namespace
