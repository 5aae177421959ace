/*
 * Builds a small playable scene for tests of the car and its controls, without the menus or the
 * road. The constructor sets up the screen and scripted input first, then the services, the
 * controls and the car, and runs one frame before the test body starts. Tests then feed pointer
 * and key input, advance time with the runtime or runGame, and read the results through the
 * pointers kept here. Those pointers refer to nodes and components of the live scene, so one goes
 * stale if its node is destroyed.
 */
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "Assets/GameEngine/CarMovementManager.h"
#include "Assets/GameEngine/Plane.h"
#include "Assets/Scenes/Prefabs/CarPrefab.h"
#include "Assets/Scripts/SteeringWheel.h"
#include "Assets/Scripts/UUtility/Behaviour/SingletonBehaviourScript.h"
#include "Assets/Scripts/VeltraBaseProject/VeltraGameManager.h"
#include "Assets/Scripts/WheelAdapterScript.h"
#include "engine/core/Prefab.h"
#include "engine/core/Resources.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneNode.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/InputState.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

// A headless game field as the player meets it: a 540 x 960 screen with the steering wheel and the
// left and right buttons on a canvas, the delayed-run service, the game manager and a car made
// from its template at the origin.
class CarFixture : public ::testing::Test {
protected:
    // Centres of the controls in pixels from the lower left corner of the screen, y upward. The
    // same numbers place the controls and aim the pointer, so a moved control takes the tests'
    // touches with it.
    static constexpr float kWheelX = 270.0f;
    static constexpr float kWheelY = 200.0f;
    static constexpr float kLeftX = 60.0f;
    static constexpr float kRightX = 480.0f;
    static constexpr float kButtonY = 200.0f;

    // The runtime is made in the initialiser list because everything in the body, from the screen
    // size to the nodes, needs it running.
    CarFixture() : runtime(options()) {
        engine::Screen::setResolution(540, 960);
        input = engine::Input::script();
        engine::SceneNode::create("Delayed")
            ->addComponent<Assets::Scripts::UUtility::Behaviour::SingletonBehaviourScript>();
        manager = engine::SceneNode::create("GameManager")->addComponent<VeltraGameManager>();
        makeControls();
        // The templates must be registered before the next line can load the car's by its path.
        CarPrefab::registerPrefabs();
        car = engine::Object::instantiate(engine::Resources::loadPrefab(std::string(CarPrefab::kPlanePath)),
                                          engine::Vector3::zero(), engine::Quaternion::identity());
        plane = car->getComponent<Plane>();
        movement = car->getComponent<CarMovementManager>();
        runtime.step();
    }

    // Static, since it is called while the fixture's members are still being built. The fixed seed
    // makes each run draw the same random numbers.
    static engine::RuntimeOptions options() {
        engine::RuntimeOptions o;
        o.logToConsole = false;
        o.seed = 7;
        return o;
    }

    // Both anchors sit on the parent's lower left corner, so the size delta is the size itself and
    // the anchored position is the centre's distance from that corner. A button 100 wide at x 60
    // reaches from 10 to 110.
    engine::SceneNode* makeRect(const std::string& name, float x, float y, float w, float h,
                                engine::SceneNode* parent) {
        engine::SceneNode* n = engine::SceneNode::create(name, parent);
        auto* r = n->addComponent<engine::RectTransform>();
        r->setAnchorMin({0.0f, 0.0f});
        r->setAnchorMax({0.0f, 0.0f});
        r->setSizeDelta({w, h});
        r->setAnchoredPosition({x, y});
        return n;
    }

    void makeControls() {
        engine::SceneNode* canvas = engine::SceneNode::create("Canvas");
        canvas->addComponent<engine::RectTransform>();
        canvas->addComponent<engine::Canvas>();
        // The same size as the screen, so one canvas unit is one pixel and the constants above can
        // be used directly as pointer positions.
        canvas->addComponent<engine::CanvasScaler>()->setReferenceResolution({540.0f, 960.0f});
        engine::SceneNode::create("EventSystem")->addComponent<engine::EventSystem>();

        engine::SceneNode* wheelNode = makeRect("SteeringWheel", kWheelX, kWheelY, 200.0f, 200.0f, canvas);
        auto* picture = wheelNode->addComponent<engine::Image>();
        wheel = wheelNode->addComponent<SteeringWheel>();
        // Set by hand, as the wheel turns this image to show its angle.
        wheel->UI_Element = picture;

        engine::SceneNode* panel = makeRect("WheelControl", 270.0f, 480.0f, 540.0f, 960.0f, canvas);
        adapter = panel->addComponent<WheelAdapterScript>();
        leftButton = makeRect("ImageLeft", kLeftX, kButtonY, 100.0f, 100.0f, panel);
        rightButton = makeRect("ImageRight", kRightX, kButtonY, 100.0f, 100.0f, panel);
        using engine::EventTriggerType;
        // The listeners copy this local pointer, so they depend on the adapter itself and not on
        // the fixture's member.
        WheelAdapterScript* a = adapter;
        auto* left = leftButton->addComponent<engine::EventTrigger>();
        leftButton->addComponent<engine::Image>();
        left->addListener(EventTriggerType::PointerDown, [a](const auto& e) { a->OnPointerDown_Left(e); });
        left->addListener(EventTriggerType::PointerUp, [a](const auto& e) { a->OnPointerUp_Left(e); });
        auto* right = rightButton->addComponent<engine::EventTrigger>();
        rightButton->addComponent<engine::Image>();
        right->addListener(EventTriggerType::PointerDown, [a](const auto& e) { a->OnPointerDown_Right(e); });
        right->addListener(EventTriggerType::PointerUp, [a](const auto& e) { a->OnPointerUp_Right(e); });
    }

    // Frames until seconds of game time have passed.
    void runGame(float seconds) {
        // Summed frame times can end a hair short of the target. The small margin in the loop
        // keeps that from costing one more frame.
        const float end = engine::Time::time() + seconds;
        while (engine::Time::time() < end - 1e-4f) {
            runtime.step();
        }
    }

    // The car's heading about +y in degrees, -180 to 180 (positive: turned right).
    float heading() const {
        // With x before z, straight up the field is 0 and a car facing +x is at 90.
        const engine::Vector3 f = car->transform().forward();
        return std::atan2(f.x, f.z) * 180.0f / 3.14159265f;
    }

    // Declared first, so it is built before the other members and destroyed after them.
    engine::Runtime runtime;
    engine::InputState* input = nullptr;
    VeltraGameManager* manager = nullptr;
    SteeringWheel* wheel = nullptr;
    WheelAdapterScript* adapter = nullptr;
    engine::SceneNode* leftButton = nullptr;
    engine::SceneNode* rightButton = nullptr;
    engine::SceneNode* car = nullptr;
    Plane* plane = nullptr;
    CarMovementManager* movement = nullptr;
};
