#pragma once

#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/core/SceneNode.h"
#include "engine/math/Color32.h"
#include "engine/math/Rect.h"
#include "engine/sdl/SdlBackend.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace engine::test {

// An SDL runtime drawing offscreen at width x height (the game's size) with no camera, so the
// interface is drawn over black. Pixels are read from the whole output (bars included). Canvases scale from a
// 540 x 960 reference; rectangles are placed by their lower left corner in canvas units.
class InterfaceScreen {
public:
    // The game is width x height; a window of another size shows it letterboxed.
    InterfaceScreen(int width, int height, int windowWidth = 0, int windowHeight = 0)
        : mWidth(windowWidth > 0 ? windowWidth : width),
          mHeight(windowHeight > 0 ? windowHeight : height),
          mRuntime(options(width, height, windowWidth, windowHeight)) {}

    static RuntimeOptions options(int width, int height, int windowWidth, int windowHeight) {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        SdlOptions sdl;
        sdl.width = width;
        sdl.height = height;
        sdl.windowWidth = windowWidth;
        sdl.windowHeight = windowHeight;
        sdl.offscreen = true;
        sdl.audio = false;
        RuntimeOptions o;
        o.logToConsole = false;
        o.backend = Backend::SDL;
        o.backendFactory = [sdl] { return makeSdlBackend(sdl); };
        return o;
    }

    SceneNode* canvas(const std::string& name = "Canvas", int order = 0) {
        SceneNode* n = SceneNode::create(name);
        n->addComponent<RectTransform>();
        n->addComponent<Canvas>()->setSortingOrder(order);
        n->addComponent<CanvasScaler>()->setReferenceResolution({540.0f, 960.0f});
        return n;
    }
    static SceneNode* rect(SceneNode* parent, float x, float y, float w, float h,
                           const std::string& name = "Rect") {
        SceneNode* n = SceneNode::create(name, parent);
        auto* r = n->addComponent<RectTransform>();
        r->setAnchorMin({0.0f, 0.0f});
        r->setAnchorMax({0.0f, 0.0f});
        r->setPivot({0.0f, 0.0f});
        r->setSizeDelta({w, h});
        r->setAnchoredPosition({x, y});
        return n;
    }
    static Image* panel(SceneNode* parent, float x, float y, float w, float h, const Color& color) {
        auto* image = rect(parent, x, y, w, h, "Panel")->addComponent<Image>();
        image->setColor(color);
        return image;
    }
    static Text* text(SceneNode* parent, float x, float y, float w, float h, const std::string& content,
                      int size, TextAnchor alignment = TextAnchor::UpperLeft) {
        auto* t = rect(parent, x, y, w, h, "Text")->addComponent<Text>();
        t->setText(content);
        t->setFontSize(size);
        t->setAlignment(alignment);
        return t;
    }

    void frame() {
        mRuntime.step(1);
        read();
    }
    SDL_Renderer* renderer() { return dynamic_cast<SdlBackend&>(mRuntime.backend()).renderer(); }

    // The pixel at (x, y) of the output, origin top left; the last frame's.
    Color32 pixel(int x, int y) const {
        if (x < 0 || y < 0 || x >= mWidth || y >= mHeight || mPixels.empty()) {
            return Color32(1, 2, 3, 0);
        }
        const Uint32 v = mPixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(mWidth) + x];
        return Color32(static_cast<std::uint8_t>(v & 0xff), static_cast<std::uint8_t>((v >> 8) & 0xff),
                       static_cast<std::uint8_t>((v >> 16) & 0xff), static_cast<std::uint8_t>(v >> 24));
    }
    // The pixel at a screen point (canvas pixels, origin lower left, y up).
    Color32 at(float x, float y) const {
        return pixel(static_cast<int>(x), mHeight - 1 - static_cast<int>(y));
    }
    // The bounds (screen pixels, origin lower left) of the pixels that match; empty width for none.
    Rect boundsOf(const std::function<bool(const Color32&)>& match) const {
        int x0 = mWidth, y0 = mHeight, x1 = -1, y1 = -1;
        for (int y = 0; y < mHeight; ++y) {
            for (int x = 0; x < mWidth; ++x) {
                if (match(pixel(x, y))) {
                    x0 = std::min(x0, x);
                    x1 = std::max(x1, x);
                    y0 = std::min(y0, y);
                    y1 = std::max(y1, y);
                }
            }
        }
        if (x1 < 0) {
            return Rect(0.0f, 0.0f, 0.0f, 0.0f);
        }
        return Rect::minMaxRect(static_cast<float>(x0), static_cast<float>(mHeight - 1 - y1),
                                static_cast<float>(x1 + 1), static_cast<float>(mHeight - y0));
    }
    static bool lit(const Color32& c) { return c.r > 96 || c.g > 96 || c.b > 96; }

    int width() const { return mWidth; }
    int height() const { return mHeight; }
    Runtime& runtime() { return mRuntime; }

private:
    void read() {
        mPixels.assign(static_cast<std::size_t>(mWidth) * static_cast<std::size_t>(mHeight), 0u);
        SDL_RenderSetViewport(renderer(), nullptr);
        const SDL_Rect all{0, 0, mWidth, mHeight};
        SDL_RenderReadPixels(renderer(), &all, SDL_PIXELFORMAT_ABGR8888, mPixels.data(), mWidth * 4);
    }

    int mWidth;
    int mHeight;
    Runtime mRuntime;
    std::vector<Uint32> mPixels;
};

inline bool nearColor(const Color32& a, const Color32& b, int tolerance = 3) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
           std::abs(a.b - b.b) <= tolerance;
}

}  // namespace engine::test
