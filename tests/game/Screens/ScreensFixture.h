#pragma once

#include <optional>
#include <string>
#include <string_view>

#include <cstdint>
#include <vector>

#include "Assets/Leaderboard/Leaderboard.h"
#include "Assets/Scenes/Prefabs/FieldPrefabs.h"
#include "Assets/Scripts/AView/GUI/AllClearGUI_Script.h"
#include "Assets/Scripts/VeltraBaseProject/GUIScripts/GUIManager.h"
#include "Assets/Scripts/VeltraBaseProject/ScoreHandler.h"
#include "engine/core/SceneNode.h"
#include "engine/core/Time.h"
#include "engine/input/KeyCode.h"
#include "engine/services/AdBannerService.h"
#include "engine/services/LeaderboardService.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Text.h"
#include "tests/game/Boss/BossFixture.h"

// The real scene for the screens over a run, the boss selection and the ending: their buttons
// pressed as a player presses them, the display's pause and help buttons, keys.
class ScreensFixture : public BossFixture {
protected:
    // A first launch on a device whose locale is pLocale (a LANG value).
    void launchIn(std::string pLocale) {
        freshInstall();
        systemLocale = std::move(pLocale);
        open();
    }

    static GUIManager& screens() { return *GUIManager::instance; }
    static engine::SceneNode* pauseScreen() { return screens().pauseGUI.get(); }
    static engine::SceneNode* gameOverScreen() { return screens().gameOverGUI.get(); }
    static engine::SceneNode* chanceScreen() { return screens().oneMoreChanceGUI.get(); }
    static engine::SceneNode* tutorialScreen() { return screens().tutorialGUI.get(); }
    static engine::SceneNode* endingScreen() { return screens().AllClearGUI.get(); }
    using StageFixture::isShown;
    static bool isShown(const engine::SceneNode* pScreen) {
        return pScreen != nullptr && pScreen->activeInHierarchy();
    }
    // The button at pPath below the screen; null when missing.
    static engine::Button* buttonOf(const engine::SceneNode* pScreen, std::string_view pPath) {
        const engine::SceneNode* node = pScreen != nullptr ? pScreen->findChild(pPath) : nullptr;
        return node != nullptr ? node->getComponent<engine::Button>() : nullptr;
    }
    static std::string textAt(const engine::SceneNode* pScreen, std::string_view pPath) {
        const engine::SceneNode* node = pScreen != nullptr ? pScreen->findChild(pPath) : nullptr;
        const engine::Text* text = node != nullptr ? node->getComponent<engine::Text>() : nullptr;
        return text != nullptr ? text->text() : "<none>";
    }
    // A button of the screen once the screen has popped in.
    void pressOn(const engine::SceneNode* pScreen, std::string_view pPath) {
        seconds(kScreenEntrySeconds);
        engine::Button* button = buttonOf(pScreen, pPath);
        ASSERT_NE(button, nullptr) << pPath;
        press(button);
    }
    // The display's pause or help button ("ButtonPause", "ButtonTutorial").
    void pressHud(std::string_view pName) {
        engine::SceneNode* hud = screens().inGameGUI.get();
        engine::SceneNode* node = hud != nullptr ? hud->findChild(pName) : nullptr;
        ASSERT_NE(node, nullptr) << pName;
        press(node->getComponent<engine::EventTrigger>());
    }
    void pressKey(engine::KeyCode pKey) {
        input->pressKey(pKey);
        runtime->step();
        input->releaseKey(pKey);
        runtime->step();
    }
    static bool isBannerShown() {
        const engine::AdBannerService* ads = engine::AdBannerService::existing();
        return ads != nullptr && ads->isVisible();
    }
    // The scores the leaderboard was sent, newest first.
    static std::vector<std::int64_t> reportedScores() {
        std::vector<std::int64_t> scores;
        for (const engine::LeaderboardScore& s :
             engine::LeaderboardService::current()->recentScores(Leaderboard::instance->leaderboardIdToUse)) {
            scores.push_back(s.score);
        }
        return scores;
    }
    // Coins taken one after the other, for a score above 0.
    void takeCoins(int pCount) {
        for (int i = 0; i < pCount; ++i) {
            placeAhead(FieldPrefabs::kPoint, 1.5f);
            seconds(0.6);
        }
    }
    // The car, put on its last life, meets bombs until one gets through its shield (if it has
    // one); the game-over screen follows after its slowed second.
    void loseTheLastLife() {
        ASSERT_NE(car(), nullptr);
        car()->mLifeCount = 1;
        while (car() != nullptr) {
            placeAhead(FieldPrefabs::kBomb, 0.5f);
            seconds(1.0);
        }
        seconds(2.5);
        ASSERT_TRUE(isShown(gameOverScreen()));
    }
    // A run at stage 8 whose final boss has just died, 9.5 s on (as its death sequence calls it),
    // then the all-clear sequence until the ending comes on. The police come 5 s into a run: the
    // boss's death sends them away. pCoins coins taken before (up to 9).
    void reachTheEnding(int pCoins = 0) {
        relaunchWith(8, 7);
        startRun();
        drive(5.5 - 0.6 * pCoins);
        takeCoins(pCoins);
        ASSERT_EQ(level(), "8-1");
        display()->goNextLevel();
        drive(InGameGUI::kAllClearEndAfter + 0.05);
        ASSERT_TRUE(isShown(endingScreen()));
    }
};
