/*
 * Opens real windows on SDL's dummy driver and checks their size, the full-screen keys and the
 * state carried from one launch to the next. The window's state passes through the runtime's data
 * folder: it is kept when the runtime ends and read back when a window that asks to be remembered
 * is opened. A launch is imitated by replacing the runtime while the folder stays the same.
 */
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <cstdlib>
#include <memory>

#include "engine/core/Runtime.h"
#include "engine/sdl/SdlWindow.h"
#include "engine/sdl/WindowPlacement.h"
#include "support/TempFolder.h"

namespace engine::test {
namespace {

// Windows of SDL's dummy video driver, whose one display is 1024 x 768, in a runtime over a data
// folder of its own.
class SdlWindowTest : public ::testing::Test {
protected:
    SdlWindowTest() {
        // SDL picks its video driver when the subsystem starts, so the variable must be set before
        // that.
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        mVideo = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
        RuntimeOptions options;
        options.logToConsole = false;
        options.dataDir = data.path();
        runtime = std::make_unique<Runtime>(options);
    }
    ~SdlWindowTest() override {
        // The runtime ends while SDL video is still up. Video is shut down only if it was started
        // here, to keep SDL's count of starts and quits even.
        runtime.reset();
        if (mVideo) {
            SDL_QuitSubSystem(SDL_INIT_VIDEO);
        }
    }
    // A new runtime on the same data folder, as the next launch.
    void relaunch() {
        // The old runtime has to end before the new one is built. Assigning straight away would
        // construct the second while the first was still alive.
        runtime.reset();
        RuntimeOptions options;
        options.logToConsole = false;
        options.dataDir = data.path();
        runtime = std::make_unique<Runtime>(options);
    }
    static SdlWindow::Request remembered() {
        SdlWindow::Request request;
        request.title = "test";
        request.remember = true;
        return request;
    }
    static SDL_Event keyDown(SDL_Keycode pKey, Uint16 pModifiers = KMOD_NONE) {
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.keysym.sym = pKey;
        e.key.keysym.mod = pModifiers;
        return e;
    }

    TempFolder data;
    std::unique_ptr<Runtime> runtime;
    bool mVideo = false;
};

TEST_F(SdlWindowTest, OpensWithinTheDisplayAndKeepsItsStateForTheNextLaunch) {
    ASSERT_TRUE(mVideo) << SDL_GetError();
    SdlWindow::Request request = remembered();
    // Larger than the 1024 x 768 display in both directions, so the window has to shrink, and by
    // the same factor each way to stay 4:3.
    request.size = PixelRect{0, 0, 2000, 1500};
    {
        std::unique_ptr<SdlWindow> window = SdlWindow::open(request);
        ASSERT_NE(window, nullptr) << SDL_GetError();
        int w = 0;
        int h = 0;
        SDL_GetWindowSize(window->get(), &w, &h);
        EXPECT_LE(w, 1024);
        EXPECT_LE(h, 768);
        EXPECT_NEAR(static_cast<double>(w) / h, 2000.0 / 1500.0, 0.01) << "shrunk in shape";

        // The full-screen keys are the window's: Alt+Enter, F11, and Enter alone is not one.
        EXPECT_TRUE(window->handle(keyDown(SDLK_RETURN, KMOD_LALT)));
        EXPECT_TRUE(window->isFullscreen());
        EXPECT_FALSE(window->handle(keyDown(SDLK_RETURN)));
        EXPECT_TRUE(window->handle(keyDown(SDLK_F11)));
        EXPECT_FALSE(window->isFullscreen());
        EXPECT_EQ(window->state().rect.w, w) << "back at the window's own size";
        // Back to full screen, so that the state kept below differs from a plain window.
        EXPECT_TRUE(window->handle(keyDown(SDLK_F11)));
        // Called inside the block, while the window is still open, because the runtime's end is
        // what stores its state.
        relaunch();  // the runtime's end keeps the state
    }
    const std::optional<WindowState> kept = WindowPlacement::load();
    ASSERT_TRUE(kept.has_value());
    EXPECT_TRUE(kept->fullscreen);
    EXPECT_LE(kept->rect.w, 1024) << "the windowed size is kept, not the full screen's";

    std::unique_ptr<SdlWindow> again = SdlWindow::open(remembered());
    ASSERT_NE(again, nullptr);
    EXPECT_TRUE(again->isFullscreen()) << "opens as it was left";
    // Closes the first window before the next one opens.
    again.reset();
    SdlWindow::Request windowed = remembered();
    // The kept state still says full screen, so a plain window here can only come from this
    // request.
    windowed.windowed = true;
    again = SdlWindow::open(windowed);
    ASSERT_NE(again, nullptr);
    EXPECT_FALSE(again->isFullscreen()) << "--windowed wins over the kept state";
}

}  // namespace
}  // namespace engine::test
