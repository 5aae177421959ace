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
    const std::size_t row = static_cast<std::size_t>(picture.width()) * 4;
    for (int y = 0; y < picture.height(); ++y) {
        std::memcpy(dst + static_cast<std::size_t>(y) * surface->pitch, picture.pixels().data() + y * row,
                    row);
    }
    SDL_UnlockSurface(surface);
    return surface;
}

}  // namespace engine
