// One frame of a busy run of the real game scene, headless: the car (its shield renewed), 50 police,
// 50 homing missiles, 200 items on the field and the in-game display; and the same with the final
// tank firing at the car among 30 falling bombs and bullets. Reports the peak resident memory of
// the process beside the time.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Assets/GameEngine/Missile.h"
#include "Assets/GameEngine/Plane.h"
#include "Assets/GameEngine/PoliceScript.h"
#include "Assets/Scenes/GameScene.h"
#include "Assets/Scenes/Prefabs/BossPrefabs.h"
#include "Assets/Scenes/Prefabs/FieldPrefabs.h"
#include "Assets/Scripts/AView/Boss/TankScript.h"
#include "Assets/Scripts/AView/Bullet/BulletScript.h"
#include "Assets/Scripts/AView/Bullet/FallBombScript.h"
#include "Assets/Scripts/AView/Data/LevelStageUtil.h"
#include "Assets/Scripts/AView/Pref/SingletonData.h"
#include "Assets/Scripts/CUtility/Util/CRandomUtil.h"
#include "Assets/Scripts/VeltraBaseProject/VeltraGameManager.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Resources.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneNode.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Screen.h"

namespace {

constexpr int kPolice = 50;
constexpr int kMissiles = 50;
constexpr int kItems = 200;
// Falling bombs and bullets in flight around the tank and the car, half of each.
constexpr int kShots = 30;

// The items on the field: those taken or faded are replaced around the car.
std::vector<engine::Ref<engine::SceneNode>> gItems;

// Peak resident set of the process in MiB (VmHWM).
double peakMiB() {
    std::FILE* f = std::fopen("/proc/self/status", "r");
    if (f == nullptr) {
        return 0.0;
    }
    char line[256];
    double kib = 0.0;
    while (std::fgets(line, sizeof line, f) != nullptr) {
        if (std::strncmp(line, "VmHWM:", 6) == 0) {
            kib = std::atof(line + 6);
        }
    }
    std::fclose(f);
    return kib / 1024.0;
}

engine::Vector3 around(const engine::Vector3& centre, int i, int count, float radius) {
    const float a = 6.2831853f * static_cast<float>(i) / static_cast<float>(count);
    return centre + engine::Vector3(std::cos(a) * radius, 0.0f, std::sin(a) * radius);
}

engine::SceneNode* place(std::string_view path, const engine::Vector3& at, float heading = 0.0f) {
    return engine::Object::instantiate(engine::Resources::loadPrefab(std::string(path)), at,
                                       engine::Quaternion::euler(0.0f, heading, 0.0f));
}

// The final tank beside the car, its blood kept full so that it fires on and never dies.
engine::Ref<engine::SceneNode> gTank;

// Brings the tank's fight back to its counts: the tank kept near the car, and the bombs and
// bullets that went off or hit something replaced.
void fillTankFight() {
    Plane* car = Plane::instance.get();
    if (car == nullptr) {
        return;
    }
    const engine::Vector3 c = car->transform().position();
    if (!gTank) {
        gTank = place(Assets::Scripts::AView::Data::LevelStageUtil::get(8).bossPath, c);
    }
    gTank->transform().setPosition(c + engine::Vector3(-4.0f, 0.0f, 5.0f));
    if (auto* tank = gTank->getComponent<Assets::Scripts::AView::Boss::TankScript>()) {
        tank->mBloodCurrent = 1e6f;
    }
    const int bombs = static_cast<int>(
        engine::SceneNode::findObjectsOfType<Assets::Scripts::AView::Bullet::FallBombScript>().size());
    for (int i = bombs; i < kShots / 2; ++i) {
        place(BossPrefabs::kFallBomb, around(c, i, kShots / 2, 2.5f + static_cast<float>(i % 3) * 2.0f));
    }
    const int bullets = static_cast<int>(
        engine::SceneNode::findObjectsOfType<Assets::Scripts::AView::Bullet::BulletScript>().size());
    for (int i = bullets; i < kShots / 2; ++i) {
        // On a ring about the car, flying across the field.
        const engine::Vector3 at = around(c, i, kShots / 2, 7.0f);
        place(BossPrefabs::kBullet, at, static_cast<float>(i) * 47.0f);
    }
}

// Brings the field back to its counts: police and missiles that were wrecked are replaced.
void fill() {
    Plane* car = Plane::instance.get();
    if (car == nullptr) {
        return;
    }
    car->eatShield();  // renewed every second: the car outlives the benchmark
    const engine::Vector3 c = car->transform().position();
    const int police =
        static_cast<int>(engine::SceneNode::findObjectsOfType<Assets::GameEngine::PoliceScript>().size());
    // Five rings of ten, far enough apart not to ram each other on arrival.
    for (int i = police; i < kPolice; ++i) {
        place(FieldPrefabs::kPolice, around(c, i % 10, 10, 14.0f + 5.0f * static_cast<float>(i / 10)));
    }
    const char* kinds[] = {FieldPrefabs::kPoint.data(), FieldPrefabs::kBox.data(), FieldPrefabs::kBall.data(),
                           FieldPrefabs::kBanana.data(), FieldPrefabs::kTrash.data()};
    gItems.resize(kItems);
    for (int i = 0; i < kItems; ++i) {
        if (gItems[static_cast<std::size_t>(i)].get() == nullptr) {
            gItems[static_cast<std::size_t>(i)] =
                place(kinds[i % 5], around(c, i, kItems, 6.0f + static_cast<float>(i % 20) * 1.5f));
        }
    }
    const int missiles = static_cast<int>(engine::SceneNode::findObjectsOfType<Missile>().size());
    for (int i = missiles; i < kMissiles; ++i) {
        place(FieldPrefabs::kMissile, around(c, i % 10, 10, 16.5f + 5.0f * static_cast<float>(i / 10)));
    }
}

void busyRunFrame(benchmark::State& state, bool pTankFight) {
    engine::RuntimeOptions options;
    options.logToConsole = false;
    options.seed = 3;
    Assets::Scripts::CUtility::Util::CRandomUtil::setSeed(3);
    Assets::Scripts::AView::Data::SingletonData::resetInstance();
    engine::Runtime runtime(options);
    engine::Screen::setResolution(540, 960);
    GameScene::registerContent();
    GameScene::loadScene();
    runtime.step(2);
    VeltraGameManager::instance->StartGame(GameState::game);
    runtime.step(2);
    gItems.clear();
    gTank = nullptr;
    fill();
    if (pTankFight) {
        fillTankFight();
    }
    runtime.step(30);
    int frame = 0;
    for (auto _ : state) {
        runtime.step();
        // Police and missiles that reached the car were wrecked: the field is filled up again
        // every second, the bombs and bullets every quarter of a second, outside the timing.
        ++frame;
        if (frame % 60 == 0 || (pTankFight && frame % 15 == 0)) {
            state.PauseTiming();
            if (frame % 60 == 0) {
                fill();
            }
            if (pTankFight) {
                fillTankFight();
            }
            state.ResumeTiming();
        }
    }
    state.counters["police"] =
        static_cast<double>(engine::SceneNode::findObjectsOfType<Assets::GameEngine::PoliceScript>().size());
    state.counters["missiles"] = static_cast<double>(engine::SceneNode::findObjectsOfType<Missile>().size());
    int items = 0;
    for (const auto& item : gItems) {
        items += item.get() != nullptr ? 1 : 0;
    }
    state.counters["items"] = items;
    if (pTankFight) {
        state.counters["tank"] = gTank ? 1.0 : 0.0;
        state.counters["shots"] = static_cast<double>(
            engine::SceneNode::findObjectsOfType<Assets::Scripts::AView::Bullet::FallBombScript>().size() +
            engine::SceneNode::findObjectsOfType<Assets::Scripts::AView::Bullet::BulletScript>().size());
    }
    state.counters["nodes"] = static_cast<double>(engine::SceneNode::allNodes(true).size());
    state.counters["peakMiB"] = peakMiB();
}

void BM_BusyRunFrame(benchmark::State& state) {
    busyRunFrame(state, false);
}

void BM_BusyTankFightFrame(benchmark::State& state) {
    busyRunFrame(state, true);
}

BENCHMARK(BM_BusyRunFrame)->Unit(benchmark::kMillisecond)->MinTime(3.0);
BENCHMARK(BM_BusyTankFightFrame)->Unit(benchmark::kMillisecond)->MinTime(3.0);

}  // namespace

BENCHMARK_MAIN();
