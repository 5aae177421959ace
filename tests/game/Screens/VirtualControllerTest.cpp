/*
 * Plays one run with a virtual SDL pad, from the menu's play button through the tutorial, the
 * steering and the pause to unplugging. The constructor builds the runtime and the scene, and
 * plugIn has to come before press and stick, which write to the opened joystick. Those calls only
 * change the pad's state; the frames stepped after them let the engine read it. The one long test
 * keeps its order because each stage starts from the state the last one left, such as the run
 * started by the first A.
 */
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "Assets/GameEngine/Plane.h"
#include "Assets/Scenes/GameScene.h"
#include "Assets/Scripts/AView/Pref/SingletonData.h"
#include "Assets/Scripts/CUtility/Util/CRandomUtil.h"
#include "Assets/Scripts/SteeringWheel.h"
#include "Assets/Scripts/VeltraBaseProject/GUIScripts/GUIManager.h"
#include "Assets/Scripts/VeltraBaseProject/GUIScripts/ScreenUtil.h"
#include "Assets/Scripts/VeltraBaseProject/GUIScripts/TutorialGUI.h"
#include "Assets/Scripts/VeltraBaseProject/VeltraGameManager.h"
#include "Assets/Scripts/WheelAdapterScript.h"
#include "Assets/Scripts/WheelHintFadeOutScript.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneNode.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/InputState.h"
#include "engine/sdl/SdlBackend.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "support/TempFolder.h"

namespace {

// The game on the SDL backend, drawn offscreen in a tiny window (drawing is most of the test's
// time), with one of SDL's virtual joysticks plugged in as a game controller: its events come
// through SDL's controller layer and the engine's input path as a real pad's would.
class VirtualControllerTest : public ::testing::Test {
protected:
    // Given to the backend as its frame time and used by seconds() to count frames, so both agree
    // on how long a frame is.
    static constexpr double kFrame = 1.0 / 60.0;

    VirtualControllerTest() {
        // Set before the runtime is built, because SDL picks its video driver when video starts.
        // The last argument replaces a value already in the environment.
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        engine::SdlOptions sdl;
        sdl.offscreen = true;
        sdl.audio = false;
        sdl.windowWidth = 72;
        sdl.windowHeight = 128;
        sdl.frameTime = kFrame;
        engine::RuntimeOptions options;
        options.logToConsole = false;
        options.dataDir = data.path();
        options.seed = 7;
        options.backend = engine::Backend::SDL;
        options.backendFactory = [sdl] { return engine::makeSdlBackend(sdl); };
        // The random generator and the singleton data are static and outlive a test, so both are
        // put back to a known start before the scene is loaded.
        Assets::Scripts::CUtility::Util::CRandomUtil::setSeed(7);
        Assets::Scripts::AView::Data::SingletonData::resetInstance();
        runtime = std::make_unique<engine::Runtime>(options);
        GameScene::registerContent();
        GameScene::loadScene();
    }
    // The joystick is closed before its device is detached. Both are guarded, since a failed
    // assertion can end the test before plugIn has finished and the test itself unplugs the pad.
    // The runtime member still exists while this body runs.
    ~VirtualControllerTest() override {
        if (joystick != nullptr) {
            SDL_JoystickClose(joystick);
        }
        if (device >= 0) {
            SDL_JoystickDetachVirtual(device);
        }
    }

    // The added half rounds to the nearest frame: 0.6 seconds is 36 frames, even if the division
    // comes out slightly below 36 and would otherwise be cut to 35.
    void seconds(double pSeconds) { runtime->step(static_cast<int>(pSeconds / kFrame + 0.5)); }
    // The controller type and the full set of axes and buttons let SDL treat the device as a game
    // controller. A failed assertion here leaves only this helper, so the caller checks the
    // controller count itself.
    void plugIn() {
        SDL_VirtualJoystickDesc desc{};
        desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
        desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
        desc.naxes = SDL_CONTROLLER_AXIS_MAX;
        desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
        desc.name = "Virtual pad";
        device = SDL_JoystickAttachVirtualEx(&desc);
        ASSERT_GE(device, 0) << SDL_GetError();
        joystick = SDL_JoystickOpen(device);
        ASSERT_NE(joystick, nullptr) << SDL_GetError();
        runtime->step(2);
    }
    // Down and up fall in separate frames, so the engine sees both changes and the next press
    // starts from a released button.
    void press(SDL_GameControllerButton pButton) {
        SDL_JoystickSetVirtualButton(joystick, pButton, 1);
        runtime->step();
        SDL_JoystickSetVirtualButton(joystick, pButton, 0);
        runtime->step();
    }
    // Takes -1 to 1 and scales by 32767, so -1 becomes -32767 and stays within Sint16. The axis
    // keeps its value until the next call: one call holds the stick.
    void stick(float pX) {
        SDL_JoystickSetVirtualAxis(joystick, SDL_CONTROLLER_AXIS_LEFTX, static_cast<Sint16>(pX * 32767.0f));
        runtime->step();
    }
    static bool isPaused() {
        const engine::SceneNode* pause =
            GUIManager::instance ? GUIManager::instance->pauseGUI.get() : nullptr;
        return pause != nullptr && pause->activeInHierarchy();
    }

