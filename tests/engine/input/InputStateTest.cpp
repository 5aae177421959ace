/*
 * Drives the input state by hand and reads the result through the static Input calls, as game code
 * would. Events are queued by the press, pointer and feed calls, and take effect at the next
 * runtime step. Down and up edges last for that one frame, while held state stays until an event
 * changes it. The tests therefore alternate between feeding, stepping and checking, and a step
 * with nothing fed is itself part of a test: it shows which values fade.
 */
#include <gtest/gtest.h>

#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "engine/input/InputState.h"

namespace engine {
namespace {

class InputStateTest : public ::testing::Test {
protected:
    // The runtime has to exist first, because Input::script() is null without one and would be
    // dereferenced here.
    InputStateTest() : runtime(options()), input(*Input::script()) {}
    static RuntimeOptions options() {
        RuntimeOptions o;
        o.logToConsole = false;
        return o;
    }
    Runtime runtime;
    InputState& input;
};

TEST_F(InputStateTest, KeyDownAndUpLastExactlyOneFrame) {
    input.pressKey(KeyCode::Space);
    EXPECT_FALSE(Input::getKey(KeyCode::Space));  // applied at the next input point
    runtime.step();
    EXPECT_TRUE(Input::getKeyDown(KeyCode::Space));
    EXPECT_TRUE(Input::getKey(KeyCode::Space));
    // Nothing was fed, so this frame clears the down edge and leaves the key held.
    runtime.step();
    EXPECT_FALSE(Input::getKeyDown(KeyCode::Space));
    EXPECT_TRUE(Input::getKey(KeyCode::Space));
    input.releaseKey(KeyCode::Space);
    runtime.step();
    EXPECT_TRUE(Input::getKeyUp(KeyCode::Space));
    EXPECT_FALSE(Input::getKey(KeyCode::Space));
    runtime.step();
    EXPECT_FALSE(Input::getKeyUp(KeyCode::Space));
}

// Both events land in one frame. The key ends up released, yet both edges are reported, so code
// that polls for presses does not miss a fast tap.
TEST_F(InputStateTest, TapWithinOneFrameReportsBothEdges) {
    input.pressKey(KeyCode::A);
    input.releaseKey(KeyCode::A);
    runtime.step();
    EXPECT_TRUE(Input::getKeyDown(KeyCode::A));
    EXPECT_TRUE(Input::getKeyUp(KeyCode::A));
    EXPECT_FALSE(Input::getKey(KeyCode::A));
}

TEST_F(InputStateTest, ScriptedEventsArriveAtTheirFrame) {
    // The delay counts the steps to let pass: with 2 the event shows in the third step, with 3 in
    // the fourth.
    input.feedAfter(2, {InputEvent::Type::KeyDown, KeyCode::Escape});
    input.feedAfter(3, {InputEvent::Type::KeyUp, KeyCode::Escape});
    runtime.step(2);
    EXPECT_FALSE(Input::getKey(KeyCode::Escape));
    runtime.step();
    EXPECT_TRUE(Input::getKeyDown(KeyCode::Escape));
    runtime.step();
    EXPECT_TRUE(Input::getKeyUp(KeyCode::Escape));
}

TEST_F(InputStateTest, FocusLossReleasesHeldKeys) {
    input.pressKey(KeyCode::LeftArrow);
    runtime.step();
    // No key-up is fed. The release has to come from the focus loss itself, or the arrow would
    // stay held while the window is in the background.
    input.feed({InputEvent::Type::FocusLost});
    runtime.step();
    EXPECT_FALSE(Input::hasFocus());
    EXPECT_TRUE(Input::getKeyUp(KeyCode::LeftArrow));
    EXPECT_FALSE(Input::getKey(KeyCode::LeftArrow));
}

TEST_F(InputStateTest, TouchPhasesAndPrimaryFingerActsAsMouse) {
    input.pointerDown(10, 20);
    runtime.step();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::getTouch(0).phase, TouchPhase::Began);
    EXPECT_TRUE(Input::getMouseButtonDown(0));
    EXPECT_EQ(Input::mousePosition(), Vector2(10, 20));
    runtime.step();
    EXPECT_EQ(Input::getTouch(0).phase, TouchPhase::Stationary);
    input.pointerMove(15, 30);
    runtime.step();
    EXPECT_EQ(Input::getTouch(0).phase, TouchPhase::Moved);
    // The delta is the way moved since the last frame: (15, 30) less (10, 20) gives (5, 10).
    EXPECT_EQ(Input::getTouch(0).deltaPosition, Vector2(5, 10));
    EXPECT_EQ(Input::mousePosition(), Vector2(15, 30));
    input.pointerUp(15, 30);
    runtime.step();
    // A lifted finger is still listed for one frame, so that Ended can be read, and is gone in the
    // next.
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::getTouch(0).phase, TouchPhase::Ended);
    EXPECT_TRUE(Input::getMouseButtonUp(0));
    runtime.step();
    EXPECT_EQ(Input::touchCount(), 0);
}

