/*
 * Turns what an SDL renderer has drawn into a PNG file, or first draws the scene into a memory
 * surface and then does the same. The headless path builds a software renderer for one picture,
 * draws scene, interface and ad banner in that order and hands the renderer to the reading path.
 * Textures, renderer and surface are then released in that order, since each depends on the next.
 */
#include "engine/sdl/Screenshot.h"

#include <SDL.h>
#include <SDL_image.h>

#include <string>

#include "engine/core/Debug.h"
#include "engine/math/Color32.h"
#include "engine/sdl/SceneDrawer.h"
#include "engine/sdl/SurfaceFill.h"
#include "engine/sdl/services/AdBannerDrawer.h"
#include "engine/sdl/text/TextMeasurer.h"
#include "engine/sdl/text/TextRenderer.h"
#include "engine/sdl/ui/InterfaceDrawer.h"

namespace engine {

bool saveScreenshot(SDL_Renderer* renderer, const std::filesystem::path& path) {
    if (renderer == nullptr) {
        Debug::logError("Screenshot: no renderer to read");
        return false;
    }
    int w = 0;
    int h = 0;
    if (SDL_GetRendererOutputSize(renderer, &w, &h) != 0 || w < 1 || h < 1) {
        Debug::logError(std::string("Screenshot: no output size: ") + SDL_GetError());
        return false;
    }
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ABGR8888);
    if (surface == nullptr) {
        Debug::logError(std::string("Screenshot: ") + SDL_GetError());
        return false;
    }
    // Reading is clipped to the current viewport, which may be just the game's part of the output,
    // so it is widened for the read and put back whatever the result.
    SDL_Rect viewport;
    SDL_RenderGetViewport(renderer, &viewport);
    SDL_RenderSetViewport(renderer, nullptr);
    const SDL_Rect all{0, 0, w, h};
    bool ok =
        SDL_RenderReadPixels(renderer, &all, SDL_PIXELFORMAT_ABGR8888, surface->pixels, surface->pitch) == 0;
    SDL_RenderSetViewport(renderer, &viewport);
    if (!ok) {
        Debug::logError(std::string("Screenshot: cannot read the pixels: ") + SDL_GetError());
    } else if (IMG_SavePNG(surface, path.string().c_str()) != 0) {
        Debug::logError("Screenshot: cannot write \"" + path.string() + "\": " + IMG_GetError());
        ok = false;
    }
    SDL_FreeSurface(surface);
    return ok;
}

bool renderSceneToPng(const std::filesystem::path& path, int width, int height) {
    if (width < 1 || height < 1) {
        Debug::logError("Screenshot: refused a size below 1 pixel");
        return false;
    }
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    // A failed surface leaves the renderer null too, so one check covers both failures.
    SDL_Renderer* renderer = surface != nullptr ? SDL_CreateSoftwareRenderer(surface) : nullptr;
    if (renderer == nullptr) {
        Debug::logError(std::string("Screenshot: no software renderer: ") + SDL_GetError());
        if (surface != nullptr) {
            SDL_FreeSurface(surface);
        }
        return false;
    }
    fillOpaque(renderer, surface, nullptr, Color32(0, 0, 0, 255));
    installTextMeasurer();
    bool ok = false;
    {
        // The block ends the drawer's life, and its texture cache with it, while the renderer
        // still exists.
        SceneDrawer drawer(renderer, surface);
        drawer.draw(width, height);
        InterfaceDrawer(renderer, drawer.textures()).draw(width, height);
        drawAdBanner(renderer, width, height);
        ok = saveScreenshot(renderer, path);
    }
    // The text renderer is a shared instance, so it must drop what it holds for this renderer
    // before the renderer goes.
    if (TextRenderer* texts = TextRenderer::instance()) {
        texts->releaseTextures(renderer);
    }
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
    return ok;
}

}  // namespace engine
