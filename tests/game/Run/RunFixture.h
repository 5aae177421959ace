#pragma once

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>

#include "Assets/GameEngine/Plane.h"
#include "Assets/GameEngine/PoliceScript.h"
#include "Assets/GameEngine/SpawnInPlaneRadius.h"
#include "Assets/GameEngine/SpawnerManager.h"
#include "Assets/Scenes/GameScene.h"
#include "Assets/Scenes/StandInScreens.h"
#include "Assets/Scripts/AView/Pref/SingletonData.h"
#include "Assets/Scripts/CUtility/Util/CRandomUtil.h"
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
#include "engine/render/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "support/TempFolder.h"

// The real game scene on a headless runtime (frames of 1/60 s) over a data folder of its own; a
// run is started by clicking the menu's play button through the event system.
class RunFixture : public ::testing::Test {
protected:
    static constexpr double kFrame = 1.0 / 60.0;

    RunFixture() { open(); }

    void open() {
        engine::RuntimeOptions options;
        options.logToConsole = false;
        options.frameTime = kFrame;
        options.dataDir = data.path();
        options.seed = 7;
        Assets::Scripts::CUtility::Util::CRandomUtil::setSeed(7);
        // The preference holder lives for the process: a new data folder starts without it.
        Assets::Scripts::AView::Data::SingletonData::resetInstance();
        runtime = std::make_unique<engine::Runtime>(options);
        engine::Screen::setResolution(540, 960);
        input = engine::Input::script();
        GameScene::registerContent();
        GameScene::loadScene();
        runtime->step(2);
    }
    // Ends this runtime; open() starts a new one on the same data folder.
    void close() { runtime.reset(); }

    static int frames(double seconds) { return static_cast<int>(seconds / kFrame + 0.5); }
    void seconds(double s) { runtime->step(frames(s)); }

    // A click at the centre of the button, as a player's finger.
    void press(const engine::Button* button) {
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
    void startRun() {
        auto menus = engine::SceneNode::findObjectsOfType<StandInMainMenuScript>();
        ASSERT_EQ(menus.size(), 1u);
        press(menus.front()->mButtonPlay.get());
        ASSERT_NE(VeltraGameManager::instance.get(), nullptr);
        ASSERT_EQ(VeltraGameManager::instance->gameState, GameState::game);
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
    std::unique_ptr<engine::Runtime> runtime;
    engine::InputState* input = nullptr;
};
