/*
 * Gives the manager tests a headless runtime with a data folder of its own and a scene built in
 * code. The constructor starts the runtime, and buildScene then creates the managers and runs one
 * frame. Calling startRuntime again acts like restarting the program: memory is fresh, but the
 * stored settings remain. The scene pointers belong to the old runtime then and must not be used
 * until buildScene has filled them again.
 */
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <random>
#include <string>

#include "Assets/GameEngine/CarMovementManager.h"
#include "Assets/GameEngine/SpawnInPlaneRadius.h"
#include "Assets/GameEngine/SpawnerManager.h"
#include "Assets/Leaderboard/Leaderboard.h"
#include "Assets/Scripts/AView/Pref/SingletonData.h"
#include "Assets/Scripts/UUtility/Behaviour/SingletonBehaviourScript.h"
#include "Assets/Scripts/VeltraBaseProject/GUIScripts/GUIManager.h"
#include "Assets/Scripts/VeltraBaseProject/PlayerManager.h"
#include "Assets/Scripts/VeltraBaseProject/ScoreHandler.h"
#include "Assets/Scripts/VeltraBaseProject/Timer.h"
#include "Assets/Scripts/VeltraBaseProject/VeltraGameManager.h"
#include "engine/core/Prefab.h"
#include "engine/core/Resources.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneNode.h"

namespace managers_test {

inline constexpr const char* kTestCar = "Test/Managers/Car";
inline constexpr const char* kTestPolice = "Test/Managers/Police";

// A data folder of its own for each test, removed afterwards.
class TempFolder {
public:
    TempFolder() {
        std::random_device seed;
        // The random number keeps test processes that run at the same time out of each other's
        // folders.
        mPath = std::filesystem::temp_directory_path() / ("rlr-managers-" + std::to_string(seed()));
        std::filesystem::create_directories(mPath);
    }
    ~TempFolder() {
        std::error_code error;
        // The overload with an error code is used because an exception leaving a destructor would
        // end the whole test program; a folder that can't be deleted is simply left behind.
        std::filesystem::remove_all(mPath, error);
    }
    // A copy would delete the same folder a second time, perhaps while the other owner still uses
    // it.
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& path() const { return mPath; }

private:
    std::filesystem::path mPath;
};

// A headless runtime on its own data folder with the run's managers: game manager, score keeper,
// timer, delayed-run service, screen registry (in-game, game-over, main menu and shop screens),
// leaderboard, spawners with a police spawner, the driving controls and a player manager. The
// records holder starts afresh, as in a new process.
class ManagersTest : public ::testing::Test {
protected:
    ManagersTest() { startRuntime(); }
    ~ManagersTest() override {
        // The runtime goes first, while its data folder still exists. The records holder is global
        // and would otherwise carry its values into the next test.
        mRuntime.reset();
        Assets::Scripts::AView::Data::SingletonData::resetInstance();
    }

    void startRuntime() {
        // Order matters: the old runtime ends, then the records holder is cleared, then the new
        // runtime starts, so no old record is seen by the new one. mData is left alone, which is
        // what lets tests check that values survive a restart.
        mRuntime.reset();
        Assets::Scripts::AView::Data::SingletonData::resetInstance();
        engine::RuntimeOptions options;
        // A fixed frame of 0.05 s makes time repeatable: one simulated second is 20 frames,
        // whatever the machine's speed.
        options.frameTime = 0.05;
        options.logToConsole = false;
        options.dataDir = mData.path();
        mRuntime.emplace(options);
    }

