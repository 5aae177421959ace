/*
 * Runs the game's frames on SDL, either in a window or, when there is no display or the window
 * fails, through a software renderer over a memory surface. Attach comes first, then each frame
 * goes through beginFrame, render and present; detach drops the drawers and the destructor closes
 * SDL. The game rectangle worked out by layout is shared: drawing uses it as the viewport and
 * pointer events are converted through it. Without a renderer, frames draw nothing but are still
 * counted.
 */
#include "engine/sdl/SdlBackend.h"

#include <SDL.h>

#include <malloc.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <system_error>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/Runtime.h"
#include "engine/math/Color32.h"
#include "engine/render/Screen.h"
#include "engine/sdl/SceneDrawer.h"
#include "engine/sdl/Screenshot.h"
#include "engine/sdl/SdlWindow.h"
#include "engine/sdl/SurfaceFill.h"
#include "engine/sdl/audio/SdlAudio.h"
#include "engine/sdl/input/SdlInput.h"
#include "engine/sdl/services/AdBannerDrawer.h"
#include "engine/sdl/text/TextMeasurer.h"
#include "engine/sdl/text/TextRenderer.h"
#include "engine/sdl/ui/InterfaceDrawer.h"

namespace engine {

namespace {

// True when the driver named in the environment has no screen, or when neither X11 nor Wayland
// names a display. An empty display variable counts as unset.
bool noDisplay() {
    const char* driver = std::getenv("SDL_VIDEODRIVER");
    if (driver != nullptr && (std::strcmp(driver, "dummy") == 0 || std::strcmp(driver, "offscreen") == 0)) {
        return true;
    }
    const char* x11 = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    return (x11 == nullptr || *x11 == '\0') && (wayland == nullptr || *wayland == '\0');
}

// SDL's software renderer makes and frees a surface the size of each blended triangle it draws:
// glibc would map that memory afresh for every large one and give it back at once, so that a frame
// went on page faults and clearing new pages. Blocks up to 32 MiB come from the heap instead, and
// freed memory stays there for the next triangle.
void keepFreedMemoryForReuse() {
#if defined(__GLIBC__)
    // A 1080 x 1920 surface at 4 bytes a pixel takes about 8 MB, so it stays below this limit and
    // comes from the heap. Both settings hold for the whole process.
    mallopt(M_MMAP_THRESHOLD, 32 * 1024 * 1024);
    mallopt(M_TRIM_THRESHOLD, 1024 * 1024 * 1024);
#endif
}

}  // namespace

SdlBackend::SdlBackend(SdlOptions options) : mOptions(std::move(options)) {
    // Noted before the defaults below fill in the window size: attach requests a size only if both
    // sides were given here.
    mSizeGiven = mOptions.windowWidth >= 1 && mOptions.windowHeight >= 1;
    // One bad side replaces both: 720 x 0 becomes 540 x 960, so the aspect ratio attach computes
    // never divides by zero.
    if (mOptions.width < 1 || mOptions.height < 1) {
        Debug::logError("SdlBackend: refused a window size below 1 pixel; 540 x 960 is used");
        mOptions.width = 540;
        mOptions.height = 960;
    }
    if (mOptions.windowWidth < 1 || mOptions.windowHeight < 1) {
        mOptions.windowWidth = mOptions.width;
        mOptions.windowHeight = mOptions.height;
    }
    mOffscreen = mOptions.offscreen || noDisplay();
}

// The order matters: the drawers' textures belong to the renderer, and the renderer draws into the
// surface or the window, so each goes before what it uses. Controllers are closed before their
// subsystem quits. The flags keep a subsystem that never started from being quit.
SdlBackend::~SdlBackend() {
    mInterface.reset();
    mDrawer.reset();
    if (mRenderer != nullptr) {
        SDL_DestroyRenderer(mRenderer);
    }
    if (mSurface != nullptr) {
        SDL_FreeSurface(mSurface);
    }
    mWindow.reset();
    if (mControllers) {
        closeSdlControllers();
        SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    }
    if (mVideo) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    }
}

