/*
 * Copies pixels between Picture and SDL surfaces in both directions, by way of SDL's RGBA32
 * format, whose bytes lie in the order R, G, B, A on any machine. Neither side keeps a pointer to
 * the other's memory.
 */
#include "engine/picture/SdlPictureSurface.h"

#include <SDL.h>

#include <cstring>
#include <string>

#include "engine/core/Debug.h"
#include "engine/picture/Picture.h"

namespace engine {

SDL_Surface* makeSdlSurface(const Picture& picture) {
    if (picture.empty()) {
        Debug::logError("An empty picture makes no surface");
        return nullptr;
    }
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, picture.width(), picture.height(), 32, SDL_PIXELFORMAT_RGBA32);
    if (surface == nullptr) {
        Debug::logError(std::string("Could not make a surface: ") + SDL_GetError());
        return nullptr;
    }
    SDL_LockSurface(surface);
    auto* dst = static_cast<std::uint8_t*>(surface->pixels);
    // Picture rows are packed, while SDL may pad its rows up to pitch. A row 3 pixels wide is 12
    // bytes here, whatever the pitch, so rows are copied one by one.
    const std::size_t row = static_cast<std::size_t>(picture.width()) * 4;
    for (int y = 0; y < picture.height(); ++y) {
        std::memcpy(dst + static_cast<std::size_t>(y) * surface->pitch, picture.pixels().data() + y * row,
                    row);
    }
    SDL_UnlockSurface(surface);
    return surface;
}

Picture pictureFromSdlSurface(SDL_Surface* surface) {
    if (surface == nullptr) {
        return {};
    }
    // Makes a separate surface even when the format already matches, so freeing it below leaves
    // the caller's surface untouched.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
    if (rgba == nullptr) {
        return {};
    }
    Picture picture(rgba->w, rgba->h);
    SDL_LockSurface(rgba);
    const auto* src = static_cast<const std::uint8_t*>(rgba->pixels);
    const std::size_t row = static_cast<std::size_t>(rgba->w) * 4;
    for (int y = 0; y < rgba->h; ++y) {
        std::memcpy(picture.pixels().data() + y * row, src + static_cast<std::size_t>(y) * rgba->pitch, row);
    }
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return picture;
}

}  // namespace engine
