// Drawing an interface of 300 images (100 of them nine-sliced) and 100 texts on a 540 x 960 canvas
// through the interface drawer, against the same image quads in one plain SDL_RenderGeometry call
// plus one textured quad per text; and the drawer again with 10 of the texts changing every frame
// (a score counter); and the pointer's pass over it. The software renderer on a surface, so it runs
// anywhere.
#include <benchmark/benchmark.h>

#include <SDL2/SDL.h>

#include <memory>
#include <random>
#include <string>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/core/SceneNode.h"
#include "engine/math/Vector4.h"
#include "engine/picture/Picture.h"
#include "engine/picture/Pictures.h"
#include "engine/render/Screen.h"
#include "engine/render/Sprite.h"
#include "engine/sdl/TextureCache.h"
#include "engine/sdl/text/TextRenderer.h"
#include "engine/sdl/text/TextStyle.h"
#include "engine/sdl/ui/InterfaceDrawer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace {

using namespace engine;

// The canvas scaler's reference resolution is this same 540 x 960, so a box's canvas units serve
// directly as pixels in the plain geometry. Change one and the other must follow, or the two
// drawings no longer cover the same area.
constexpr int kWidth = 540;
constexpr int kHeight = 960;
constexpr int kImages = 300;
constexpr int kSliced = 100;
constexpr int kTexts = 100;

// Console logging is turned off so that log lines neither cost time nor mix with the printed
// results.
RuntimeOptions quiet() {
    RuntimeOptions options;
    options.logToConsole = false;
    return options;
}

// With both anchors and the pivot at the parent's lower left corner, the size delta is the size
// itself and the anchored position is the offset of the node's own lower left corner. The numbers
// in a Box can therefore be used unchanged by the plain drawing.
RectTransform* place(SceneNode* node, float x, float y, float w, float h) {
    auto* r = node->addComponent<RectTransform>();
    r->setAnchorMin({0.0f, 0.0f});
    r->setAnchorMax({0.0f, 0.0f});
    r->setPivot({0.0f, 0.0f});
    r->setSizeDelta({w, h});
    r->setAnchoredPosition({x, y});
    return r;
}

struct Box {
    float x, y, w, h;
};

// The canvas, its images (one 32 x 32 texture, sliced with 8-pixel borders) and texts.
struct Scene {
    // Runs after the runtime member is built, since the nodes made here need it. The random source
    // has a fixed seed, so each benchmark that makes a Scene gets the same layout from the same
    // build.
    Scene() : runtime(quiet()) {
        Screen::setResolution(kWidth, kHeight);
        surface = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_ARGB8888);
        renderer = SDL_CreateSoftwareRenderer(surface);
        Pictures::registerGenerator("Bench/Panel", [] {
            Picture p(32, 32);
            p.fill(Color32(200, 210, 230, 255));
            return p;
        });
        SceneNode* canvas = SceneNode::create("Canvas");
        canvas->addComponent<RectTransform>();
        canvas->addComponent<Canvas>();
        canvas->addComponent<CanvasScaler>()->setReferenceResolution({540.0f, 960.0f});
        const auto plain = Sprite::create("Bench/Panel", Rect(0.0f, 0.0f, 32.0f, 32.0f));
        const auto sliced = Sprite::createSliced("Bench/Panel", Rect(0.0f, 0.0f, 32.0f, 32.0f),
                                                 Vector4(8.0f, 8.0f, 8.0f, 8.0f));
        std::mt19937 random(11);
        // The ranges keep the images on the canvas: at most 440 + 100 = 540 across and 880 + 100 *
        // 0.6 = 940 up. The heights are at least 40 * 0.6 = 24, which leaves room for two 8-pixel
        // borders.
        std::uniform_real_distribution<float> x(0.0f, 440.0f);
        std::uniform_real_distribution<float> y(0.0f, 880.0f);
        std::uniform_real_distribution<float> size(40.0f, 100.0f);
        for (int i = 0; i < kImages; ++i) {
            SceneNode* n = SceneNode::create("Image", canvas);
            const Box b{x(random), y(random), size(random), size(random) * 0.6f};
            place(n, b.x, b.y, b.w, b.h);
            auto* image = n->addComponent<Image>();
            image->setSprite(i < kSliced ? sliced : plain);
            image->setSliced(i < kSliced);
            image->setColor(Color(1.0f, 1.0f, 1.0f, 0.9f));
            // Boxes and slice flags are filled in step, so one index describes the same image in
            // both when the plain geometry is built.
            boxes.push_back(b);
            sliceds.push_back(i < kSliced);
        }
        for (int i = 0; i < kTexts; ++i) {
            SceneNode* n = SceneNode::create("Text", canvas);
            place(n, x(random), y(random), 160.0f, 40.0f);
            auto* text = n->addComponent<Text>();
            // One text in four carries a colour tag, so 25 of the 100 texts hold markup at first.
            text->setText(i % 4 == 0 ? "<color=yellow>Best</color> " + std::to_string(i * 37)
                                     : "Score " + std::to_string(i * 37));
            // The sizes cycle through 20, 24 and 28: text 5 has 5 % 3 = 2 and gets 28.
            text->setFontSize(20 + i % 3 * 4);
            text->setAlignment(TextAnchor::MiddleCenter);
            texts.push_back(text);
        }
        textures = std::make_unique<TextureCache>(renderer);
        drawer = std::make_unique<InterfaceDrawer>(renderer, *textures);
    }
    // The order matters: the drawer was given the texture cache and goes first, then whatever
    // textures belong to the renderer, then the renderer, and last the surface it draws on. The
    // runtime is a member, so it outlives this whole body.
    ~Scene() {
        drawer.reset();
        textures.reset();
        if (TextRenderer* t = TextRenderer::instance()) {
            t->releaseTextures(renderer);
        }
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(surface);
        Pictures::registerGenerator("Bench/Panel", nullptr);
    }
    // Overwrites the whole target, a null rectangle meaning all of it, without blending. The
    // images are partly transparent, so without this each frame would blend over the one before.
    void clear() {
        SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(renderer, 49, 77, 121, 255);
        SDL_RenderFillRect(renderer, nullptr);
    }

    // Declared first, so it is constructed before the other members and destroyed after them.
    Runtime runtime;
    SDL_Surface* surface = nullptr;
    SDL_Renderer* renderer = nullptr;
    std::unique_ptr<TextureCache> textures;
    std::unique_ptr<InterfaceDrawer> drawer;
    std::vector<Box> boxes;
    std::vector<bool> sliceds;
    std::vector<Text*> texts;
};

