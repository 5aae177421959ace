/*
 * Paints a solid rectangle, or the whole output, in one of two ways. When the renderer draws
 * unscaled into a lockless 32-bit surface, the pixels are stored straight into that surface, after
 * the renderer's queue is flushed and the rectangle clipped by hand. In every other case SDL does
 * the fill.
 */
#include "engine/sdl/SurfaceFill.h"

#include <SDL.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "engine/math/Color32.h"

namespace engine {

namespace {

// True only when a rectangle's coordinates are also surface pixels: no render target, a scale of
// exactly 1, and four bytes per pixel to match the 32-bit stores.
bool drawsInto(SDL_Renderer* renderer, const SDL_Surface* target) {
    if (target == nullptr || target->format == nullptr || target->format->BytesPerPixel != 4 ||
        SDL_MUSTLOCK(target) || SDL_GetRenderTarget(renderer) != nullptr) {
        return false;
    }
    float sx = 0.0f;
    float sy = 0.0f;
    SDL_RenderGetScale(renderer, &sx, &sy);
    return sx == 1.0f && sy == 1.0f;
}

}  // namespace

void fillOpaque(SDL_Renderer* renderer, SDL_Surface* target, const SDL_Rect* rect, const Color32& color) {
    // Set before the paths part, so that both leave the same draw state behind.
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer, color.r, color.g, color.b, 255);
    if (!drawsInto(renderer, target)) {
        if (rect != nullptr) {
            SDL_RenderFillRect(renderer, rect);
        } else {
            SDL_RenderClear(renderer);
        }
        return;
    }
    // What is queued goes first; then the rectangle in surface pixels, clipped as SDL clips its
    // fills: to the viewport and the clip rect inside it (a clear: to the surface).
    SDL_RenderFlush(renderer);
    SDL_Rect area{0, 0, target->w, target->h};
    if (rect != nullptr) {
        SDL_Rect viewport;
        SDL_RenderGetViewport(renderer, &viewport);
        SDL_Rect clip = viewport;
        if (SDL_RenderIsClipEnabled(renderer) == SDL_TRUE) {
            SDL_Rect inner;
            SDL_RenderGetClipRect(renderer, &inner);
            // SDL gives the clip rect relative to the viewport, so it is moved into surface
            // coordinates before the two are intersected.
            inner.x += viewport.x;
            inner.y += viewport.y;
            if (SDL_IntersectRect(&viewport, &inner, &clip) == SDL_FALSE) {
                return;
            }
        }
        const SDL_Rect wanted{rect->x + viewport.x, rect->y + viewport.y, std::max(rect->w, 1),
                              std::max(rect->h, 1)};
        SDL_Rect within;
        if (SDL_IntersectRect(&wanted, &clip, &within) == SDL_FALSE ||
            SDL_IntersectRect(&within, &area, &area) == SDL_FALSE) {
            return;
        }
    }
    const std::uint32_t pixel = SDL_MapRGBA(target->format, color.r, color.g, color.b, 255);
    // Pitch counts bytes and may exceed width times 4: with pitch 256, x 3 and y 2 the first byte
    // is 2 * 256 + 3 * 4 = 524.
    auto* row = static_cast<std::uint8_t*>(target->pixels) +
                static_cast<std::ptrdiff_t>(area.y) * target->pitch + static_cast<std::ptrdiff_t>(area.x) * 4;
    for (int y = 0; y < area.h; ++y, row += target->pitch) {
        auto* first = reinterpret_cast<std::uint32_t*>(row);
        std::fill(first, first + area.w, pixel);
    }
}

}  // namespace engine
