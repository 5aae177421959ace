// Frame costs of the engine core: per-frame hooks against a plain virtual loop, waiting routines,
// and instantiating / destroying prefabs.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/NextFrame.h"
#include "engine/core/Object.h"
#include "engine/core/Prefab.h"
#include "engine/core/Routine.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneNode.h"
#include "engine/core/WaitSeconds.h"
#include "engine/core/World.h"

// Outside the anonymous namespace: there the compiler sees that no class derives from Worker and
// turns its virtual calls into direct ones, so a loop over Worker pointers would not dispatch.
namespace bench_engine_frame {

class Worker : public engine::Behaviour {
public:
    float value = 0.0f;
    float speed = 1.5f;

    __attribute__((noinline)) void onUpdate() override {
        value += speed * 0.016f;
        if (value > 100.0f) {
            value -= 100.0f;
        }
    }
};

}  // namespace bench_engine_frame

namespace {

using bench_engine_frame::Worker;
using engine::Runtime;
using engine::SceneNode;

constexpr int kNodes = 10'000;

engine::RuntimeOptions quiet() {
    engine::RuntimeOptions o;
    o.logToConsole = false;
    return o;
}

// 100 parents of 99 children each: 10,000 active nodes, one worker each.
std::vector<Worker*> makeWorkers() {
    std::vector<Worker*> workers;
    workers.reserve(kNodes);
    for (int p = 0; p < kNodes / 100; ++p) {
        SceneNode* parent = SceneNode::create("Parent");
        workers.push_back(parent->addComponent<Worker>());
        for (int c = 0; c < 99; ++c) {
            workers.push_back(SceneNode::create("Child", parent)->addComponent<Worker>());
        }
    }
    return workers;
}

void BM_PlainVirtualLoop(benchmark::State& state) {
    Runtime runtime(quiet());
    std::vector<Worker*> workers = makeWorkers();
    for (auto _ : state) {
        for (Worker* w : workers) {
            w->onUpdate();
        }
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * kNodes);
}
BENCHMARK(BM_PlainVirtualLoop);

// The same calls made directly, without the virtual dispatch: the floor under the two loops here.
void BM_PlainDirectLoop(benchmark::State& state) {
    Runtime runtime(quiet());
    std::vector<Worker*> workers = makeWorkers();
    for (auto _ : state) {
        for (Worker* w : workers) {
            w->Worker::onUpdate();
        }
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * kNodes);
}
BENCHMARK(BM_PlainDirectLoop);

void BM_UpdatePass(benchmark::State& state) {
    Runtime runtime(quiet());
    makeWorkers();
    runtime.step();
    for (auto _ : state) {
        runtime.world().runUpdatePass();
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * kNodes);
}
BENCHMARK(BM_UpdatePass);

// The whole frame: start, fixed, update, late-update and gui passes, routine points, sweep.
void BM_FullFrame(benchmark::State& state) {
    Runtime runtime(quiet());
    makeWorkers();
    runtime.step();
    for (auto _ : state) {
        runtime.step();
    }
    state.SetItemsProcessed(state.iterations() * kNodes);
}
BENCHMARK(BM_FullFrame);

engine::Routine waitLong() {
    co_await engine::waitSeconds(1.0e6f);
}

engine::Routine everyFrame(int* counter) {
    for (;;) {
        co_await engine::nextFrame();
        ++*counter;
    }
}

void BM_FrameWith10000RoutinesWaitingOnTime(benchmark::State& state) {
    Runtime runtime(quiet());
    auto* host = SceneNode::create("Host")->addComponent<Worker>();
    for (int i = 0; i < kNodes; ++i) {
        host->startRoutine(waitLong());
    }
    runtime.step();
    for (auto _ : state) {
        runtime.step();
    }
    state.counters["routines"] = static_cast<double>(runtime.routines().runningCount());
}
BENCHMARK(BM_FrameWith10000RoutinesWaitingOnTime);

void BM_FrameWith10000RoutinesResumedEachFrame(benchmark::State& state) {
    Runtime runtime(quiet());
    auto* host = SceneNode::create("Host")->addComponent<Worker>();
    int counter = 0;
    for (int i = 0; i < kNodes; ++i) {
        host->startRoutine(everyFrame(&counter));
    }
    runtime.step();
    for (auto _ : state) {
        runtime.step();
    }
    state.SetItemsProcessed(state.iterations() * kNodes);
}
BENCHMARK(BM_FrameWith10000RoutinesResumedEachFrame);

// 1,000 five-node prefabs (a root with four children, a worker on each) made, then destroyed at the
// next frame's end.
void BM_Instantiate1000FiveNodePrefabsAndDestroy(benchmark::State& state) {
    Runtime runtime(quiet());
    const auto prefab = engine::Prefab::registerPrefab("Bench/FiveNodes", [](SceneNode& root) {
        root.addComponent<Worker>();
        for (int i = 0; i < 4; ++i) {
            SceneNode::create("Part", &root)->addComponent<Worker>();
        }
    });
    std::vector<SceneNode*> made(1000);
    for (auto _ : state) {
        for (auto& m : made) {
            m = engine::Object::instantiate(prefab, engine::Vector3(1.0f, 0.0f, 2.0f),
                                            engine::Quaternion::identity());
        }
        for (SceneNode* m : made) {
            engine::Object::destroy(m);
        }
        runtime.step();
    }
    state.SetItemsProcessed(state.iterations() * 1000);
    engine::Prefab::unregisterPrefab("Bench/FiveNodes");
}
BENCHMARK(BM_Instantiate1000FiveNodePrefabsAndDestroy);

// A scene of 35,000 root nodes (the size of the game's cloud field), loaded again: every node is
// destroyed with its hooks and the scene is built anew.
void BM_ReloadSceneOf35000Roots(benchmark::State& state) {
    Runtime runtime(quiet());
    engine::SceneManager::registerScene("Bench/Clouds", [] {
        for (int i = 0; i < 35'000; ++i) {
            SceneNode::create("Cloud")->addComponent<Worker>();
        }
    });
    engine::SceneManager::loadScene("Bench/Clouds");
    for (auto _ : state) {
        engine::SceneManager::loadScene("Bench/Clouds");
    }
    state.SetItemsProcessed(state.iterations() * 35'000);
}
BENCHMARK(BM_ReloadSceneOf35000Roots)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