void SdlBackend::attach(Runtime& runtime) {
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    // The driver must be chosen before the video subsystem starts. One named in the environment is
    // kept; otherwise the dummy driver supplies events without a display.
    if (mOffscreen && std::getenv("SDL_VIDEODRIVER") == nullptr) {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
    }
    mVideo = SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) == 0;
    if (!mVideo) {
        Debug::logError(std::string("SdlBackend: no video: ") + SDL_GetError() + "; drawing offscreen");
        mOffscreen = true;
    } else {
        startControllers(runtime);
    }
    if (!mOffscreen) {
        SdlWindow::Request request;
        request.title = mOptions.title;
        if (mSizeGiven) {
            request.size = PixelRect{0, 0, mOptions.windowWidth, mOptions.windowHeight};
        }
        request.fullscreen = mOptions.fullscreen;
        request.windowed = mOptions.windowed;
        request.remember = mOptions.rememberWindow;
        if (!mOptions.icon.empty()) {
            request.icon = runtime.resourcesDir() / mOptions.icon;
        }
        request.aspect = static_cast<double>(mOptions.width) / mOptions.height;
        request.narrowest = mOptions.narrowestAspect;
        request.widest = mOptions.widestAspect;
        mWindow = SdlWindow::open(request);
        if (mWindow != nullptr) {
            // The window may have opened at another size than requested. The real one is read back
            // because layout falls back on it, and so does the offscreen surface if no renderer
            // can be made.
            SDL_GetWindowSize(mWindow->get(), &mOptions.windowWidth, &mOptions.windowHeight);
            // Textures are RGBA only: the OpenGL renderer's fixed pipeline draws them as its shaders
            // would (the same pixels), and its start skips compiling them. SDL_RENDER_OPENGL_SHADERS=1
            // in the environment still asks for them.
            SDL_SetHint(SDL_HINT_RENDER_OPENGL_SHADERS, "0");
            const Uint32 vsync = mOptions.vsync ? SDL_RENDERER_PRESENTVSYNC : 0;
            mRenderer = SDL_CreateRenderer(window(), -1, SDL_RENDERER_ACCELERATED | vsync);
            if (mRenderer == nullptr) {
                mRenderer = SDL_CreateRenderer(window(), -1, vsync);
            }
            SDL_RendererInfo info;
            // Vsync is a request that a renderer may not honour, so pace relies on what was
            // granted.
            mVsync = mRenderer != nullptr && SDL_GetRendererInfo(mRenderer, &info) == 0 &&
                     (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
        }
        if (mRenderer == nullptr) {
            Debug::logError(std::string("SdlBackend: cannot open the window: ") + SDL_GetError() +
                            "; drawing offscreen");
            // With the window gone, window() returns null and the rest of the class behaves as
            // offscreen. The error text is logged first, before closing the window can change it.
            mWindow.reset();
            mOffscreen = true;
        }
    }
    if (mOffscreen) {
        keepFreedMemoryForReuse();
        mSurface = SDL_CreateRGBSurfaceWithFormat(0, mOptions.windowWidth, mOptions.windowHeight, 32,
                                                  SDL_PIXELFORMAT_ARGB8888);
        mRenderer = mSurface != nullptr ? SDL_CreateSoftwareRenderer(mSurface) : nullptr;
        if (mRenderer == nullptr) {
            Debug::logError(std::string("SdlBackend: no software renderer: ") + SDL_GetError());
        }
    }
    if (mRenderer != nullptr) {
        mDrawer = std::make_unique<SceneDrawer>(mRenderer, mSurface);
        mInterface = std::make_unique<InterfaceDrawer>(mRenderer, mDrawer->textures());
    }
    installTextMeasurer();
    if (mOptions.audio) {
        startSdlAudio(runtime);
    }
    layout();
    // Both clocks start here, so the time spent opening things does not count towards the first
    // frame's delta.
    mLastFrame = nowSeconds();
    mNextFrame = mLastFrame;
}

void SdlBackend::startControllers(const Runtime& runtime) {
    // Offscreen there is no window to hold the focus: controller input comes all the same.
    if (mOffscreen) {
        SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    }
    mControllers = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
    if (!mControllers) {
        Debug::logWarning(std::string("SdlBackend: no game controllers: ") + SDL_GetError());
        return;
    }
    // SDL knows the common pads from the community mapping database it is built with; a newer copy
    // of that file packaged with the resources, and the files the options name, add to it.
    std::vector<std::filesystem::path> files = {runtime.resourcesDir() / kControllerMappingsFile};
    // The options' files are read after the packaged one, so for the same pad their mapping
    // replaces the earlier one.
    files.insert(files.end(), mOptions.controllerMappings.begin(), mOptions.controllerMappings.end());
    for (const std::filesystem::path& file : files) {
        // The error code overload keeps a missing or unreachable path from throwing; such a file
        // is simply skipped.
        std::error_code ignored;
        if (!std::filesystem::is_regular_file(file, ignored)) {
            continue;
        }
        const int added = SDL_GameControllerAddMappingsFromFile(file.c_str());
        if (added < 0) {
            Debug::logWarning("SdlBackend: cannot read the controller mappings " + file.native() + ": " +
                              SDL_GetError());
        } else {
            Debug::log("SdlBackend: " + std::to_string(added) + " controller mappings from " + file.native());
        }
    }
}