void BM_InterfaceDraw(benchmark::State& state) {
    Scene scene;
    InterfaceDrawer::Stats stats;
    for (auto _ : state) {
        scene.clear();
        stats = scene.drawer->draw(kWidth, kHeight);
        // SDL may queue drawing commands; the flush makes them run inside the timed loop. Nothing
        // is presented, as the target is only a surface.
        SDL_RenderFlush(scene.renderer);
    }
    // The counters come from the last frame drawn.
    state.counters["graphics"] = stats.graphics;
    state.counters["drawCalls"] = stats.drawCalls;
}
BENCHMARK(BM_InterfaceDraw)->Unit(benchmark::kMillisecond);

void BM_InterfaceDrawTenTextsChanging(benchmark::State& state) {
    Scene scene;
    int frame = 0;
    for (auto _ : state) {
        ++frame;
        for (int i = 0; i < 10; ++i) {
            // The number differs in each frame, so no text is set to the string it already had:
            // frame 1 writes 10 to 19, frame 2 writes 20 to 29. Texts 0, 4 and 8 lose their colour
            // tag in the first frame.
            scene.texts[static_cast<std::size_t>(i)]->setText("Score " + std::to_string(frame * 10 + i));
        }
        scene.clear();
        scene.drawer->draw(kWidth, kHeight);
        SDL_RenderFlush(scene.renderer);
    }
}
BENCHMARK(BM_InterfaceDrawTenTextsChanging)->Unit(benchmark::kMillisecond);

// The pointer's pass over the same interface (what the event system does each frame): every
// graphic under a point, topmost first.
void BM_PointerOverTheInterface(benchmark::State& state) {
    Scene scene;
    std::size_t hits = 0;
    for (auto _ : state) {
        // The point is the middle of the canvas. No drawing happens in this loop.
        hits = EventSystem::raycastAll(Vector2(270.0f, 480.0f)).size();
        benchmark::DoNotOptimize(hits);
    }
    state.counters["hits"] = static_cast<double>(hits);
}
BENCHMARK(BM_PointerOverTheInterface)->Unit(benchmark::kMicrosecond);

