#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <cstring>
#include <optional>

#include "engine/math/Color32.h"
#include "engine/sdl/SurfaceFill.h"

namespace engine::test {
namespace {

// A software renderer on a 40 x 30 surface, the frame drawn first with a pattern so that every
// pixel the fill misses or wrongly covers shows.
struct Target {
    Target() {
        surface = SDL_CreateRGBSurfaceWithFormat(0, 40, 30, 32, SDL_PIXELFORMAT_ARGB8888);
        renderer = SDL_CreateSoftwareRenderer(surface);
        for (int y = 0; y < surface->h; ++y) {
            auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface->pixels) + y * surface->pitch);
            for (int x = 0; x < surface->w; ++x) {
                row[x] = static_cast<Uint32>(x * 977 + y * 131);
            }
        }
    }
    ~Target() {
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(surface);
    }
    Target(const Target&) = delete;
    Target& operator=(const Target&) = delete;

    SDL_Surface* surface = nullptr;
    SDL_Renderer* renderer = nullptr;
};

struct FillCase {
    const char* name;
    std::optional<SDL_Rect> viewport;
    std::optional<SDL_Rect> clip;
    std::optional<SDL_Rect> rect;  // none: the whole output
};

// Written directly into the surface, the fill gives the very pixels of SDL's own fill, with the
// renderer's viewport, clip rect and a rectangle reaching past them.
TEST(SurfaceFillTest, WritesWhatSdlsFillWould) {
    const FillCase cases[] = {
        {"whole viewport", std::nullopt, std::nullopt, SDL_Rect{0, 0, 40, 30}},
        {"inside a moved viewport", SDL_Rect{5, 4, 20, 15}, std::nullopt, SDL_Rect{2, 3, 8, 6}},
        {"past the viewport's edge", SDL_Rect{5, 4, 20, 15}, std::nullopt, SDL_Rect{-3, 10, 40, 40}},
        {"clipped", SDL_Rect{5, 4, 30, 20}, SDL_Rect{3, 2, 10, 7}, SDL_Rect{0, 0, 30, 20}},
        {"clip outside the rectangle", std::nullopt, SDL_Rect{30, 20, 5, 5}, SDL_Rect{0, 0, 10, 10}},
        {"viewport past the surface", SDL_Rect{30, 25, 20, 20}, std::nullopt, SDL_Rect{0, 0, 20, 20}},
        {"an empty rectangle", std::nullopt, std::nullopt, SDL_Rect{3, 3, 0, 0}},
        {"a clear ignores viewport and clip", SDL_Rect{5, 4, 20, 15}, SDL_Rect{1, 1, 3, 3}, std::nullopt},
    };
    const Color32 colour(49, 77, 121, 255);
    for (const FillCase& c : cases) {
        SCOPED_TRACE(c.name);
        Target ours;
        Target sdls;
        for (Target* t : {&ours, &sdls}) {
            // Something queued before the fill must land under it.
            SDL_SetRenderDrawColor(t->renderer, 200, 10, 10, 255);
            SDL_RenderDrawLine(t->renderer, 0, 0, 39, 29);
            SDL_RenderSetViewport(t->renderer, c.viewport ? &*c.viewport : nullptr);
            SDL_RenderSetClipRect(t->renderer, c.clip ? &*c.clip : nullptr);
            fillOpaque(t->renderer, t == &ours ? t->surface : nullptr, c.rect ? &*c.rect : nullptr, colour);
            SDL_RenderFlush(t->renderer);
        }
        EXPECT_EQ(std::memcmp(ours.surface->pixels, sdls.surface->pixels,
                              static_cast<std::size_t>(ours.surface->pitch * ours.surface->h)),
                  0);
    }
}

}  // namespace
}  // namespace engine::test