void SdlBackend::detach(Runtime& runtime) {
    (void)runtime;
    // Text textures must go while their renderer is alive. The renderer itself stays until the
    // destructor.
    if (TextRenderer* texts = TextRenderer::instance(); texts != nullptr && mRenderer != nullptr) {
        texts->releaseTextures(mRenderer);
    }
    mInterface.reset();
    mDrawer.reset();
}

SDL_Window* SdlBackend::window() const {
    return mWindow != nullptr ? mWindow->get() : nullptr;
}

double SdlBackend::nowSeconds() const {
    return static_cast<double>(SDL_GetPerformanceCounter()) /
           static_cast<double>(SDL_GetPerformanceFrequency());
}

// Works out the output size in pixels, the game's rectangle inside it and the density. With a
// narrowest aspect set, the rectangle may vary between two aspect ratios; otherwise it follows the
// one of the configured size. The screen's resolution is set only when it differs, since this runs
// every frame.
void SdlBackend::layout() {
    int w = mOptions.windowWidth;
    int h = mOptions.windowHeight;
    if (mRenderer != nullptr && SDL_GetRendererOutputSize(mRenderer, &w, &h) != 0) {
        w = mOptions.windowWidth;
        h = mOptions.windowHeight;
    }
    mOutputWidth = w;
    mOutputHeight = h;
    mGameRect = mOptions.narrowestAspect > 0.0
                    ? fitAspectRange(w, h, mOptions.narrowestAspect, mOptions.widestAspect)
                    : letterbox(w, h, mOptions.width, mOptions.height);
    if (mGameRect.w >= 1 && mGameRect.h >= 1 &&
        (Screen::width() != mGameRect.w || Screen::height() != mGameRect.h)) {
        Screen::setResolution(mGameRect.w, mGameRect.h);
    }
    // Density in real pixels: the display's, times the pixels per window point on HiDPI.
    float dpi = 0.0f;
    if (window() != nullptr &&
        SDL_GetDisplayDPI(SDL_GetWindowDisplayIndex(window()), &dpi, nullptr, nullptr) == 0 && dpi > 0.0f) {
        int ww = 0;
        int wh = 0;
        SDL_GetWindowSize(window(), &ww, &wh);
        // For example, 96 dpi with 1080 output pixels across a 540 point window gives 192.
        Screen::setDpi(ww > 0 ? dpi * static_cast<float>(w) / static_cast<float>(ww) : dpi);
    }
}

void SdlBackend::pace(const Runtime& runtime) {
    const int fps = runtime.targetFrameRate();
    // Offscreen frames run free; vsync paces a window already unless a lower rate is asked for.
    if (fps <= 0 || mOffscreen || runtime.isFastForward()) {
        return;
    }
    if (mVsync && window() != nullptr) {
        SDL_DisplayMode mode;
        // On a 60 Hz display, requests for 59 or more are left to vsync, while 30 goes on to the
        // sleep below. A rate of 0 means SDL does not know it, and vsync is trusted.
        if (SDL_GetWindowDisplayMode(window(), &mode) == 0 &&
            (mode.refresh_rate == 0 || fps >= mode.refresh_rate - 1)) {
            return;
        }
    }
    const double period = 1.0 / fps;
    // The deadline advances by whole periods rather than from the wake-up time. At 60 fps a wait
    // of 16.67 ms is cut to 16, and the lost fraction lengthens the next wait instead of adding
    // up.
    mNextFrame += period;
    const double now = nowSeconds();
    if (mNextFrame < now - period) {
        mNextFrame = now;  // fell behind: start again from now
    }
    const double wait = mNextFrame - now;
    if (wait > 0.0) {
        SDL_Delay(static_cast<Uint32>(wait * 1000.0));
    }
}

