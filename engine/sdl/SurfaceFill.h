#pragma once

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Rect;

namespace engine {

struct Color32;

// Fills a rectangle of the renderer's viewport (null: the whole output, clip rect ignored) with an
// opaque colour, as SDL_RenderFillRect without blending (SDL_RenderClear for null) would. With the
// software renderer drawing into `target` (no render target, no scale) the pixels are written here
// with plain stores: SDL's own fill streams them past the cache, so every blend drawn over the fill
// afterwards read the frame back from memory. Otherwise, and with `target` null, SDL fills it. The
// renderer's draw colour and blend mode are set as SDL's fill would leave them.
void fillOpaque(SDL_Renderer* renderer, SDL_Surface* target, const SDL_Rect* rect, const Color32& color);

}  // namespace engine
