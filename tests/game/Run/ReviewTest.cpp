// The run's summary on the game-over screen, the autoplay bot, and the instant replay of a run's end.
#include <cstdlib>
#include <string>

#include "Assets/Scripts/AView/Autoplay/AutoplayBot.h"
#include "Assets/Scripts/AView/Review/RunEvents.h"
#include "Assets/Scripts/AView/Review/RunSummaryScript.h"
#include "Assets/Scripts/VeltraBaseProject/GUIScripts/GameOverGUI.h"
#include "Assets/Scripts/VeltraBaseProject/ScoreHandler.h"
#include "engine/input/InputRecorder.h"
#include "engine/sdl/Screenshot.h"
#include "engine/storage/StoredSettings.h"
#include "engine/ui/Text.h"
#include "tests/game/Run/RunFixture.h"

namespace {

using Assets::Scripts::AView::Autoplay::AutoplayBot;
using Assets::Scripts::AView::Review::RunEvents;
using Assets::Scripts::AView::Review::RunSummary;
using Assets::Scripts::AView::Review::RunSummaryScript;

// The game with the bot in its scene (it is placed by the scene builder while enabled), and the
// summaries raised as runs end.
class BotFixture : public RunFixture {
protected:
    // The base constructor has already opened a runtime without the bot, so that one is closed
    // first. The bot and the listener must both be in place before open(), because the scene is
    // built there and the bot may end a run at any later frame.
    BotFixture() {
        close();
        AutoplayBot::setEnabled(true);
        mListener = RunEvents::summaryReady.add(
            [this](const RunSummary& pSummary) { lines.push_back(pSummary.toJson()); });
        open();
    }
    // The listener holds a pointer to this fixture, so it is removed before the fixture's members
    // go away, and only after close() has ended the runtime that could still raise a summary. The
    // bot's switch is static and would otherwise stay on for the next test in the process.
    ~BotFixture() override {
        close();
        AutoplayBot::setEnabled(false);
        RunEvents::summaryReady.remove(mListener);
    }

    // Frames until the bot's run has ended and the game-over screen's buttons have popped in.
    void playOneRun() {
        // The first summary to arrive stops the loop, so lines must be empty on entry. The limit
        // is 36000 frames, and it keeps a run that does not end from hanging the test.
        for (int frame = 0; frame < frames(600.0) && lines.empty(); ++frame) {
            runtime->step();
        }
        ASSERT_FALSE(lines.empty()) << "the bot's run did not end within ten minutes";
        // The summary may arrive before the game-over screen is shown, so up to 300 more frames
        // are allowed for the screen to become active.
        for (int frame = 0; frame < frames(5.0) && !gameOver()->node().activeInHierarchy(); ++frame) {
            runtime->step();
        }
        ASSERT_TRUE(gameOver()->node().activeInHierarchy());
        seconds(kScreenEntrySeconds);
    }
    // Looked up anew at each call, since a reloaded scene has other objects and a kept pointer
    // would dangle. Gives null while the manager, its screen or the component is missing.
    static GameOverGUI* gameOver() {
        const GUIManager* screens = GUIManager::instance.get();
        engine::SceneNode* screen = screens != nullptr ? screens->gameOverGUI.get() : nullptr;
        return screen != nullptr ? screen->getComponent<GameOverGUI>() : nullptr;
    }

