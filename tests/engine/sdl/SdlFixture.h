#pragma once

#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/core/SceneNode.h"
#include "engine/math/Color32.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/sdl/SdlBackend.h"

namespace engine::test {

// An SDL runtime drawing offscreen (dummy video driver, software renderer) on a 100 x 200 screen,
// with a camera of orthographic size 5 looking along +z from z = -10: 20 pixels per world unit,
// the world origin at pixel (50, 100).
class SdlFixture : public ::testing::Test {
protected:
    static constexpr int kWidth = 100;
    static constexpr int kHeight = 200;

    SdlFixture() : SdlFixture(SdlOptions{}) {}
    explicit SdlFixture(SdlOptions sdl) : mRuntime(makeOptions(std::move(sdl))) {
        mRuntime.logNotifier().logMessageReceived().add(
            [this](const std::string& message, const std::string&, LogType) { mLog.push_back(message); });
        SceneNode* node = SceneNode::create("Camera");
        node->setTag(Camera::kMainCameraTag);
        node->transform().setPosition(Vector3(0.0f, 0.0f, -10.0f));
        mCamera = node->addComponent<Camera>();
        mCamera->setBackgroundColor(Color::black());
    }

    static RuntimeOptions makeOptions(SdlOptions sdl) {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        sdl.width = kWidth;
        sdl.height = kHeight;
        sdl.offscreen = true;
        sdl.audio = false;
        RuntimeOptions options;
        options.logToConsole = false;
        options.backend = Backend::SDL;
        options.backendFactory = [sdl] { return makeSdlBackend(sdl); };
        return options;
    }

    SdlBackend& backend() { return dynamic_cast<SdlBackend&>(mRuntime.backend()); }

    // A 1 x 1 sprite of the white texture at (x, y, z), tinted.
    SpriteRenderer* square(float x, float y, const Color& color, float z = 0.0f) {
        SceneNode* node = SceneNode::create("Square");
        node->transform().setPosition(Vector3(x, y, z));
        auto* renderer = node->addComponent<SpriteRenderer>();
        renderer->setSprite(mWhite);
        renderer->setColor(color);
        return renderer;
    }

    // The pixel drawn at (x, y), origin at the top left.
    Color32 pixel(int x, int y) {
        // A read outside the viewport leaves the value alone: read the whole output, and let a
        // failed read show as a colour no test expects.
        Uint32 value = 0x00123456;
        SDL_RenderSetViewport(backend().renderer(), nullptr);
        const SDL_Rect r{x, y, 1, 1};
        SDL_RenderReadPixels(backend().renderer(), &r, SDL_PIXELFORMAT_ABGR8888, &value, 4);
        Color32 c;
        c.r = static_cast<std::uint8_t>(value & 0xff);
        c.g = static_cast<std::uint8_t>((value >> 8) & 0xff);
        c.b = static_cast<std::uint8_t>((value >> 16) & 0xff);
        c.a = static_cast<std::uint8_t>(value >> 24);
        return c;
    }
    // The pixel where the camera puts a world point.
    Color32 pixelAt(const Vector3& world) {
        const Vector3 s = mCamera->worldToScreenPoint(world);
        return pixel(static_cast<int>(s.x), kHeight - 1 - static_cast<int>(s.y));
    }

    std::shared_ptr<Sprite> mWhite = Sprite::create("", Rect(0.0f, 0.0f, 100.0f, 100.0f));
    Runtime mRuntime;
    Camera* mCamera = nullptr;
    std::vector<std::string> mLog;
};

inline bool near(const Color32& a, const Color32& b, int tolerance = 3) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
           std::abs(a.b - b.b) <= tolerance;
}

}  // namespace engine::test
