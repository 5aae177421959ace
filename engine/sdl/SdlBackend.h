#pragma once

#include <filesystem>
#include <memory>

#include "engine/core/IBackend.h"
#include "engine/sdl/Letterbox.h"
#include "engine/sdl/SdlOptions.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Window;
union SDL_Event;

namespace engine {

class InterfaceDrawer;
class SceneDrawer;
class SdlWindow;

// The SDL platform: a resizable window (or, offscreen, a software-rendered surface), the game's
// screen fitted into it (with bars beyond the shapes it takes), vsync where there is one and pacing to the
// target frame rate, devices polled into the input state, sound through SdlAudio, and the scene drawn each
// frame by a SceneDrawer. Screen::width / height are the pixel size of the game's rectangle (real pixels on
// HiDPI). Closing the window asks to quit.
class SdlBackend final : public IBackend {
public:
    // Controller mappings in SDL's text format, read from the resources folder when there.
    static constexpr const char* kControllerMappingsFile = "gamecontrollerdb.txt";

    explicit SdlBackend(SdlOptions options = {});
    ~SdlBackend() override;
    SdlBackend(const SdlBackend&) = delete;
    SdlBackend& operator=(const SdlBackend&) = delete;

    void attach(Runtime& runtime) override;
    double beginFrame(Runtime& runtime) override;
    void render(Runtime& runtime) override;
    void present(Runtime& runtime) override;
    double nowSeconds() const override;
    bool quitRequested() const override { return mQuit; }
    void detach(Runtime& runtime) override;

    bool isOffscreen() const { return mOffscreen; }
    SDL_Renderer* renderer() const { return mRenderer; }
    SDL_Window* window() const;
    // The window on the desktop; null offscreen.
    SdlWindow* desktopWindow() const { return mWindow.get(); }
    SceneDrawer* drawer() const { return mDrawer.get(); }
    // The game's rectangle in output pixels.
    const PixelRect& gameRect() const { return mGameRect; }
    // Writes the output's pixels (bars included) as a PNG at the next present, before it shows.
    void requestScreenshot(std::filesystem::path path) { mScreenshotPending = std::move(path); }
    // Whether the last screenshot taken was written.
    bool screenshotWritten() const { return mScreenshotWritten; }

private:
    void startControllers(const Runtime& runtime);
    void layout();
    void mapPointer(SDL_Event& event) const;
    void pace(const Runtime& runtime);

    SdlOptions mOptions;
    bool mOffscreen = false;
    bool mVideo = false;
    bool mControllers = false;
    bool mQuit = false;
    // The size was given: neither the kept one nor a default.
    bool mSizeGiven = false;
    std::unique_ptr<SdlWindow> mWindow;
    SDL_Renderer* mRenderer = nullptr;
    SDL_Surface* mSurface = nullptr;
    std::unique_ptr<SceneDrawer> mDrawer;
    std::unique_ptr<InterfaceDrawer> mInterface;
    PixelRect mGameRect;
    int mOutputWidth = 0;
    int mOutputHeight = 0;
    bool mVsync = false;
    double mLastFrame = 0.0;
    double mNextFrame = 0.0;
    int mFrames = 0;
    std::filesystem::path mScreenshotPending;
    bool mScreenshotWritten = false;
};

// The factory for RuntimeOptions::backendFactory.
std::unique_ptr<IBackend> makeSdlBackend(SdlOptions options = {});

}  // namespace engine
