#pragma once

#include <functional>
#include <memory>

#include "engine/sdl/GeometryBatch.h"

struct SDL_Renderer;

namespace engine {

struct Color;
class Image;
class InterfaceTextDrawer;
class Text;
class TextureCache;
struct RectFrame;
struct TextStyle;

// Draws the interface over the world: the canvases in draw order (screen-space overlays), each
// canvas's active, enabled graphics back to front in their draw colour (colour x tint x renderer
// alpha x the enclosing groups' alpha; a graphic of alpha 0 is skipped), at their rectangles'
// screen corners, rotated ones rotated. Images: a filled rectangle without a sprite, else the
// sprite stretched, fitted (preserveAspect) or nine-sliced; texts through InterfaceTextDrawer.
// A graphic under a RectMask2D is clipped to the mask's rectangle. The renderer's viewport must be
// the game's screen of screenWidth x screenHeight pixels; the clip in force before is restored.
class InterfaceDrawer {
public:
    struct Stats {
        int canvases = 0;
        int graphics = 0;
        int drawCalls = 0;
    };
    // Adjusts the style of an interface text before it is laid out (its font and face, e.g. the
    // face of its language); the size and colour come from the text.
    using TextStyleHook = std::function<void(const Text&, TextStyle&)>;

    InterfaceDrawer(SDL_Renderer* renderer, TextureCache& textures);
    ~InterfaceDrawer();
    InterfaceDrawer(const InterfaceDrawer&) = delete;
    InterfaceDrawer& operator=(const InterfaceDrawer&) = delete;

    Stats draw(int screenWidth, int screenHeight);
    // Process-wide: every drawer (window and headless screenshots) uses it; empty for none.
    static void setTextStyleHook(TextStyleHook hook);

private:
    void drawImage(const Image& image, const RectFrame& frame, float width, float height, const Color& color);

    SDL_Renderer* mRenderer;
    TextureCache& mTextures;
    GeometryBatch mBatch;
    std::unique_ptr<InterfaceTextDrawer> mTexts;
};

}  // namespace engine
