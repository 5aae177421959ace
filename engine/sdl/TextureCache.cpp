/*
 * Turns names into textures for one renderer. A lookup goes to the map first, then through the
 * loader and make(), and the outcome is stored, failures included. Four built-in textures are made
 * from generated pictures in the constructor and live outside the map, so clear() leaves them
 * alone.
 */
#include "engine/sdl/TextureCache.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/core/Debug.h"
#include "engine/picture/Picture.h"
#include "engine/picture/Pictures.h"
#include "engine/picture/SdlPictureSurface.h"

namespace engine {

namespace {

// A white picture whose alpha falls off from the centre by falloff(distance 0..1).
template <class F>
Picture radial(int size, F falloff) {
    Picture p(size, size);
    const float half = static_cast<float>(size) * 0.5f;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            // Measured from pixel centres, so the picture is symmetric: at size 32, x 0 gives
            // -0.96875 and x 31 gives 0.96875.
            const float dx = (static_cast<float>(x) + 0.5f - half) / half;
            const float dy = (static_cast<float>(y) + 0.5f - half) / half;
            const float d = std::sqrt(dx * dx + dy * dy);
            // The cut at 1 matters for falloffs such as (1 - d) squared, which would rise again in
            // the corners.
            const float a = d >= 1.0f ? 0.0f : std::clamp(falloff(d), 0.0f, 1.0f);
            p.setPixel(x, y, Color32(255, 255, 255, static_cast<std::uint8_t>(std::lround(a * 255.0f))));
        }
    }
    return p;
}

SDL_Surface* defaultLoad(std::string_view name) {
    const auto picture = Pictures::load(name);
    return picture && !picture->empty() ? makeSdlSurface(*picture) : nullptr;
}

}  // namespace

TextureCache::TextureCache(SDL_Renderer* renderer) : mRenderer(renderer), mLoader(defaultLoad) {
    Picture white(4, 4);
    white.fill(Color32(255, 255, 255, 255));
    mWhite = make(makeSdlSurface(white));
    mDot = make(makeSdlSurface(radial(32, [](float d) { return 1.0f - d * d; })));
    mGlow = make(makeSdlSurface(radial(128, [](float d) { return (1.0f - d) * (1.0f - d); })));
    // make() sets ordinary blending, so the additive mode has to come after it.
    if (mGlow.texture != nullptr) {
        SDL_SetTextureBlendMode(mGlow.texture, SDL_BLENDMODE_ADD);
    }
    mMissing = make(makeSdlSurface(Picture::missing()));
}

// Must run while the renderer still exists, because SDL_DestroyRenderer frees its textures too.
TextureCache::~TextureCache() {
    clear();
    for (Entry* e : {&mWhite, &mDot, &mGlow, &mMissing}) {
        if (e->texture != nullptr) {
            SDL_DestroyTexture(e->texture);
        }
    }
}

// Takes ownership of the surface and frees it on every path; a failure gives an entry with a null
// texture and zero size.
TextureCache::Entry TextureCache::make(SDL_Surface* surface) {
    Entry e;
    if (surface == nullptr || mRenderer == nullptr) {
        if (surface != nullptr) {
            SDL_FreeSurface(surface);
        }
        return e;
    }
    e.texture = SDL_CreateTextureFromSurface(mRenderer, surface);
    e.width = surface->w;
    e.height = surface->h;
    SDL_FreeSurface(surface);
    if (e.texture == nullptr) {
        Debug::logError(std::string("TextureCache: cannot make a texture: ") + SDL_GetError());
        return Entry{};
    }
    SDL_SetTextureBlendMode(e.texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(e.texture, SDL_ScaleModeLinear);
    return e;
}

const TextureCache::Entry& TextureCache::entry(std::string_view name) {
    if (name.empty()) {
        return mWhite;
    }
    if (auto it = mTextures.find(name); it != mTextures.end()) {
        return it->second.texture != nullptr ? it->second : mMissing;
    }
    // A failed load is stored as well, so the loader is not asked for that name again until
    // clear().
    Entry e = make(mLoader ? mLoader(name) : nullptr);
    auto [it, added] = mTextures.emplace(std::string(name), e);
    (void)added;
    // References into an unordered_map survive later insertions, so the returned entry stays valid
    // until clear() or the cache's end.
    return it->second.texture != nullptr ? it->second : mMissing;
}

void TextureCache::clear() {
    for (auto& [name, e] : mTextures) {
        if (e.texture != nullptr) {
            SDL_DestroyTexture(e.texture);
        }
    }
    mTextures.clear();
}

}  // namespace engine