// A touch has a single phase per frame, so unlike the key tap above the two events cannot both
// show at once. The end is held back a frame: Began in the first, Ended in the second, gone in the
// third.
TEST_F(InputStateTest, QuickTapShowsBeganThenEnded) {
    input.pointerDown(1, 1);
    input.pointerUp(1, 1);
    runtime.step();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::getTouch(0).phase, TouchPhase::Began);
    runtime.step();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::getTouch(0).phase, TouchPhase::Ended);
    runtime.step();
    EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(InputStateTest, MultiTouchOffTracksOnlyTheFirstFinger) {
    Input::setMultiTouchEnabled(false);
    // The third argument is the finger id, which getTouch gives back as fingerId.
    input.pointerDown(1, 1, 7);
    input.pointerDown(50, 50, 8);
    runtime.step();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::getTouch(0).fingerId, 7);
    Input::setMultiTouchEnabled(true);
    // Finger 8 has to go down again, as its first press was dropped while multi-touch was off.
    // Finger 7 is still down, which makes two.
    input.pointerDown(50, 50, 8);
    runtime.step();
    EXPECT_EQ(Input::touchCount(), 2);
}

// An index outside the list, negative ones included, gives a default touch. Its phase reads Began
// like a real one, so callers have to go by touchCount.
TEST_F(InputStateTest, TouchIndexOutOfRangeGivesDefault) {
    EXPECT_EQ(Input::getTouch(3).fingerId, 0);
    EXPECT_EQ(Input::getTouch(-1).phase, TouchPhase::Began);
}

TEST_F(InputStateTest, AxisFromKeysAndStickWithDeadZone) {
    EXPECT_EQ(Input::getAxis("Horizontal"), 0.0f);
    input.pressKey(KeyCode::D);
    runtime.step();
    EXPECT_EQ(Input::getAxis("Horizontal"), 1.0f);
    input.pressKey(KeyCode::LeftArrow);
    runtime.step();
    // D is still held, so right and left add up to 1 - 1 = 0.
    EXPECT_EQ(Input::getAxis("Horizontal"), 0.0f);
    input.releaseKey(KeyCode::D);
    input.releaseKey(KeyCode::LeftArrow);
    input.pressKey(KeyCode::W);
    runtime.step();
    EXPECT_EQ(Input::getAxis("Vertical"), 1.0f);
    EXPECT_EQ(Input::getAxis("Nonsense"), 0.0f);

    input.releaseKey(KeyCode::W);
    input.feed({InputEvent::Type::ControllerAdded, KeyCode::None, 4});
    // The same event is fed twice with different values: 0.1 lies inside the dead zone and reads
    // as exactly 0, while -1 is the full push.
    InputEvent drift{InputEvent::Type::ControllerAxisMotion, KeyCode::None, 4};
    drift.axis = ControllerAxis::LeftX;
    drift.value = 0.1f;
    input.feed(drift);
    runtime.step();
    EXPECT_EQ(Input::controllers(), std::vector<int>{4});
    EXPECT_EQ(Input::getAxis("Horizontal"), 0.0f);
    drift.value = -1.0f;
    input.feed(drift);
    runtime.step();
    EXPECT_FLOAT_EQ(Input::getAxis("Horizontal"), -1.0f);
    // The stick was last at -1. Its value has to go with the controller, or the axis would stay
    // pushed with nothing left to release it.
    input.feed({InputEvent::Type::ControllerRemoved, KeyCode::None, 4});
    runtime.step();
    EXPECT_TRUE(Input::controllers().empty());
    EXPECT_EQ(Input::getAxis("Horizontal"), 0.0f);
}

