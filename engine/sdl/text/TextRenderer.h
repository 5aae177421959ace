#pragma once

#include <cstdint>
#include <list>
#include <map>
#include <string>
#include <string_view>
#include <tuple>

#include "engine/picture/Picture.h"
#include "engine/sdl/text/TextStyle.h"
#include "engine/sdl/text/TextTexture.h"

struct SDL_Renderer;

namespace engine {

class FontLibrary;

// Draws texts (UTF-8, lines broken at '\n' and at wrapWidth, aligned) with SDL2_ttf in the fonts of
// the runtime's FontLibrary. render() keeps each texture in a least-recently-used cache keyed by
// (renderer, text, font file, size, face, colour, alignment, wrap width), so a text that does not
// change costs one look-up a frame. A service of the runtime.
//
// For the SDL backend:
//   TextTexture t = TextRenderer::instance()->render(renderer, "Score 100", style);
//   SDL_RenderCopyEx(renderer, t.texture, nullptr, &dst, angle, nullptr, SDL_FLIP_NONE);
// Textures belong to the cache: call releaseTextures(renderer) before SDL_DestroyRenderer (the
// renderer's own destruction frees any left when the runtime goes first).
class TextRenderer {
public:
    static constexpr std::size_t kDefaultCapacity = 256;

    TextRenderer() = default;
    ~TextRenderer();
    TextRenderer(const TextRenderer&) = delete;
    TextRenderer& operator=(const TextRenderer&) = delete;

    // The current runtime's renderer, made when missing; null without a runtime.
    static TextRenderer* instance();

    TextTexture render(SDL_Renderer* renderer, std::string_view text, const TextStyle& style);
    // The text drawn into a picture (RGBA, straight alpha); empty for an empty text or no font.
    Picture renderPicture(std::string_view text, const TextStyle& style);

    void setCapacity(std::size_t capacity);
    std::size_t capacity() const { return mCapacity; }
    std::size_t cachedCount() const { return mEntries.size(); }
    // Texts drawn by the font library (cache misses) since the start.
    std::uint64_t renderCount() const { return mRenderCount; }
    // Destroys the textures made for the renderer (all of them for null).
    void releaseTextures(SDL_Renderer* renderer = nullptr);

private:
    using Key = std::tuple<SDL_Renderer*, std::string, std::string, int, int, std::uint32_t, int, int>;
    struct Entry {
        TextTexture texture;
        std::list<Key>::iterator use;
    };

    void evict();

    std::map<Key, Entry> mEntries;
    std::list<Key> mUse;  // most recent first
    std::size_t mCapacity = kDefaultCapacity;
    std::uint64_t mRenderCount = 0;
};

}  // namespace engine
