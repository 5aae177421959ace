// Drawing 35,000 small sprites (the game's cloud count) through the scene drawer against the same
// quads in one plain SDL_RenderGeometry call, and with all but 100 of them outside the camera. The
// software renderer on a surface, so it runs anywhere (no display needed).
#include <benchmark/benchmark.h>

#include <SDL2/SDL.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <random>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/core/SceneNode.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/picture/Picture.h"
#include "engine/picture/Pictures.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderRegistry.h"
#include "engine/render/Screen.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/sdl/GeometryBatch.h"
#include "engine/sdl/SceneDrawer.h"

namespace {

using namespace engine;

constexpr int kSprites = 35'000;
constexpr int kWidth = 540;
constexpr int kHeight = 960;
constexpr float kSize = 0.16f;  // 16 pixels at 100 pixels a unit; about 15 on screen

RuntimeOptions quiet() {
    RuntimeOptions options;
    options.logToConsole = false;
    return options;
}

// A camera of size 5 and `count` sprites, turned at random, inside its view (the first `inside`) or
// far outside it; their transforms.
std::vector<Transform*> placeSprites(int count, int inside) {
    SceneNode* eye = SceneNode::create("Camera");
    eye->setTag(Camera::kMainCameraTag);
    eye->transform().setPosition(Vector3(0.0f, 0.0f, -10.0f));
    eye->addComponent<Camera>();
    const auto sprite = Sprite::create("Bench/Cloud", Rect(0.0f, 0.0f, 16.0f, 16.0f));
    std::mt19937 random(7);
    std::uniform_real_distribution<float> x(-2.7f, 2.7f);
    std::uniform_real_distribution<float> y(-4.9f, 4.9f);
    std::uniform_real_distribution<float> angle(0.0f, 360.0f);
    std::vector<Transform*> placed;
    for (int i = 0; i < count; ++i) {
        SceneNode* node = SceneNode::create("Cloud");
        const float far = i < inside ? 0.0f : 100.0f;
        node->transform().setPosition(Vector3(x(random) + far, y(random), 0.0f));
        node->transform().setRotation(Quaternion::euler(0.0f, 0.0f, angle(random)));
        auto* r = node->addComponent<SpriteRenderer>();
        r->setSprite(sprite);
        r->setColor(Color(1.0f, 1.0f, 1.0f, 0.8f));
        placed.push_back(&node->transform());
    }
    return placed;
}

// A software renderer on a surface of the game's size, and the scene of placeSprites.
struct Scene {
    explicit Scene(int inside) : runtime(quiet()) {
        surface = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_ARGB8888);
        renderer = SDL_CreateSoftwareRenderer(surface);
        Pictures::registerGenerator("Bench/Cloud", [] {
            Picture p(16, 16);
            p.fill(Color32(240, 245, 255, 200));
            return p;
        });
        placeSprites(kSprites, inside);
        drawer = std::make_unique<SceneDrawer>(renderer, surface);
    }
    ~Scene() {
        drawer.reset();
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(surface);
    }
    // One frame's drawing: the visibility pass and the draw.
    void frame() {
        RenderRegistry::instance()->updateVisibility();
        drawer->draw(kWidth, kHeight);
    }

    Runtime runtime;
    SDL_Surface* surface = nullptr;
    SDL_Renderer* renderer = nullptr;
    std::unique_ptr<SceneDrawer> drawer;
};

void BM_LayerAllVisible(benchmark::State& state) {
    Scene scene(kSprites);
    scene.frame();
    for (auto _ : state) {
        scene.frame();
    }
}
BENCHMARK(BM_LayerAllVisible)->Unit(benchmark::kMillisecond);

void BM_LayerAllBut100Outside(benchmark::State& state) {
    Scene scene(100);
    scene.frame();
    for (auto _ : state) {
        scene.frame();
    }
}
BENCHMARK(BM_LayerAllBut100Outside)->Unit(benchmark::kMillisecond);

// The visibility pass alone over 10,000 sprites that all move every frame (the police and missiles
// of a crowded field), 100 of them in view; the moves are not timed.
void BM_VisibilityOf10000MovingSprites(benchmark::State& state) {
    Runtime runtime(quiet());
    const std::vector<Transform*> moving = placeSprites(10'000, 100);
    RenderRegistry* registry = RenderRegistry::instance();
    registry->updateVisibility();
    float turn = 0.0f;
    for (auto _ : state) {
        state.PauseTiming();
        turn += 1.0f;
        for (Transform* t : moving) {
            t->setPositionAndRotation(t->position() + Vector3(0.001f, 0.0f, 0.0f),
                                      Quaternion::euler(0.0f, 0.0f, turn));
        }
        state.ResumeTiming();
        registry->updateVisibility();
    }
    state.counters["visible"] = static_cast<double>(registry->visibleRenderers().size());
}
BENCHMARK(BM_VisibilityOf10000MovingSprites)->Unit(benchmark::kMicrosecond);

// The same quads, prepared once, drawn in one SDL_RenderGeometry call after the same clear.
void BM_PlainGeometryBatch(benchmark::State& state) {
    Scene scene(kSprites);
    SDL_Texture* texture = scene.drawer->textures().get("Bench/Cloud");
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
    std::mt19937 random(7);
    std::uniform_real_distribution<float> x(-2.7f, 2.7f);
    std::uniform_real_distribution<float> y(-4.9f, 4.9f);
    std::uniform_real_distribution<float> angle(0.0f, 360.0f);
    const float ppu = kHeight / 10.0f;
    const float half = kSize * 0.5f * ppu;
    for (int i = 0; i < kSprites; ++i) {
        const float cx = kWidth * 0.5f + x(random) * ppu;
        const float cy = kHeight * 0.5f - y(random) * ppu;
        const float a = angle(random) * 3.14159265f / 180.0f;
        const float c = std::cos(a) * half;
        const float s = std::sin(a) * half;
        const int base = static_cast<int>(vertices.size());
        const float corners[4][4] = {{-1, -1, 0, 0}, {1, -1, 1, 0}, {1, 1, 1, 1}, {-1, 1, 0, 1}};
        for (const auto& k : corners) {
            SDL_Vertex v;
            v.position = {cx + k[0] * c - k[1] * s, cy + k[0] * s + k[1] * c};
            v.color = {255, 255, 255, 204};
            v.tex_coord = {k[2], k[3]};
            vertices.push_back(v);
        }
        for (int j : {0, 1, 2, 0, 2, 3}) {
            indices.push_back(base + j);
        }
    }
    for (auto _ : state) {
        SDL_SetRenderDrawBlendMode(scene.renderer, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(scene.renderer, 49, 77, 121, 255);
        SDL_RenderFillRect(scene.renderer, nullptr);
        SDL_RenderGeometry(scene.renderer, texture, vertices.data(), static_cast<int>(vertices.size()),
                           indices.data(), static_cast<int>(indices.size()));
    }
}
BENCHMARK(BM_PlainGeometryBatch)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
