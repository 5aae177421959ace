#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace engine {

// Textures of one SDL renderer by texture name, made on first use from the loader's surface. The
// default loader asks Pictures (a file under the resources folder, else a registered generator, else
// a magenta checker). An empty name gives the white texture. A few textures are made here: white,
// a soft dot (particles) and a radial glow (lights, drawn additively).
class TextureCache {
public:
    // A new surface for the name (the cache frees it), or null when there is none.
    using Loader = std::function<SDL_Surface*(std::string_view)>;

    struct Entry {
        SDL_Texture* texture = nullptr;
        int width = 0;
        int height = 0;
    };

    explicit TextureCache(SDL_Renderer* renderer);
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    SDL_Texture* get(std::string_view name) { return entry(name).texture; }
    // Never null texture: a missing one becomes the magenta checker.
    const Entry& entry(std::string_view name);
    const Entry& white() { return mWhite; }
    const Entry& dot() { return mDot; }
    const Entry& glow() { return mGlow; }

    void setLoader(Loader loader) { mLoader = std::move(loader); }
    // Destroys the loaded textures (not the built-in ones); later gets load again.
    void clear();
    std::size_t size() const { return mTextures.size(); }

private:
    struct Hash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };

    Entry make(SDL_Surface* surface);

    SDL_Renderer* mRenderer;
    Loader mLoader;
    std::unordered_map<std::string, Entry, Hash, std::equal_to<>> mTextures;
    Entry mWhite;
    Entry mDot;
    Entry mGlow;
    Entry mMissing;
};

}  // namespace engine