    // Builds the managers and runs their first frame.
    void buildScene() {
        // Both templates carry a tag and nothing else. In particular the car has no Plane, so
        // Plane::instance stays empty unless a test adds one.
        engine::Prefab::registerPrefab(kTestCar, [](engine::SceneNode& root) { root.setTag("Player"); });
        engine::Prefab::registerPrefab(kTestPolice, [](engine::SceneNode& root) { root.setTag("Police"); });

        engine::SceneNode* managers = engine::SceneNode::create("Managers");
        mManager = managers->addComponent<VeltraGameManager>();
        mScore = managers->addComponent<ScoreHandler>();
        mTimer = managers->addComponent<Timer>();
        mManager->timer = mTimer;
        managers->addComponent<Assets::Scripts::UUtility::Behaviour::SingletonBehaviourScript>();
        mPlayers = managers->addComponent<PlayerManager>();
        mPlayers->planeToSpawn = engine::Resources::loadPrefab(kTestCar);

        mWheel = engine::SceneNode::create("GameWheelControl");
        // Starts hidden, so a test that finds it active knows that the game manager turned it on.
        mWheel->setActive(false);
        mManager->gameWheelControl = mWheel;

        engine::SceneNode* canvas = engine::SceneNode::create("Canvas");
        mInGame = screen(canvas, "InGameGUI");
        mGameOver = screen(canvas, "GameOverGUI");
        mMainMenu = screen(canvas, "MainMenuGUI");
        mShop = screen(canvas, "ShopGUI");
        mGui = canvas->addComponent<GUIManager>();
        mGui->inGameGUI = mInGame;
        mGui->gameOverGUI = mGameOver;
        mGui->mainMenuGUI = mMainMenu;
        mGui->shopGUI = mShop;

        engine::SceneNode* boardNode = engine::SceneNode::create("Leaderboard");
        // Kept inactive until its ID is set, so that the board finds the ID in place when it comes
        // on.
        boardNode->setActive(false);
        mBoard = boardNode->addComponent<Leaderboard>();
        mBoard->googlePlayLeaderboardID = "test_board";
        boardNode->setActive(true);

        engine::SceneNode* spawners = engine::SceneNode::create("Spawners");
        // The same order as for the board: both spawners are filled in and handed to their manager
        // before any of them becomes active.
        spawners->setActive(false);
        mPolice = engine::SceneNode::create("PoliceSpawner", spawners)->addComponent<SpawnInPlaneRadius>();
        mPolice->objectTypeSpawn = ObjectTypeSpawn::police;
        mPolice->police.push_back(engine::Resources::loadPrefab(kTestPolice));
        mPolice->secondsToSpawn = 1.0f;
        mPolice->spawnSecondsOffset = 0.0f;
        mCoins = engine::SceneNode::create("CoinSpawner", spawners)->addComponent<SpawnInPlaneRadius>();
        mCoins->objectTypeSpawn = ObjectTypeSpawn::points;
        auto* spawnerManager = spawners->addComponent<SpawnerManager>();
        spawnerManager->policeSpawner = mPolice;
        spawnerManager->coinspawner = mCoins;
        spawners->setActive(true);

        // After this frame the start-up work is done and stored values are loaded. Fields a test
        // sets from here on are not overwritten by loading.
        mRuntime->step(1);
    }

    engine::Runtime& runtime() { return *mRuntime; }

    // Declared before mRuntime, so it is destroyed after it: the folder outlives the runtime that
    // writes there.
    TempFolder mData;
    std::optional<engine::Runtime> mRuntime;
    // None of these pointers owns its object; the runtime's scene does. They are null until
    // buildScene runs.
    VeltraGameManager* mManager = nullptr;
    ScoreHandler* mScore = nullptr;
    Timer* mTimer = nullptr;
    PlayerManager* mPlayers = nullptr;
    GUIManager* mGui = nullptr;
    Leaderboard* mBoard = nullptr;
    SpawnInPlaneRadius* mPolice = nullptr;
    SpawnInPlaneRadius* mCoins = nullptr;
    engine::SceneNode* mWheel = nullptr;
    engine::SceneNode* mInGame = nullptr;
    engine::SceneNode* mGameOver = nullptr;
    engine::SceneNode* mMainMenu = nullptr;
    engine::SceneNode* mShop = nullptr;

private:
    // Screens start hidden, so each one found active was turned on by the code under test or by
    // the test itself.
    static engine::SceneNode* screen(engine::SceneNode* canvas, const char* name) {
        engine::SceneNode* node = engine::SceneNode::create(name, canvas);
        node->setActive(false);
        return node;
    }
};

}  // namespace managers_test
