/*
 * Provides the shared base for the field tests: a headless runtime stepped by hand, the manager
 * components the field code relies on, and helpers to build a car, spawn templates and count what
 * is left alive. SetUp resets shared state, registers the templates and builds the managers, after
 * which a test places its nodes and advances time with runGameSeconds or stepUntilGone. Time moves
 * only through those steps, at a fixed 60 frames per second, so results depend on frame counts and
 * not on the speed of the machine.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Assets/GameEngine/CarMovementManager.h"
#include "Assets/GameEngine/ExplosionSpawner.h"
#include "Assets/GameEngine/FollowIcons.h"
#include "Assets/GameEngine/Plane.h"
#include "Assets/GameEngine/SpawnInPlaneRadius.h"
#include "Assets/GameEngine/SpawnerManager.h"
#include "Assets/Scenes/Prefabs/FieldPrefabs.h"
#include "Assets/Scripts/AView/Item/PlusPointsSpawnerScript.h"
#include "Assets/Scripts/AView/Pref/PreferencesGameOptions.h"
#include "Assets/Scripts/AView/Pref/SingletonData.h"
#include "Assets/Scripts/CUtility/Util/CRandomUtil.h"
#include "Assets/Scripts/UUtility/Extend_Kinetra/CaptionFadeOutScript.h"
#include "Assets/Scripts/VeltraBaseProject/ScoreHandler.h"
#include "Assets/Scripts/VeltraBaseProject/VeltraGameManager.h"
#include "engine/core/Object.h"
#include "engine/core/Prefab.h"
#include "engine/core/Resources.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneNode.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/TextMesh.h"

namespace field_test {

// The part after the last slash matters: clones are counted under the name "PlusPoints(Clone)",
// see countAlive.
inline constexpr const char* kTestPlusPoints = "Test/Field/PlusPoints";

// A headless runtime with the field's managers: game manager, score keeper, plus-points text,
// explosion spawner and off-screen markers; the car and the spawners are made by each test.
class FieldTest : public ::testing::Test {
protected:
    static engine::RuntimeOptions options() {
        engine::RuntimeOptions o;
        // runGameSeconds converts seconds to frames with the same 60, so the two have to change
        // together.
        o.frameTime = 1.0 / 60.0;
        o.logToConsole = false;
        return o;
    }

    FieldTest() : mRuntime(options()) {}

    void SetUp() override {
        // Singleton data outlives a single test, so it is reset before anything reads it; the
        // fixed seed on the next line makes random choices repeat from run to run.
        Assets::Scripts::AView::Data::SingletonData::resetInstance();
        Assets::Scripts::CUtility::Util::CRandomUtil::setSeed(1234);
        FieldPrefabs::registerPrefabs();
        // A small template with the text, its renderer and the fading script, which is all the
        // plus-points tests look at. It has to be registered before loadPrefab asks for it by path
        // below.
        engine::Prefab::registerPrefab(kTestPlusPoints, [](engine::SceneNode& root) {
            root.addComponent<engine::TextMesh>();
            root.addComponent<engine::MeshRenderer>();
            root.addComponent<Assets::Scripts::UUtility::Extend_Kinetra::CaptionFadeOutScript>();
        });
        engine::SceneNode* managers = engine::SceneNode::create("Managers");
        mManager = managers->addComponent<VeltraGameManager>();
        mManager->gameState = GameState::game;
        mScore = managers->addComponent<ScoreHandler>();
        auto* plus = managers->addComponent<Assets::Scripts::AView::Item::PlusPointsSpawnerScript>();
        plus->P_PlusPoints_Prefab = engine::Resources::loadPrefab(kTestPlusPoints);
        auto* explosions = managers->addComponent<ExplosionSpawner>();
        explosions->explosionEffect = engine::Resources::loadPrefab(FieldPrefabs::kExplosion);
        mIcons = managers->addComponent<FollowIcons>();
        // One frame passes here, so the managers have already been stepped once when a test starts
        // to spawn things.
        mRuntime.step(1);
    }

    // Resets again so that a sound option changed by setSoundOn does not reach the next test.
    void TearDown() override { Assets::Scripts::AView::Data::SingletonData::resetInstance(); }

    static void setSoundOn(bool on) {
        Assets::Scripts::AView::Data::SingletonData::getInstance()->PPreferencesGameOptions->IsSoundOn = on;
    }

    // The player's car: tagged "Player", a dynamic body and a box, its movement component idle (so
    // it stands still) and, when asked, its Plane.
    engine::SceneNode* makeCar(engine::Vector3 position = engine::Vector3::zero(), bool withPlane = true) {
        engine::SceneNode* car = engine::SceneNode::create("Car");
        car->setTag("Player");
        car->transform().setPosition(position);
        auto* body = car->addComponent<engine::Rigidbody>();
        // With rotation frozen, a hit can push the car but not spin it.
        body->setFreezeRotation(true);
        body->setMass(5.0f);
        car->addComponent<engine::BoxCollider>()->setSize(engine::Vector3(0.9f, 1.0f, 1.5f));
        // Disabled so that the car moves only by a velocity the test gives it or by contacts.
        car->addComponent<CarMovementManager>()->setEnabled(false);
        // Tests that read Plane::instance need this component; the homing tests leave it out
        // because they need just a target with the right tag.
        if (withPlane) {
            car->addComponent<Plane>();
        }
        return car;
    }

    engine::SceneNode* spawn(std::string_view path, engine::Vector3 position,
                             engine::Quaternion rotation = engine::Quaternion::identity()) {
        return engine::Object::instantiate(engine::Resources::loadPrefab(path), position, rotation);
    }

    // Counts live root nodes named after the template (the clone's name).
    static int countAlive(std::string_view path) {
        // Example: "Test/Field/PlusPoints" becomes "PlusPoints(Clone)". For a path without a
        // slash, rfind gives npos, and npos + 1 wraps to 0, so the whole path is used.
        const std::string name = std::string(path.substr(path.rfind('/') + 1)) + "(Clone)";
        int n = 0;
        for (engine::SceneNode* node : engine::SceneNode::allNodes()) {
            // Nodes already marked for destruction are left out, so the count is right even before
            // the frame that removes them.
            if (node->name() == name && node->parent() == nullptr && !node->isDestroyRequested()) {
                ++n;
            }
        }
        return n;
    }
    static int explosions() { return countAlive(FieldPrefabs::kExplosion); }
    static int plusTexts() { return countAlive(kTestPlusPoints); }

    // Steps until the game time advanced by seconds.
    void runGameSeconds(double seconds) {
        // Adding 0.5 rounds to the nearest frame, so a product just below a whole number does not
        // lose one: 0.25 s gives 15 frames, 1.1 s gives 66.
        const int frames = static_cast<int>(seconds * 60.0 + 0.5);
        mRuntime.step(frames);
    }

    // Steps (at most maxFrames) until every node is gone.
    void stepUntilGone(std::initializer_list<engine::Ref<engine::SceneNode>> nodes, int maxFrames = 300) {
        // Reaching maxFrames ends the loop without a failure, so callers check their references
        // afterwards. The default of 300 frames is 5 seconds.
        for (int frame = 0; frame < maxFrames; ++frame) {
            bool any = false;
            for (const auto& n : nodes) {
                // A Ref turns false once its node is gone, which is why the tests hold Refs and
                // not raw pointers to nodes that may vanish.
                any = any || static_cast<bool>(n);
            }
            if (!any) {
                return;
            }
            mRuntime.step(1);
        }
    }

    engine::Runtime mRuntime;
    // These pointers do not own their components. They are null until SetUp fills them in, and
    // dangle if a test destroys the component.
    VeltraGameManager* mManager = nullptr;
    ScoreHandler* mScore = nullptr;
    FollowIcons* mIcons = nullptr;
};

}  // namespace field_test
