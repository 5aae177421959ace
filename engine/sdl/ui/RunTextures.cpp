/*
 * Measures text runs and renders them to cached textures through fonts borrowed from the
 * FontLibrary. setStyle picks the font and face for the calls that follow; each of them opens the
 * font at the run's size, uses it and gives it back in plain style. Because the fonts are shared,
 * open and restore must stay paired on every path.
 */
#include "engine/sdl/ui/RunTextures.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/sdl/text/FontLibrary.h"

namespace engine {

namespace {

constexpr std::size_t kMaxRunBytes = 16 * 1024;

int ttfStyle(const RunFont& font) {
    return (font.bold ? TTF_STYLE_BOLD : 0) | (font.italic ? TTF_STYLE_ITALIC : 0);
}

}  // namespace

// Must run before the renderer is destroyed, since SDL_DestroyRenderer frees the renderer's
// textures itself.
RunTextures::~RunTextures() {
    clear();
}

void RunTextures::clear() {
    for (auto& [key, entry] : mEntries) {
        if (entry.texture != nullptr) {
            SDL_DestroyTexture(entry.texture);
        }
    }
    mEntries.clear();
}

void RunTextures::setStyle(const TextStyle& style) {
    mStyle = style;
    FontLibrary* library = FontLibrary::instance();
    // Resolving the face now puts a concrete index into the cache keys, so textures made for
    // different faces stay apart.
    mFace = library != nullptr ? library->faceIndexFor(style) : style.face;
}

void RunTextures::beginFrame() {
    if (mEntries.size() > kCapacity) {
        clear();
    }
}

TTF_Font* RunTextures::open(const RunFont& font) {
    FontLibrary* library = FontLibrary::instance();
    if (library == nullptr) {
        return nullptr;
    }
    TextStyle style = mStyle;
    style.size = std::clamp(font.size, 1, 512);
    TTF_Font* f = library->font(style);
    // A plain run sets nothing and relies on restore having left the font in normal style.
    if (f != nullptr && ttfStyle(font) != 0) {
        TTF_SetFontStyle(f, ttfStyle(font));
    }
    return f;
}

void RunTextures::restore(TTF_Font* font) {
    // The fonts are shared with the other text drawers, which expect the plain style.
    if (font != nullptr && TTF_GetFontStyle(font) != TTF_STYLE_NORMAL) {
        TTF_SetFontStyle(font, TTF_STYLE_NORMAL);
    }
}

float RunTextures::width(std::string_view text, const RunFont& font) {
    if (text.empty()) {
        return 0.0f;
    }
    TTF_Font* f = open(font);
    if (f == nullptr) {
        return 0.0f;
    }
    // SDL_ttf wants a terminated string, which a view does not promise. texture() cuts at the same
    // limit and the first zero byte, so the measured and the drawn text agree.
    std::string copy(text.substr(0, kMaxRunBytes));
    copy.erase(std::find(copy.begin(), copy.end(), '\0'), copy.end());
    int w = 0;
    int h = 0;
    if (TTF_SizeUTF8(f, copy.c_str(), &w, &h) != 0) {
        w = 0;
    }
    restore(f);
    return static_cast<float>(w);
}

float RunTextures::lineHeight(const RunFont& font) {
    TTF_Font* f = open(font);
    // Without a font the size in pixels stands in, so lines keep a height; ascent does likewise.
    const float h = f != nullptr ? static_cast<float>(TTF_FontLineSkip(f)) : static_cast<float>(font.size);
    restore(f);
    return h;
}

float RunTextures::ascent(const RunFont& font) {
    TTF_Font* f = open(font);
    const float a = f != nullptr ? static_cast<float>(TTF_FontAscent(f)) : static_cast<float>(font.size);
    restore(f);
    return a;
}

const RunTextures::Entry& RunTextures::texture(std::string_view text, const RunFont& font) {
    static const Entry kNone;
    if (text.empty() || mRenderer == nullptr) {
        return kNone;
    }
    // Zero bytes part the fields: "Hi" at 24 bold becomes Hi, 24b, the font and the face. Without
    // them, text ending in digits could run into the size.
    mKey.assign(text);
    mKey += '\0';
    mKey += std::to_string(font.size) + (font.bold ? "b" : "") + (font.italic ? "i" : "") + '\0' +
            mStyle.font + '\0' + std::to_string(mFace);
    auto it = mEntries.find(mKey);
    if (it != mEntries.end()) {
        return it->second;
    }
    Entry entry;
    std::string copy(text.substr(0, kMaxRunBytes));
    copy.erase(std::find(copy.begin(), copy.end(), '\0'), copy.end());
    TTF_Font* f = copy.empty() ? nullptr : open(font);
    if (f != nullptr) {
        SDL_Surface* surface = TTF_RenderUTF8_Blended(f, copy.c_str(), SDL_Color{255, 255, 255, 255});
        // Done before the result is checked, so a failed rendering also returns the shared font to
        // plain.
        restore(f);
        if (surface == nullptr) {
            Debug::logError(std::string("Text could not be drawn: ") + TTF_GetError());
        } else {
            entry.texture = SDL_CreateTextureFromSurface(mRenderer, surface);
            entry.width = surface->w;
            entry.height = surface->h;
            SDL_FreeSurface(surface);
            if (entry.texture == nullptr) {
                Debug::logError(std::string("Text texture could not be made: ") + SDL_GetError());
                // Clears the sizes along with the texture, so a failed entry looks the same as an
                // empty one.
                entry = Entry{};
            } else {
                SDL_SetTextureBlendMode(entry.texture, SDL_BLENDMODE_BLEND);
            }
        }
    }
    // Failures are kept too, so a text that cannot be drawn is not retried every frame.
    return mEntries.emplace(mKey, entry).first->second;
}

}  // namespace engine
