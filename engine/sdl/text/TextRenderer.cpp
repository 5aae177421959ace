/*
 * Draws texts through SDL_ttf into surfaces, which render turns into cached textures and
 * renderPicture into uncached pictures. mEntries finds a texture by what changes its look, and
 * mUse lists the same keys by last use; each entry points at its own list node, so the two must
 * gain and lose keys together. A returned texture may be destroyed by a later render, setCapacity
 * or releaseTextures call, so callers should use it at once.
 */
#include "engine/sdl/text/TextRenderer.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/core/Runtime.h"
#include "engine/picture/SdlPictureSurface.h"
#include "engine/sdl/text/FontLibrary.h"

namespace engine {

namespace {

constexpr std::size_t kMaxTextBytes = 64 * 1024;

int wrappedAlign(TextAlignment alignment) {
    switch (alignment) {
        case TextAlignment::Center:
            return TTF_WRAPPED_ALIGN_CENTER;
        case TextAlignment::Right:
            return TTF_WRAPPED_ALIGN_RIGHT;
        default:
            return TTF_WRAPPED_ALIGN_LEFT;
    }
}

// One number for the cache key, red in the top byte: (31, 35, 38, 255) gives 0x1F2326FF.
std::uint32_t packed(Color32 c) {
    return (static_cast<std::uint32_t>(c.r) << 24) | (static_cast<std::uint32_t>(c.g) << 16) |
           (static_cast<std::uint32_t>(c.b) << 8) | c.a;
}

// The text drawn with the style's font; null for an empty text or when no font opens.
SDL_Surface* drawSurface(std::string_view text, const TextStyle& style) {
    if (text.empty()) {
        return nullptr;
    }
    FontLibrary* library = FontLibrary::instance();
    TTF_Font* font = library != nullptr ? library->font(style) : nullptr;
    if (font == nullptr) {
        return nullptr;
    }
    // SDL_ttf stops at a NUL byte; longer texts are cut.
    std::string copy(text.substr(0, kMaxTextBytes));
    copy.erase(std::find(copy.begin(), copy.end(), '\0'), copy.end());
    if (copy.empty()) {
        return nullptr;
    }
    // The alignment is state of the shared font, so it is set before each drawing. A wrap width of
    // 0 breaks lines only at '\n'; the max keeps a negative one from becoming a huge unsigned
    // width.
    TTF_SetFontWrappedAlign(font, wrappedAlign(style.alignment));
    const SDL_Color color{style.color.r, style.color.g, style.color.b, style.color.a};
    SDL_Surface* surface = TTF_RenderUTF8_Blended_Wrapped(font, copy.c_str(), color,
                                                          static_cast<Uint32>(std::max(0, style.wrapWidth)));
    if (surface == nullptr) {
        Debug::logError(std::string("Text could not be drawn: ") + TTF_GetError());
    }
    return surface;
}

}  // namespace

// The textures are not destroyed here: their renderer may be gone already, and SDL_DestroyRenderer
// frees whatever is left of them.
TextRenderer::~TextRenderer() = default;

TextRenderer* TextRenderer::instance() {
    Runtime* runtime = Runtime::current();
    if (runtime == nullptr) {
        return nullptr;
    }
    if (auto* renderer = runtime->service<TextRenderer>()) {
        return renderer;
    }
    FontLibrary::instance();  // made first, so it outlives the renderer
    return &runtime->emplaceService<TextRenderer>();
}

Picture TextRenderer::renderPicture(std::string_view text, const TextStyle& style) {
    SDL_Surface* surface = drawSurface(text, style);
    if (surface == nullptr) {
        return {};
    }
    ++mRenderCount;
    Picture picture = pictureFromSdlSurface(surface);
    SDL_FreeSurface(surface);
    return picture;
}

TextTexture TextRenderer::render(SDL_Renderer* renderer, std::string_view text, const TextStyle& style) {
    if (renderer == nullptr || text.empty()) {
        return {};
    }
    FontLibrary* library = FontLibrary::instance();
    if (library == nullptr) {
        return {};
    }
    // Values are normalised as they are for drawing, so sizes 600 and 512 share one entry. The
    // resolved file and face stand in for the font name and language, so a change of default font
    // or language leads to new entries while the old ones age out.
    Key key{renderer,
            std::string(text),
            library->fileFor(style).string(),
            std::clamp(style.size, 1, 512),
            library->faceIndexFor(style),
            packed(style.color),
            static_cast<int>(style.alignment),
            std::max(0, style.wrapWidth)};
    auto it = mEntries.find(key);
    if (it != mEntries.end()) {
        // splice moves the node to the front without invalidating the iterator the entry holds.
        mUse.splice(mUse.begin(), mUse, it->second.use);
        return it->second.texture;
    }
    SDL_Surface* surface = drawSurface(text, style);
    TextTexture result;
    if (surface != nullptr) {
        ++mRenderCount;
        result.texture = SDL_CreateTextureFromSurface(renderer, surface);
        result.width = surface->w;
        result.height = surface->h;
        SDL_FreeSurface(surface);
        if (result.texture == nullptr) {
            Debug::logError(std::string("Text texture could not be made: ") + SDL_GetError());
            result = {};
        } else {
            SDL_SetTextureBlendMode(result.texture, SDL_BLENDMODE_BLEND);
        }
    }
    // Failures are kept too, so a text that cannot be drawn is not retried every frame.
    mUse.push_front(key);
    mEntries.emplace(std::move(key), Entry{result, mUse.begin()});
    evict();
    return result;
}

void TextRenderer::setCapacity(std::size_t capacity) {
    mCapacity = std::max<std::size_t>(1, capacity);
    evict();
}

void TextRenderer::evict() {
    while (mEntries.size() > mCapacity && !mUse.empty()) {
        // The key is read from the list's back, the least recently used end, so the node is popped
        // only after the map entry is gone.
        auto it = mEntries.find(mUse.back());
        if (it != mEntries.end()) {
            if (it->second.texture.texture != nullptr) {
                SDL_DestroyTexture(it->second.texture.texture);
            }
            mEntries.erase(it);
        }
        mUse.pop_back();
    }
}

// Must run while the renderer still exists. Keys hold its bare address, so entries left behind
// could match a later renderer given the same address.
void TextRenderer::releaseTextures(SDL_Renderer* renderer) {
    for (auto it = mEntries.begin(); it != mEntries.end();) {
        if (renderer == nullptr || std::get<0>(it->first) == renderer) {
            if (it->second.texture.texture != nullptr) {
                SDL_DestroyTexture(it->second.texture.texture);
            }
            mUse.erase(it->second.use);
            it = mEntries.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace engine
