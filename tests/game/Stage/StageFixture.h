#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>

#include "Assets/Scenes/Prefabs/FieldPrefabs.h"
#include "Assets/Scripts/AView/Boss/BaseBossScript.h"
#include "Assets/Scripts/AView/Pref/PreferencesGameOptions.h"
#include "Assets/Scripts/AView/Pref/PreferencesUser.h"
#include "Assets/Scripts/AView/Pref/SingletonData.h"
#include "Assets/Scripts/VeltraBaseProject/GUIScripts/InGameGUI.h"
#include "engine/core/SceneNode.h"
#include "engine/core/Time.h"
#include "engine/ui/Text.h"
#include "tests/game/Run/RunFixture.h"

// The real scene for the stage flow: progress stored before the runtime opens, runs started by the
// menu's buttons, and long drives on which the car stays shielded by picking up shield
// bonuses laid in its path.
class StageFixture : public RunFixture {
protected:
    struct Progress {
        std::int32_t continueBigLevel = 0;
        std::int32_t clearBigLevel = 0;
        bool isClearAllLevel = false;
    };

    static Assets::Scripts::AView::Data::SingletonData& records() {
        return *Assets::Scripts::AView::Data::SingletonData::getInstance();
    }
    // Stores the progress and opens a new runtime on the same data folder, as a later launch.
    void relaunchWith(std::int32_t pContinueBigLevel, std::int32_t pClearBigLevel) {
        records().PPreferencesGameOptions->ContinueBigLevel = pContinueBigLevel;
        records().PPreferencesGameOptions->saveOneFieldToPreferences("ContinueBigLevel");
        records().PPreferencesUser->ClearBigLevel = pClearBigLevel;
        records().PPreferencesUser->saveOneFieldToPreferences("ClearBigLevel");
        relaunch();
    }
    void relaunch() {
        close();
        open();
    }
    // The progress as a new launch reads it from the stored settings.
    Progress storedProgress() {
        relaunch();
        return {records().PPreferencesGameOptions->ContinueBigLevel,
                records().PPreferencesUser->ClearBigLevel, records().PPreferencesUser->IsClearAllLevel};
    }

    // The menu's boss button, then the boss selection's button of the highest stage cleared.
    void startBossFight() {
        engine::Button* boss = menuButton("BossButton");
        ASSERT_NE(boss, nullptr);
        ASSERT_TRUE(boss->node().activeInHierarchy()) << "no stage cleared";
        press(boss);
        seconds(kScreenEntrySeconds);
        const std::int32_t stage = std::clamp(records().PPreferencesUser->ClearBigLevel, 1, 8);
        press(bossPanelButton(stage));
        ASSERT_EQ(VeltraGameManager::instance->gameState, GameState::bossmode);
    }
    static engine::Button* bossPanelButton(int pStage) {
        engine::SceneNode* node =
            menuChild("PanelSelectBoss/GroupBack/ImageBlack/Button" + std::to_string(pStage));
        return node != nullptr ? node->getComponent<engine::Button>() : nullptr;
    }
    static engine::SceneNode* menuChild(std::string_view pPath) {
        return menu() != nullptr ? menu()->node().findChild(pPath) : nullptr;
    }

    static InGameGUI* display() { return InGameGUI::instance.get(); }
    static std::string shown(const engine::Ref<engine::Text>& pText) {
        const engine::Text* text = pText.get();
        return text != nullptr ? text->text() : "<none>";
    }
    static bool isShown(const engine::Ref<engine::Text>& pText) {
        const engine::Text* text = pText.get();
        return text != nullptr && text->enabled() && text->node().activeInHierarchy();
    }
    static std::string level() {
        return display() != nullptr ? shown(display()->P_TextLevel) : "<no display>";
    }
    static Assets::Scripts::AView::Boss::BaseBossScript* boss() {
        engine::SceneNode* node = display() != nullptr ? display()->mGameBoss.get() : nullptr;
        return node != nullptr ? node->getComponent<Assets::Scripts::AView::Boss::BaseBossScript>() : nullptr;
    }

    // Frames until `seconds` more of game time have passed; the car picks up a shield bonus
    // every nine seconds of it.
    void drive(double pSeconds) {
        const double end = engine::Time::time() + pSeconds;
        while (engine::Time::time() < end - 1e-6) {
            if (car() != nullptr && engine::Time::time() >= mNextShield) {
                placeAhead(FieldPrefabs::kBonus, 1.2f);
                mNextShield = engine::Time::time() + 9.0;
            }
            runtime->step();
        }
    }
    // Drives until the level text reads pLevel; false after pLimit seconds of game time.
    bool driveUntilLevel(const std::string& pLevel, double pLimit) {
        const double end = engine::Time::time() + pLimit;
        while (level() != pLevel && engine::Time::time() < end) {
            drive(1.0 / 60.0);
        }
        return level() == pLevel;
    }

    double mNextShield = 0.0;
};