// The image quads (nine for a sliced one) prepared once and drawn in one call, and one quad per
// text with a prepared texture of the same size.
void BM_PlainGeometry(benchmark::State& state) {
    Scene scene;
    SDL_Texture* texture = scene.textures->get("Bench/Panel");
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
    // Appends four vertices and six indices for a box given with y upwards. SDL's y runs
    // downwards, so a box from y 100 to 150 lands between 860 and 810.
    const auto quad = [&](float x0, float y0, float x1, float y1, float u0, float v0, float u1, float v1) {
        const int base = static_cast<int>(vertices.size());
        // Upper left, upper right, lower right, lower left, as the drawer winds them.
        const float k[4][4] = {{x0, y1, u0, v1}, {x1, y1, u1, v1}, {x1, y0, u1, v0}, {x0, y0, u0, v0}};
        for (const auto& c : k) {
            SDL_Vertex v;
            v.position = {c[0], static_cast<float>(kHeight) - c[1]};
            // Alpha 230 matches the images' 0.9, as 0.9 * 255 is 229.5.
            v.color = {255, 255, 255, 230};
            v.tex_coord = {c[2], c[3]};
            vertices.push_back(v);
        }
        // Two triangles share the diagonal from the first to the third corner; with base 4 the
        // indices are 4, 5, 6, 4, 6, 7.
        for (int j : {0, 1, 2, 0, 2, 3}) {
            indices.push_back(base + j);
        }
    };
    for (std::size_t i = 0; i < scene.boxes.size(); ++i) {
        const Box& b = scene.boxes[i];
        if (!scene.sliceds[i]) {
            quad(b.x, b.y, b.x + b.w, b.y + b.h, 0.0f, 1.0f, 1.0f, 0.0f);
            continue;
        }
        // The borders keep their 8 pixels while the middle stretches: a width of 100 splits into
        // 8, 84 and 8. On the 32-pixel texture 8 pixels are 0.25, and the borders are equal on all
        // sides, so the same fractions serve for v, turned over. In all, 200 + 100 * 9 = 1100
        // quads go into the one call.
        const float xs[4] = {b.x, b.x + 8.0f, b.x + b.w - 8.0f, b.x + b.w};
        const float ys[4] = {b.y, b.y + 8.0f, b.y + b.h - 8.0f, b.y + b.h};
        const float us[4] = {0.0f, 0.25f, 0.75f, 1.0f};
        for (int j = 0; j < 3; ++j) {
            for (int k = 0; k < 3; ++k) {
                quad(xs[k], ys[j], xs[k + 1], ys[j + 1], us[k], 1.0f - us[j], us[k + 1], 1.0f - us[j + 1]);
            }
        }
    }
    TextStyle style;
    style.size = 22;
    // Rendered once before the timing, so the loop pays for drawing text but not for shaping it.
    const TextTexture label = TextRenderer::instance()->render(scene.renderer, "Score 1234", style);
    std::vector<SDL_Vertex> textVertices(4);
    const int textIndices[6] = {0, 1, 2, 0, 2, 3};
    for (auto _ : state) {
        scene.clear();
        SDL_RenderGeometry(scene.renderer, texture, vertices.data(), static_cast<int>(vertices.size()),
                           indices.data(), static_cast<int>(indices.size()));
        for (const Text* t : scene.texts) {
            // The corner is taken as the upper left one and turned over into SDL's y. It is read
            // again for each text in each frame, so that cost is part of the measured time.
            const Vector3 c = t->rectTransform()->getWorldCorners()[1];
            const float x0 = c.x;
            const float y0 = static_cast<float>(kHeight) - c.y;
            const float x1 = x0 + static_cast<float>(label.width);
            const float y1 = y0 + static_cast<float>(label.height);
            const float k[4][4] = {{x0, y0, 0, 0}, {x1, y0, 1, 0}, {x1, y1, 1, 1}, {x0, y1, 0, 1}};
            for (int v = 0; v < 4; ++v) {
                textVertices[static_cast<std::size_t>(v)].position = {k[v][0], k[v][1]};
                textVertices[static_cast<std::size_t>(v)].color = {255, 255, 255, 255};
                textVertices[static_cast<std::size_t>(v)].tex_coord = {k[v][2], k[v][3]};
            }
            SDL_RenderGeometry(scene.renderer, label.texture, textVertices.data(), 4, textIndices, 6);
        }
        SDL_RenderFlush(scene.renderer);
    }
}
BENCHMARK(BM_PlainGeometry)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
