// The cloud field of the real game scene: the frame that makes 35,000 clouds (headless), and a
// steady frame drawn with 35,000 clouds of which the camera sees about 200, beside the same frame
// with only the clouds in view, so that the difference is what the clouds out of view cost. Drawn
// on SDL's software renderer on a surface of the game's size (no display needed).
#include <benchmark/benchmark.h>

#include <SDL2/SDL.h>

#include <memory>
#include <string>

#include "Assets/GameEngine/CloudsSpawner.h"
#include "Assets/Scenes/GameScene.h"
#include "Assets/Scenes/Prefabs/EffectPrefabs.h"
#include "Assets/Scripts/AView/Pref/SingletonData.h"
#include "Assets/Scripts/CUtility/Util/CRandomUtil.h"
#include "engine/core/Object.h"
#include "engine/core/Resources.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneNode.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/sdl/SceneDrawer.h"

namespace {

constexpr int kWidth = 540;
constexpr int kHeight = 960;
constexpr int kClouds = 35'000;
// The clouds' disc about the car for about 200 of them in view of the game's camera.
constexpr float kDenseRadius = 183.0f;

// The real scene in its menu, its own cloud field taken away.
struct Game {
    Game() : runtime(options()) {
        engine::Screen::setResolution(kWidth, kHeight);
        GameScene::registerContent();
        GameScene::loadScene();
        runtime.step(2);
        engine::Object::destroy(engine::SceneNode::find("Clouds"));
        runtime.step();
    }
    static engine::RuntimeOptions options() {
        engine::RuntimeOptions o;
        o.logToConsole = false;
        o.seed = 5;
        Assets::Scripts::CUtility::Util::CRandomUtil::setSeed(5);
        Assets::Scripts::AView::Data::SingletonData::resetInstance();
        return o;
    }
    // A cloud field of the scene's cloud templates; made on the next frame.
    static CloudsSpawner* clouds(float pRadius) {
        auto* spawner = engine::SceneNode::create("BenchClouds")->addComponent<CloudsSpawner>();
        for (std::string_view path : EffectPrefabs::kClouds) {
            spawner->cloudsList.push_back(engine::Resources::loadPrefab(std::string(path)));
        }
        spawner->numberOfCloudsToSpawnEachTime = kClouds;
        spawner->cloudsSpawnRadius = pRadius;
        return spawner;
    }
    static int visible(const CloudsSpawner& pSpawner) {
        int n = 0;
        for (const auto& cloud : pSpawner.lastSpawnedCloudsCompound) {
            const auto* renderer = cloud ? cloud->getComponent<engine::SpriteRenderer>() : nullptr;
            n += renderer != nullptr && renderer->isVisible() ? 1 : 0;
        }
        return n;
    }

    engine::Runtime runtime;
};

void BM_FrameThatMakes35000Clouds(benchmark::State& state) {
    Game game;
    for (auto _ : state) {
        state.PauseTiming();
        CloudsSpawner* spawner = Game::clouds(800.0f);
        state.ResumeTiming();
        game.runtime.step();
        state.PauseTiming();
        if (spawner->lastSpawnedCloudsCompound.size() != static_cast<std::size_t>(kClouds)) {
            state.SkipWithError("the clouds were not made");
        }
        engine::Object::destroy(&spawner->node());
        game.runtime.step();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_FrameThatMakes35000Clouds)->Unit(benchmark::kMillisecond)->Iterations(20);

// A steady frame, headless (pOnlyInView: the clouds out of view taken away first), then drawn on
// a surface of pDrawWidth x 16/9 as wide (none for 0). A small surface keeps the rasteriser's work
// small, so that the engine's share stands out of its noise.
void steadyFrame(benchmark::State& state, bool pOnlyInView, int pDrawWidth) {
    Game game;
    const bool drawn = pDrawWidth > 0;
    const int width = drawn ? pDrawWidth : 1;
    const int height = drawn ? pDrawWidth * kHeight / kWidth : 1;
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    auto drawer = std::make_unique<engine::SceneDrawer>(renderer, surface);
    CloudsSpawner* spawner = Game::clouds(kDenseRadius);
    game.runtime.step(3);
    const int inView = Game::visible(*spawner);
    if (pOnlyInView) {
        for (const auto& cloud : spawner->lastSpawnedCloudsCompound) {
            if (!cloud->getComponent<engine::SpriteRenderer>()->isVisible()) {
                engine::Object::destroy(cloud.get());
            }
        }
        game.runtime.step(3);
    }
    for (auto _ : state) {
        game.runtime.step();
        if (drawn) {
            drawer->draw(width, height);
        }
    }
    state.counters["clouds"] = static_cast<double>(spawner->node().childCount());
    state.counters["inView"] = inView;
    drawer.reset();
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
}

void BM_SteadyDrawnFrame35000Clouds(benchmark::State& state) {
    steadyFrame(state, false, static_cast<int>(state.range(0)));
}
BENCHMARK(BM_SteadyDrawnFrame35000Clouds)
    ->Arg(kWidth)
    ->Arg(kWidth / 5)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(2.0);

void BM_SteadyDrawnFrameOnlyTheCloudsInView(benchmark::State& state) {
    steadyFrame(state, true, static_cast<int>(state.range(0)));
}
BENCHMARK(BM_SteadyDrawnFrameOnlyTheCloudsInView)
    ->Arg(kWidth)
    ->Arg(kWidth / 5)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(2.0);

// The same frames without the drawing: the engine's passes, visibility included.
void BM_SteadyFrame35000Clouds(benchmark::State& state) {
    steadyFrame(state, false, 0);
}
BENCHMARK(BM_SteadyFrame35000Clouds)->Unit(benchmark::kMillisecond)->MinTime(2.0);

void BM_SteadyFrameOnlyTheCloudsInView(benchmark::State& state) {
    steadyFrame(state, true, 0);
}
BENCHMARK(BM_SteadyFrameOnlyTheCloudsInView)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace

BENCHMARK_MAIN();