    // One JSON line for each summary raised, in the order the runs ended.
    std::vector<std::string> lines;

private:
    engine::Event<const RunSummary&>::Id mListener = 0;
};

TEST_F(RunFixture, TheSummaryCountsTheCoinAndTheFourBombsAndTheGameOverShowsIt) {
    takeACoinThenFourBombs();
    // The helper stops 0.6 s after the last bomb was placed, while time is still slowed. This wait
    // lets the game-over screen come up and fill its rows before they are read.
    seconds(2.5);
    const RunSummaryScript* keeper = RunSummaryScript::instance.get();
    ASSERT_NE(keeper, nullptr);
    ASSERT_TRUE(keeper->hasEndedRun());
    const RunSummary& run = keeper->summary();
    EXPECT_EQ(run.coins, 1);
    EXPECT_EQ(run.items, 0);
    ASSERT_EQ(run.livesLost.size(), 4u);
    for (const RunSummary::LostLife& life : run.livesLost) {
        EXPECT_EQ(life.cause, "Bomb");
    }
    // The lives are listed in the order they were lost, so the first has an earlier time than the
    // fourth.
    EXPECT_LT(run.livesLost[0].seconds, run.livesLost[3].seconds);
    EXPECT_EQ(run.stage, "1-1");
    EXPECT_NEAR(run.seconds, run.livesLost[3].seconds, 0.01f) << "the time ends at the final hit";
    EXPECT_EQ(run.score, ScoreHandler::instance->score);
    const std::string json = run.toJson();
    EXPECT_NE(json.find("\"coins\":1,\"items\":0,"), std::string::npos) << json;
    // The cause is "Bomb" in the summary but "bomb" in the JSON, so the two checks differ in case
    // on purpose.
    EXPECT_NE(json.find("\"livesLost\":[{\"cause\":\"bomb\",\"seconds\":"), std::string::npos) << json;
    EXPECT_EQ(json.find('\n'), std::string::npos);

    const GameOverGUI* over = GUIManager::instance->gameOverGUI->getComponent<GameOverGUI>();
    ASSERT_TRUE(over->node().activeInHierarchy());
    ASSERT_EQ(over->summaryValues.size(), GameOverGUI::kSummaryRows.size());
    EXPECT_EQ(over->summaryValues[0]->text(), "1-1");
    EXPECT_EQ(over->summaryValues[2]->text(), "1");
    EXPECT_NE(over->livesLostText->text(), "-");
    EXPECT_TRUE(over->node().findChild("ButtonReplay")->activeSelf()) << "the run ended on a recorded hit";
}

TEST_F(BotFixture, TheBotPlaysFromTheMenuAndTheSameSeedGivesTheSameSummaryTwice) {
    playOneRun();
    const std::string first = lines.front();
    EXPECT_NE(first.find("\"seed\":7,"), std::string::npos) << first;
    EXPECT_EQ(lines.size(), 1u);
    // The bot plays again from the game-over screen: a new run from the reloaded menu.
    seconds(AutoplayBot::kScreenWaitSeconds + kMenuEntrySeconds + AutoplayBot::kScreenWaitSeconds);
    EXPECT_EQ(VeltraGameManager::instance->gameState, GameState::game);

    // playOneRun() returns as soon as lines has an entry, so the first run's summary must go or
    // the second run would not be waited for.
    lines.clear();
    // An equal summary needs an equal start: the emptied folder drops the records and settings of
    // the first run, and open() sets the same random seed again.
    freshInstall();
    open();
    playOneRun();
    EXPECT_EQ(lines.front(), first);
}

TEST_F(BotFixture, TheBotGoesOnWithARunPausedByTheWindowLosingItsFocus) {
    seconds(AutoplayBot::kScreenWaitSeconds + kMenuEntrySeconds + AutoplayBot::kScreenWaitSeconds + 2.0);
    ASSERT_EQ(VeltraGameManager::instance->gameState, GameState::game);
    input->feed({engine::InputEvent::Type::FocusLost});
    runtime->step();
    const GUIManager* screens = GUIManager::instance.get();
    ASSERT_TRUE(screens->pauseGUI->activeInHierarchy());
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.0f);
    // The time scale is 0 here, so the bot's wait and the screen's entry have to count unscaled
    // time. If either used the game's time, the run would stay paused for good.
    seconds(AutoplayBot::kScreenWaitSeconds + kScreenEntrySeconds + 1.0);
    EXPECT_FALSE(screens->pauseGUI->activeInHierarchy());
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
}

TEST_F(BotFixture, TheReplayPlaysTheRunsEndAgainAndEndsInTheSameState) {
    playOneRun();
    const int games = ScoreHandler::instance->numberOfGames;
    // The fallback "none" sets a key that was not stored apart from one stored as an empty text.
    const std::string stored = engine::StoredSettings::getString("SHOPITEMTOUSE", "none");
    engine::InputRecorder* recorder = engine::InputRecorder::find();
    ASSERT_NE(recorder, nullptr);
    // Taken before the replay, so that the check at the end can tell whether the live session
    // added frames after it.
    const std::size_t recorded = recorder->recordedFrames();

    press(gameOver()->node().findChild("ButtonReplay")->getComponent<engine::Button>());
    ASSERT_TRUE(recorder->isPlaying());
    int shown = 0;
    for (int frame = 0; frame < frames(600.0) && recorder->isPlaying(); ++frame) {
        // Asked before the step, and only frames the recorder reports as showing are counted. A
        // replay may therefore step through earlier frames of the run without adding to the length
        // compared below.
        shown += recorder->isShowingFrame() ? 1 : 0;
        runtime->step();
        // RLR_REPLAY_SCREENSHOT=FILE: a picture of the replay, five seconds before the final hit.
        if (const char* picture = std::getenv("RLR_REPLAY_SCREENSHOT");
            picture != nullptr && shown == frames(5.0)) {
            EXPECT_TRUE(engine::renderSceneToPng(picture, screenWidth, screenHeight));
        }
    }
    ASSERT_FALSE(recorder->isPlaying());
    // The result is optional, so it must be known to hold a value before it is read on the next
    // line.
    ASSERT_TRUE(recorder->lastReplayMatched().has_value());
    EXPECT_TRUE(*recorder->lastReplayMatched()) << "the replay ended in another state";
    // The ten seconds before the final hit and the two after it, in real time.
    EXPECT_NEAR(shown, frames(GameOverGUI::kReplaySeconds + GameOverGUI::kReplayAfterHitSeconds), 2);
    EXPECT_EQ(lines.size(), 1u) << "a replayed run writes no summary";
    EXPECT_EQ(ScoreHandler::instance->numberOfGames, games) << "the replay counted no game";
    EXPECT_EQ(engine::StoredSettings::getString("SHOPITEMTOUSE", "none"), stored);
    EXPECT_TRUE(gameOver()->node().activeInHierarchy());
    EXPECT_GT(recorder->recordedFrames(), recorded) << "the live session records again";
    EXPECT_EQ(RunSummaryScript::instance->summary().toJson(), lines.front())
        << "the run replayed is the run played";
}

}  // namespace