// The list keeps the order of plugging in, 9 before 2, and does not sort by id. A press fed in the
// same frame as the controller's arrival still counts, and for that controller alone.
TEST_F(InputStateTest, ControllerButtonsAndListOrder) {
    input.feed({InputEvent::Type::ControllerAdded, KeyCode::None, 9});
    input.feed({InputEvent::Type::ControllerAdded, KeyCode::None, 2});
    InputEvent press{InputEvent::Type::ControllerButtonDown, KeyCode::None, 2};
    press.button = ControllerButton::Start;
    input.feed(press);
    runtime.step();
    EXPECT_EQ(Input::controllers(), (std::vector<int>{9, 2}));
    EXPECT_TRUE(Input::controllerButtonDown(2, ControllerButton::Start));
    EXPECT_FALSE(Input::controllerButton(9, ControllerButton::Start));
    runtime.step();
    EXPECT_FALSE(Input::controllerButtonDown(2, ControllerButton::Start));
    EXPECT_TRUE(Input::controllerButton(2, ControllerButton::Start));
}

// The hints on screen follow the device in use; a second pad navigates and presses as the first.
TEST_F(InputStateTest, LastDeviceAndControllerFamilyMenuMovesAndNamedButtons) {
    using Type = InputEvent::Type;
    // Feeds one pad event and steps one frame, so each call is a frame of its own and the checks
    // after it see that frame's edges. Button, axis and value are filled in whatever the type.
    auto pad = [&](Type type, int id, ControllerButton button = ControllerButton::A, float value = 0.0f) {
        InputEvent e;
        e.type = type;
        e.id = id;
        e.button = button;
        e.axis = ControllerAxis::LeftX;
        e.value = value;
        e.controllerType = ControllerType::PlayStation;
        input.feed(e);
        runtime.step();
    };
    EXPECT_EQ(Input::lastDevice(), InputDevice::Pointer);
    input.pressKey(KeyCode::DownArrow);
    runtime.step();
    EXPECT_EQ(Input::lastDevice(), InputDevice::Keyboard);
    EXPECT_EQ(Input::navigationDown(), Vector2::down());
    pad(Type::ControllerAdded, 3);
    pad(Type::ControllerAdded, 8);
    EXPECT_EQ(Input::lastDevice(), InputDevice::Controller) << "a pad plugged in is the device in use";
    EXPECT_EQ(Input::lastController(), 8);
    EXPECT_EQ(Input::controllerType(8), ControllerType::PlayStation);
    // An id that was never added reads as the generic family.
    EXPECT_EQ(Input::controllerType(99), ControllerType::Generic);
    input.mouseDown(0, 5.0f, 5.0f);
    runtime.step();
    EXPECT_EQ(Input::lastDevice(), InputDevice::Pointer);
    pad(Type::ControllerAxisMotion, 3, ControllerButton::A, 0.1f);
    EXPECT_EQ(Input::lastDevice(), InputDevice::Pointer) << "drift of a stick at rest";
    pad(Type::ControllerAxisMotion, 3, ControllerButton::A, 0.9f);
    EXPECT_EQ(Input::lastController(), 3);
    // The down arrow is still held from before, but a direction counts only in the frame it is
    // pushed, so the stick's move comes through by itself.
    EXPECT_EQ(Input::navigationDown(), Vector2::right()) << "the second pad's stick";
    runtime.step();
    EXPECT_EQ(Input::navigationDown(), Vector2::zero()) << "once per push";
    // Pad 3's stick is still over to the right; having had its turn, it does not mix with this
    // press.
    pad(Type::ControllerButtonDown, 8, ControllerButton::DpadLeft);
    EXPECT_EQ(Input::navigationDown(), Vector2::left());

    struct Press {
        ControllerButton button;
        bool submit, cancel, menu;
    };
    // Each button is released again before the next one, so each press is a fresh edge and just
    // its own name answers.
    for (const Press& p :
         {Press{ControllerButton::A, true, false, false}, Press{ControllerButton::B, false, true, false},
          Press{ControllerButton::Start, false, false, true}}) {
        pad(Type::ControllerButtonDown, 3, p.button);
        EXPECT_EQ(Input::getButtonDown("Submit"), p.submit);
        EXPECT_EQ(Input::getButtonDown("Cancel"), p.cancel);
        EXPECT_EQ(Input::getButtonDown("Menu"), p.menu);
        pad(Type::ControllerButtonUp, 3, p.button);
    }
    input.pressKey(KeyCode::Escape);
    runtime.step();
    // On the keyboard one key stands for both names, which the pads split between B and Start.
    EXPECT_TRUE(Input::getButtonDown("Cancel") && Input::getButtonDown("Menu"));
    EXPECT_FALSE(Input::getButtonDown("Jump"));

    // The last press came from the keyboard, and unplugging the pads does not count as using them.
    pad(Type::ControllerRemoved, 3);
    pad(Type::ControllerRemoved, 8);
    EXPECT_EQ(Input::lastDevice(), InputDevice::Keyboard) << "no pad left";
}

