#pragma once

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "Assets/GameEngine/Plane.h"
#include "Assets/GameEngine/PoliceScript.h"
#include "Assets/GameEngine/SpawnInPlaneRadius.h"
#include "Assets/GameEngine/SpawnerManager.h"
#include "Assets/Scenes/GameScene.h"
#include "Assets/Scenes/Prefabs/FieldPrefabs.h"
#include "Assets/Scripts/AView/Pref/SingletonData.h"
#include "Assets/Scripts/CUtility/Util/CRandomUtil.h"
#include "Assets/Scripts/UUtility/Util/UGetChildUtil.h"
#include "Assets/Scripts/VeltraBaseProject/GUIScripts/GUIManager.h"
#include "Assets/Scripts/VeltraBaseProject/GUIScripts/MainMenuGUI.h"
#include "Assets/Scripts/VeltraBaseProject/VeltraGameManager.h"
#include "engine/core/Object.h"
#include "engine/core/Resources.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneNode.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/input/InputState.h"
#include "engine/math/Quaternion.h"
#include "engine/platform/ApplicationServices.h"
#include "engine/platform/Environment.h"
#include "engine/render/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "support/TempFolder.h"

// The real game scene on a headless runtime (frames of 1/60 s) over a data folder of its own, opened
// once the menu's buttons have popped in; a run is started by clicking the menu's play button
// through the event system.
class RunFixture : public ::testing::Test {
protected:
    static constexpr double kFrame = 1.0 / 60.0;
    // Long enough for every button of the menu to pop in (a whole number of physics steps).
    static constexpr double kMenuEntrySeconds = 1.5;
    // Long enough for the buttons of a screen over the run to pop in (unscaled time).
    static constexpr double kScreenEntrySeconds = 1.0;

    RunFixture() { open(); }

    // pIsWaiting false: no frame yet, the scene just built.
    void open(bool pIsWaiting = true) {
        engine::RuntimeOptions options;
        options.logToConsole = false;
        options.frameTime = kFrame;
        options.dataDir = data.path();
        options.seed = seed;
        Assets::Scripts::CUtility::Util::CRandomUtil::setSeed(seed);
        // The preference holder lives for the process: a new data folder starts without it.
        Assets::Scripts::AView::Data::SingletonData::resetInstance();
        runtime = std::make_unique<engine::Runtime>(options);
        if (systemLocale) {
            engine::ApplicationOptions services;
            services.dataFolder = data.path();
            services.environment = engine::Environment::fromMap({{"LANG", *systemLocale}});
            runtime->emplaceService<engine::ApplicationServices>(std::move(services));
        }
        engine::Screen::setResolution(screenWidth, screenHeight);
        input = engine::Input::script();
        GameScene::registerContent();
        GameScene::loadScene();
        if (pIsWaiting) {
            runtime->step(2);
            seconds(kMenuEntrySeconds);
        }
    }
    // Ends this runtime; open() starts a new one on the same data folder.
    void close() { runtime.reset(); }
    // Ends this runtime and empties the data folder: the next open() is a first launch.
    void freshInstall() {
        close();
        std::error_code ignored;
        for (const auto& entry : std::filesystem::directory_iterator(data.path(), ignored)) {
            std::filesystem::remove_all(entry.path(), ignored);
        }
    }

    static int frames(double seconds) { return static_cast<int>(seconds / kFrame + 0.5); }
    void seconds(double s) { runtime->step(frames(s)); }

    // A click at the centre of the control (a button, a toggle), as a player's finger.
    void press(const engine::Component* button) {
        ASSERT_NE(button, nullptr);
        const auto* rect = button->getComponent<engine::RectTransform>();
        const std::array<engine::Vector3, 4> c = rect->getWorldCorners();
        const float x = (c[0].x + c[2].x) * 0.5f;
        const float y = (c[0].y + c[2].y) * 0.5f;
        input->pointerDown(x, y);
        runtime->step();
        input->pointerUp(x, y);
        runtime->step();
    }
    static MainMenuGUI* menu() { return MainMenuGUI::instance.get(); }
    // A button of the main menu by its object's name; null when the menu or the button is missing.
    static engine::Button* menuButton(std::string_view pName) {
        return menu() != nullptr
                   ? Assets::Scripts::UUtility::Util::UGetChildUtil::getChildComponent<engine::Button>(
                         &menu()->node(), pName)
                   : nullptr;
    }
    // The menu's play button; on the first run the tutorial comes up and the player closes it once
    // its buttons have popped in (the run's time stands still meanwhile).
    void startRun() {
        press(menuButton("StartButton"));
        ASSERT_NE(VeltraGameManager::instance.get(), nullptr);
        ASSERT_EQ(VeltraGameManager::instance->gameState, GameState::game);
        closeTutorialIfShown();
    }
    void closeTutorialIfShown() {
        const GUIManager* screens = GUIManager::instance.get();
        engine::SceneNode* tutorial = screens != nullptr ? screens->tutorialGUI.get() : nullptr;
        if (tutorial == nullptr || !tutorial->activeSelf()) {
            return;
        }
        seconds(kScreenEntrySeconds);
        press(tutorial->findChild("Panel/ButtonClose")->getComponent<engine::Button>());
        ASSERT_FALSE(tutorial->activeSelf());
    }
    // A run on an empty field: once the start of the run has let the police spawner go (5 s in),
    // every spawner is paused and what they made is removed, so that only what a test places meets
    // the car.
    void startQuietRun() {
        startRun();
        seconds(5.1);
        quietField();
    }
    // Every spawner paused and what they made removed.
    void quietField() {
        ASSERT_NE(SpawnerManager::instance.get(), nullptr);
        SpawnerManager::instance->pauseSpawnItem_All();
        seconds(3.0);  // spawns already waiting on their offset still come
        SpawnerManager::instance->destroyItem_All();
        for (auto* police : engine::SceneNode::findObjectsOfType<Assets::GameEngine::PoliceScript>()) {
            engine::Object::destroy(&police->node());
        }
        runtime->step();
    }
    // A quiet run that takes a coin, then meets four bombs: the fourth ends it (the game is over, its
    // slowed second just begun).
    void takeACoinThenFourBombs() {
        startQuietRun();
        placeAhead(FieldPrefabs::kPoint, 2.0f);
        seconds(1.0);
        for (int hit = 0; hit < 4; ++hit) {
            ASSERT_NE(car(), nullptr);
            placeAhead(FieldPrefabs::kBomb, 0.5f);
            seconds(hit < 3 ? 3.5 : 0.6);
        }
    }
    Plane* car() const { return Plane::instance.get(); }
    // A template placed `ahead` units in front of the car, in its path.
    engine::SceneNode* placeAhead(std::string_view path, float ahead) {
        Plane* p = car();
        if (p == nullptr) {
            return nullptr;
        }
        const engine::Vector3 at = p->transform().position() + p->transform().forward() * ahead;
        return engine::Object::instantiate(engine::Resources::loadPrefab(std::string(path)), at,
                                           engine::Quaternion::identity());
    }

    TempFolder data;
    // The locale the device reports to the next open() (LANG); none: the process's own.
    std::optional<std::string> systemLocale;
    int screenWidth = 540;
    int screenHeight = 960;
    // The random seed of the next open().
    std::uint32_t seed = 7;
    std::unique_ptr<engine::Runtime> runtime;
    engine::InputState* input = nullptr;
};