// Rewrites a pointer event in place so that the window's height minus y gives the game's upward y.
// With a 540 x 960 window, a 1080 x 1920 output and the game filling it, the point (100, 200)
// becomes x 200 and upward y 1920 - 400 = 1520, stored as 960 - 1520 = -560. Values outside the
// window's range are therefore normal.
void SdlBackend::mapPointer(SDL_Event& e) const {
    // Window points to the game's pixels; the input layer turns y upward with the window's height.
    if (window() == nullptr) {
        return;
    }
    int ww = 0;
    int wh = 0;
    SDL_GetWindowSize(window(), &ww, &wh);
    if (ww < 1 || wh < 1) {
        return;
    }
    const float sx = static_cast<float>(mOutputWidth) / static_cast<float>(ww);
    const float sy = static_cast<float>(mOutputHeight) / static_cast<float>(wh);
    const auto toGame = [&](float x, float y, float& gx, float& gyUp) {
        gx = x * sx - static_cast<float>(mGameRect.x);
        gyUp = static_cast<float>(mGameRect.h) - (y * sy - static_cast<float>(mGameRect.y));
    };
    float gx = 0.0f;
    float gy = 0.0f;
    switch (e.type) {
        case SDL_MOUSEMOTION:
            toGame(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y), gx, gy);
            e.motion.x = static_cast<Sint32>(gx);
            e.motion.y = static_cast<Sint32>(static_cast<float>(wh) - gy);
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            toGame(static_cast<float>(e.button.x), static_cast<float>(e.button.y), gx, gy);
            e.button.x = static_cast<Sint32>(gx);
            e.button.y = static_cast<Sint32>(static_cast<float>(wh) - gy);
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            // Finger positions are fractions of the window, so they are scaled to points first and
            // divided back afterwards; the results may lie outside 0 to 1.
            toGame(e.tfinger.x * static_cast<float>(ww), e.tfinger.y * static_cast<float>(wh), gx, gy);
            e.tfinger.x = gx / static_cast<float>(ww);
            e.tfinger.y = 1.0f - gy / static_cast<float>(wh);
            break;
        default:
            break;
    }
}

double SdlBackend::beginFrame(Runtime& runtime) {
    // Waiting comes before polling, so the frame sees input that arrived during the wait.
    pace(runtime);
    if (mVideo) {
        SDL_Event e;
        while (SDL_PollEvent(&e) != 0) {
            if (mWindow != nullptr && mWindow->handle(e)) {
                continue;
            }
            if (e.type == SDL_QUIT) {
                mQuit = true;
            } else if (e.type == SDL_WINDOWEVENT && (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED ||
                                                     e.window.event == SDL_WINDOWEVENT_RESIZED)) {
                // Done at once, so that pointer events later in the same queue are mapped with the
                // new rectangle.
                layout();
            }
            mapPointer(e);
            feedSdlEvent(e);
        }
    }
    const double now = nowSeconds();
    const double delta = now - mLastFrame;
    mLastFrame = now;
    // A fixed frame time makes the game's steps independent of the real clock, which is still
    // tracked.
    return mOptions.frameTime > 0.0 ? mOptions.frameTime : delta;
}

void SdlBackend::render(Runtime& runtime) {
    (void)runtime;
    if (mRenderer == nullptr) {
        return;
    }
    layout();
    // The full viewport lets the black fill reach the bars around the game's rectangle before
    // drawing is confined to it.
    SDL_RenderSetViewport(mRenderer, nullptr);
    fillOpaque(mRenderer, mSurface, nullptr, Color32(0, 0, 0, 255));
    const SDL_Rect game{mGameRect.x, mGameRect.y, mGameRect.w, mGameRect.h};
    SDL_RenderSetViewport(mRenderer, &game);
    // After detach the drawers are gone and just the black fill remains.
    if (mDrawer) {
        mDrawer->draw(mGameRect.w, mGameRect.h);
        mInterface->draw(mGameRect.w, mGameRect.h);
        drawAdBanner(mRenderer, mGameRect.w, mGameRect.h);
    }
}

void SdlBackend::present(Runtime& runtime) {
    (void)runtime;
    ++mFrames;
    // A screenshot frame of 10 fires on the tenth call. Clearing the path makes it fire once, and
    // quitting is requested even without a renderer, so such a run still ends.
    if (!mOptions.screenshotPath.empty() && mFrames >= mOptions.screenshotFrame) {
        mScreenshotPending = mOptions.screenshotPath;
        mOptions.screenshotPath.clear();
        mQuit = true;
    }
    if (mRenderer == nullptr) {
        return;
    }
    if (!mScreenshotPending.empty()) {
        // Read before presenting, because the back buffer's contents are undefined afterwards. The
        // pending path is cleared even if writing fails, so there is no retry.
        mScreenshotWritten = saveScreenshot(mRenderer, mScreenshotPending);
        mScreenshotPending.clear();
    }
    SDL_RenderPresent(mRenderer);
}

// Opens nothing yet: the constructor settles the options, and SDL starts in attach.
std::unique_ptr<IBackend> makeSdlBackend(SdlOptions options) {
    return std::make_unique<SdlBackend>(std::move(options));
}

}  // namespace engine