TEST_F(InputStateTest, ArrowsAndTheDpadNavigateByKeysUntilThePointerIsPressed) {
    EXPECT_FALSE(Input::isKeyNavigation());
    input.pressKey(KeyCode::Space);
    runtime.step();
    EXPECT_FALSE(Input::isKeyNavigation()) << "only the keys that move the selection";
    input.pressKey(KeyCode::DownArrow);
    runtime.step();
    EXPECT_TRUE(Input::isKeyNavigation());
    input.pointerDown(10.0f, 10.0f);
    runtime.step();
    EXPECT_FALSE(Input::isKeyNavigation());
    input.feed({InputEvent::Type::ControllerAdded, KeyCode::None, 3});
    // Filled by position: type, key, id, two floats, then the button.
    input.feed(
        {InputEvent::Type::ControllerButtonDown, KeyCode::None, 3, 0.0f, 0.0f, ControllerButton::DpadLeft});
    runtime.step();
    EXPECT_TRUE(Input::isKeyNavigation());
}

TEST_F(InputStateTest, TheDevicesPutBackAndTheFilterSeesEachFramesEvents) {
    input.pressKey(KeyCode::LeftArrow);
    input.moveMouse(30.0f, 40.0f);
    runtime.step();
    // A copy, taken with the left arrow held, the mouse at (30, 40) and key navigation on. The
    // changes made below do not reach it.
    const InputState::Devices kept = input.devices();
    std::vector<InputEvent> seen;
    // The filter gets the frame's events in a list it may change, and what it leaves in there is
    // what gets applied. It holds a reference to the local list, so it has to be taken off again
    // before the test body ends.
    input.setEventFilter([&](std::vector<InputEvent>& events) {
        seen = events;
        events.clear();  // a replay puts its own in their place
    });
    input.releaseKey(KeyCode::LeftArrow);
    runtime.step();
    // The press and the mouse move belonged to the frame before, so the release is alone here.
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].type, InputEvent::Type::KeyUp);
    EXPECT_TRUE(Input::getKey(KeyCode::LeftArrow)) << "the filter dropped the release";
    input.setEventFilter({});
    // Fed again because the filter threw the first release away.
    input.releaseKey(KeyCode::LeftArrow);
    input.moveMouse(1.0f, 2.0f);
    runtime.step();
    EXPECT_FALSE(Input::getKey(KeyCode::LeftArrow));
    // Takes effect at once: the checks below follow without a step.
    input.restoreDevices(kept);
    EXPECT_TRUE(Input::getKey(KeyCode::LeftArrow));
    EXPECT_EQ(Input::mousePosition(), Vector2(30.0f, 40.0f));
    EXPECT_TRUE(Input::isKeyNavigation());
}

// Uses no fixture, so no runtime exists. Reading input must still work and give the idle values,
// while script() gives null.
TEST(InputWithoutRuntime, ReadsAsReleased) {
    EXPECT_FALSE(Input::getKey(KeyCode::Space));
    EXPECT_EQ(Input::touchCount(), 0);
    EXPECT_EQ(Input::script(), nullptr);
}

}  // namespace
}  // namespace engine
