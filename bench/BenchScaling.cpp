// How a frame of the real game scene grows with the number of active objects: headless, the car (its
// shield renewed) among N police and homing missiles, half each, spread around it. Beside the
// frame: the engine's physics layer (its fixed-step hook: transform sync, the Box2D step, poses
// back, contacts delivered), Box2D's own step (its profile) and the cost per object beyond physics.
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <chrono>
#include <cmath>
#include <string>

#include "Assets/GameEngine/Missile.h"
#include "Assets/GameEngine/Plane.h"
#include "Assets/GameEngine/PoliceScript.h"
#include "Assets/Scenes/GameScene.h"
#include "Assets/Scenes/Prefabs/FieldPrefabs.h"
#include "Assets/Scripts/AView/Pref/SingletonData.h"
#include "Assets/Scripts/CUtility/Util/CRandomUtil.h"
#include "Assets/Scripts/VeltraBaseProject/VeltraGameManager.h"
#include "engine/core/FramePoint.h"
#include "engine/core/Object.h"
#include "engine/core/Resources.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneNode.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Screen.h"

namespace {

using Clock = std::chrono::steady_clock;

double secondsSince(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// Clears the field and places `count` police and `count` missiles afresh on a sunflower spiral
// from 15 m out (about 28 square metres each: they do not start out ramming each other).
void placeField(int count) {
    for (auto* police : engine::SceneNode::findObjectsOfType<Assets::GameEngine::PoliceScript>()) {
        engine::Object::destroy(&police->node());
    }
    for (auto* missile : engine::SceneNode::findObjectsOfType<Missile>()) {
        engine::Object::destroy(&missile->node());
    }
    engine::Runtime::current()->step();
    Plane* car = Plane::instance.get();
    if (car == nullptr) {
        return;
    }
    car->eatShield();
    const engine::Vector3 centre = car->transform().position();
    const auto policePrefab = engine::Resources::loadPrefab(std::string(FieldPrefabs::kPolice));
    const auto missilePrefab = engine::Resources::loadPrefab(std::string(FieldPrefabs::kMissile));
    for (int i = 0; i < 2 * count; ++i) {
        const float radius = 15.0f + 3.0f * std::sqrt(static_cast<float>(i));
        const float angle = 2.39996323f * static_cast<float>(i);
        const engine::Vector3 at =
            centre + engine::Vector3(std::cos(angle) * radius, 0.0f, std::sin(angle) * radius);
        engine::Object::instantiate(i % 2 == 0 ? policePrefab : missilePrefab, at,
                                    engine::Quaternion::euler(0.0f, static_cast<float>(i) * 37.0f, 0.0f));
    }
    // Their first frames (creation, start) are not part of the steady frame.
    engine::Runtime::current()->step(2);
}

void BM_SceneFrame(benchmark::State& state) {
    const int objects = static_cast<int>(state.range(0));
    engine::RuntimeOptions options;
    options.logToConsole = false;
    options.seed = 5;
    Assets::Scripts::CUtility::Util::CRandomUtil::setSeed(5);
    Assets::Scripts::AView::Data::SingletonData::resetInstance();
    engine::Runtime runtime(options);
    engine::Screen::setResolution(540, 960);

    // The physics layer's hook runs between these two (hooks of one point run in the order added).
    double physics = 0.0;
    bool timing = false;
    Clock::time_point physicsStart;
    runtime.addFrameHook(engine::FramePoint::FixedStep, [&](float) { physicsStart = Clock::now(); });
    engine::PhysicsWorld* world = engine::PhysicsWorld::current();
    double box2d = 0.0;
    runtime.addFrameHook(engine::FramePoint::FixedStep, [&](float) {
        if (timing) {
            physics += secondsSince(physicsStart);
            box2d += static_cast<double>(world->world().GetProfile().step) * 1e-3;
        }
    });

    GameScene::registerContent();
    GameScene::loadScene();
    runtime.step(2);
    VeltraGameManager::instance->StartGame(GameState::game);
    runtime.step(2);
    placeField(objects / 2);

    double frames = 0.0;
    double frameTotal = 0.0;
    int frame = 0;
    for (auto _ : state) {
        timing = true;
        const Clock::time_point start = Clock::now();
        runtime.step();
        frameTotal += secondsSince(start);
        timing = false;
        frames += 1.0;
        // The field homes in on the car and wrecks itself on it and on each other: placed afresh
        // every second, untimed, so that each timed frame sees about the same field.
        if (++frame % 60 == 0) {
            state.PauseTiming();
            placeField(objects / 2);
            state.ResumeTiming();
        }
    }
    state.counters["objects"] = objects;
    state.counters["frame_us"] = benchmark::Counter(frameTotal * 1e6, benchmark::Counter::kAvgIterations);
    // Beyond physics, per object of the field.
    state.counters["per_object_us"] =
        frames > 0.0 ? (frameTotal - physics) * 1e6 / frames / static_cast<double>(objects) : 0.0;
    state.counters["physics_us"] = benchmark::Counter(physics * 1e6, benchmark::Counter::kAvgIterations);
    state.counters["box2d_us"] = benchmark::Counter(box2d * 1e6, benchmark::Counter::kAvgIterations);
    state.counters["police"] =
        static_cast<double>(engine::SceneNode::findObjectsOfType<Assets::GameEngine::PoliceScript>().size());
    state.counters["missiles"] = static_cast<double>(engine::SceneNode::findObjectsOfType<Missile>().size());
}

BENCHMARK(BM_SceneFrame)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond)->MinTime(2.0);

}  // namespace

BENCHMARK_MAIN();
