/*
 * Checks the way from SDL events to the engine's input. Some events are filled in by hand and
 * passed straight to feedSdlEvent; those of the virtual controller go through SDL's own queue and
 * are drained by pumpInto. Either way they show up in Input after the next runtime step.
 */
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "engine/sdl/input/SdlInput.h"

namespace engine {
namespace {

class SdlInputTest : public ::testing::Test {
protected:
    // The driver and the hint are set before SDL_Init, which picks the video driver as it starts.
    // The dummy driver lets the test run without a display.
    SdlInputTest() : runtime(options()) {
        ::setenv("SDL_VIDEODRIVER", "dummy", 1);
        // The hidden window never has focus; SDL drops controller input of unfocused apps otherwise.
        SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
        SDL_Init(SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER);
        window = SDL_CreateWindow("input", 0, 0, 320, 200, SDL_WINDOW_HIDDEN);
    }
    // Controllers are closed while SDL is still up, and the window goes before SDL_Quit. The
    // window is null if it could not be created.
    ~SdlInputTest() override {
        closeSdlControllers();
        if (window != nullptr) {
            SDL_DestroyWindow(window);
        }
        SDL_Quit();
    }
    static RuntimeOptions options() {
        RuntimeOptions o;
        o.logToConsole = false;
        return o;
    }
    void pumpInto() {
        SDL_Event e;
        while (SDL_PollEvent(&e) != 0) {
            feedSdlEvent(e);
        }
    }

    Runtime runtime;
    SDL_Window* window = nullptr;
};

TEST_F(SdlInputTest, KeysIgnoreRepeatsAndMouseYGoesUp) {
    ASSERT_NE(window, nullptr);
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = SDLK_RETURN;
    feedSdlEvent(e);
    runtime.step();
    EXPECT_TRUE(Input::getKeyDown(KeyCode::Return));
    // A held key makes SDL send further key-downs marked as repeats. They must not raise a second
    // down edge.
    e.key.repeat = 1;
    feedSdlEvent(e);
    runtime.step();
    EXPECT_FALSE(Input::getKeyDown(KeyCode::Return));
    EXPECT_TRUE(Input::getKey(KeyCode::Return));

    SDL_Event m{};
    m.type = SDL_MOUSEBUTTONDOWN;
    m.button.button = SDL_BUTTON_LEFT;
    // The window's height is needed to turn y over: SDL counts from the top, so 50 in a window 200
    // high becomes 200 - 50 = 150.
    m.button.windowID = SDL_GetWindowID(window);
    m.button.x = 30;
    m.button.y = 50;
    feedSdlEvent(m);
    runtime.step();
    EXPECT_TRUE(Input::getMouseButtonDown(0));
    EXPECT_EQ(Input::mousePosition(), Vector2(30, 150));

    SDL_Event f{};
    f.type = SDL_WINDOWEVENT;
    f.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    feedSdlEvent(f);
    runtime.step();
    EXPECT_FALSE(Input::hasFocus());
}

TEST_F(SdlInputTest, VirtualControllerComesAndGoes) {
    const int device = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                                 SDL_CONTROLLER_BUTTON_MAX, 0);
    // Virtual controllers depend on the SDL build and platform, so a machine without them skips
    // the test.
    if (device < 0 || SDL_IsGameController(device) == SDL_FALSE) {
        GTEST_SKIP() << "no virtual game controller: " << SDL_GetError();
    }
    pumpInto();
    runtime.step();
    ASSERT_EQ(Input::controllers().size(), 1u);
    // This is the instance id, which SDL keeps apart from the device index used to attach and
    // detach.
    const int id = Input::controllers().front();
    SDL_Joystick* joystick = SDL_JoystickFromInstanceID(id);
    ASSERT_NE(joystick, nullptr);
    SDL_JoystickSetVirtualAxis(joystick, SDL_CONTROLLER_AXIS_LEFTX, 32767);
    SDL_JoystickSetVirtualButton(joystick, SDL_CONTROLLER_BUTTON_A, 1);
    // Turns the values just set into events; without it the queue would have nothing to drain.
    // 32767 is the end of the axis range and reads as 1.
    SDL_JoystickUpdate();
    pumpInto();
    runtime.step();
    EXPECT_FLOAT_EQ(Input::getAxis("Horizontal"), 1.0f);
    EXPECT_TRUE(Input::controllerButtonDown(id, ControllerButton::A));
    SDL_JoystickDetachVirtual(device);
    pumpInto();
    runtime.step();
    EXPECT_TRUE(Input::controllers().empty());
}

}  // namespace
}  // namespace engine