    // Declared before the runtime so that it is destroyed after it: the folder is there for as
    // long as the runtime may use it.
    TempFolder data;
    std::unique_ptr<engine::Runtime> runtime;
    int device = -1;
    SDL_Joystick* joystick = nullptr;
};

TEST_F(VirtualControllerTest, APadStartsARunFromTheMenuSteersWithItsStickAndPausesOnStart) {
    plugIn();
    ASSERT_EQ(engine::Input::controllers().size(), 1u) << "the virtual pad is a game controller";
    seconds(1.5);
    press(SDL_CONTROLLER_BUTTON_A);  // the menu's play button
    ASSERT_NE(VeltraGameManager::instance.get(), nullptr);
    ASSERT_EQ(VeltraGameManager::instance->gameState, GameState::game);
    seconds(1.0);
    const TutorialGUI* tutorial = GUIManager::instance->tutorialGUI->getComponent<TutorialGUI>();
    ASSERT_NE(tutorial, nullptr);
    ASSERT_NE(tutorial->steeringTip.get(), nullptr);
    EXPECT_EQ(tutorial->steeringTip->text(), ScreenUtil::translated(TutorialGUI::kSteerByPad))
        << "the tutorial says how a pad steers";
    press(SDL_CONTROLLER_BUTTON_A);  // the first run's tutorial: its start button
    ASSERT_FALSE(GUIManager::instance->tutorialGUI->activeSelf());
    EXPECT_EQ(engine::Input::lastDevice(), engine::InputDevice::Controller);
    // The steering hints name the pad's triggers in place of the tap picture, the arrow keys once
    // a key is pressed.
    ASSERT_NE(WheelHintFadeOutScript::instance.get(), nullptr);
    const engine::SceneNode* hints = &WheelHintFadeOutScript::instance->node();
    // A missing node, a missing text and a disabled text all read as "<hidden>", so a failed
    // comparison prints a readable value instead of following a null pointer.
    const auto hintKey = [hints](const char* pSide) {
        const engine::SceneNode* key = hints->findChild(std::string(pSide) + "/Key");
        const engine::Text* text = key != nullptr ? key->getComponent<engine::Text>() : nullptr;
        return text != nullptr && text->enabled() ? text->text() : std::string("<hidden>");
    };
    EXPECT_EQ(hintKey("ImageLeft"), "LT");
    EXPECT_EQ(hintKey("ImageRight"), "RT");
    EXPECT_FALSE(hints->findChild("ImageLeft/Image")->getComponent<engine::Image>()->enabled());
    engine::Input::script()->pressKey(engine::KeyCode::DownArrow);
    runtime->step(2);
    engine::Input::script()->releaseKey(engine::KeyCode::DownArrow);
    EXPECT_EQ(hintKey("ImageRight"), "\u2192");

    SteeringWheel* wheel = SteeringWheel::instance.get();
    ASSERT_NE(wheel, nullptr);
    Plane* car = Plane::instance.get();
    ASSERT_NE(car, nullptr);
    const float x = car->transform().position().x;
    // Half way past the dead zone holds the wheel half way, as a finger dragging it would.
    stick(0.6f);
    EXPECT_TRUE(wheel->wheelBeingHeld);
    // 0.6 is more than half of the stick's travel, yet half of the held angle is expected, because
    // the dead zone is taken off first. The tolerance is wider than at full push, where the angle
    // has reached its limit.
    EXPECT_NEAR(wheel->wheelAngle, WheelAdapterScript::kHeldAngle * 0.5f, 2.0f);
    stick(-1.0f);
    EXPECT_NEAR(wheel->wheelAngle, -WheelAdapterScript::kHeldAngle, 0.5f);
    stick(1.0f);
    // The stick stays at full right for these 36 frames. The distance is measured from the x read
    // before any steering, so it also has to make up for the short turn to the left.
    seconds(0.6);
    EXPECT_GT(car->transform().position().x, x + 0.3f) << "the car went right";
    stick(0.0f);
    EXPECT_FALSE(wheel->wheelBeingHeld) << "a stick let go releases the wheel";

    press(SDL_CONTROLLER_BUTTON_START);
    EXPECT_TRUE(isPaused());
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.0f);
    press(SDL_CONTROLLER_BUTTON_START);
    EXPECT_FALSE(isPaused());
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);

    // Unplugged during the run: the run pauses.
    SDL_JoystickClose(joystick);
    // Cleared along with the device index so that the destructor does not close or detach the pad
    // a second time.
    joystick = nullptr;
    SDL_JoystickDetachVirtual(device);
    device = -1;
    runtime->step(2);
    EXPECT_TRUE(engine::Input::controllers().empty()) << "unplugged";
    EXPECT_TRUE(isPaused()) << "the pad in use was unplugged";
}

}  // namespace
