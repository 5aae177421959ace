#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/sdl/GeometryBatch.h"
#include "engine/sdl/TextureCache.h"

struct SDL_Renderer;
struct SDL_Surface;

namespace engine {

class Camera;
class Light;
class ParticleSystem;
class TextMesh;
struct TextStyle;

// Draws the current runtime's scene into an SDL renderer: every enabled camera in depth order, each
// clearing its viewport to its background colour and drawing the renderers the RenderRegistry found
// visible (sorting layer, then order, then the farther first): sprites as quads through the
// camera, meshes with their material's colour and repeating texture (offset and scale), text
// meshes, particles as soft dots and point and spot lights as additive glows on top. The renderer's
// viewport must be the game's screen of screenWidth x screenHeight pixels. `target` is the surface a
// software renderer draws into, if it is one (its clears are then written directly: SurfaceFill.h).
class SceneDrawer {
public:
    struct Stats {
        int cameras = 0;
        int items = 0;
        int drawCalls = 0;
    };
    // Adjusts the style of a text mesh before it is drawn (e.g. the face of its language).
    using TextStyleHook = std::function<void(const TextMesh&, TextStyle&)>;

    explicit SceneDrawer(SDL_Renderer* renderer, SDL_Surface* target = nullptr);
    ~SceneDrawer();
    SceneDrawer(const SceneDrawer&) = delete;
    SceneDrawer& operator=(const SceneDrawer&) = delete;

    Stats draw(int screenWidth, int screenHeight);
    TextureCache& textures() { return mTextures; }
    // Process-wide: every drawer (window and headless screenshots) uses it; empty for none.
    static void setTextStyleHook(TextStyleHook hook);

private:
    struct Item;
    struct Projector;

    void drawCamera(const Camera& camera, bool onlyCamera, int screenHeight);
    void drawItem(const Item& item, const Projector& p);
    void gatherEffects();
    void drawEffects(const Camera& camera, const Projector& p);

    SDL_Renderer* mRenderer;
    SDL_Surface* mTarget;
    TextureCache mTextures;
    GeometryBatch mBatch;
    std::vector<Item> mItems;
    std::vector<ParticleSystem*> mSystems;
    std::vector<Light*> mLights;
    std::uint64_t mEffectsStamp = 0;  // the scene's structure when they were gathered
    Stats mStats;
};

}  // namespace engine
