/*
 * Drives the UI selection by keyboard and by controller over four buttons, and checks which button
 * is selected and how often each was clicked. Events go into the scripted input, and a runtime
 * step follows before their effect is checked. Each button counts into its own member, so the
 * counters tell which one a press reached.
 */
#include "engine/input/InputEvent.h"
#include "tests/engine/ui/UiFixture.h"

namespace engine {
namespace {

class NavigationTest : public UiFixture {
protected:
    NavigationTest() {
        top = makeButton("Top", 270.0f, 700.0f, topClicks);
        middle = makeButton("Middle", 270.0f, 500.0f, middleClicks);
        // Stands 230 to the right of the column and between Top and Middle in height, which gives
        // the right arrow a target beside the column.
        makeButton("Right", 500.0f, 560.0f, rightClicks);
        makeButton("Bottom", 270.0f, 300.0f, bottomClicks);
    }
    void feedController(InputEvent::Type type, ControllerButton button,
                        ControllerAxis axis = ControllerAxis::LeftX, float value = 0.0f) {
        InputEvent e;
        e.type = type;
        // One id for all events, so the later stick and button events belong to the controller
        // announced by ControllerAdded.
        e.id = 1;
        e.button = button;
        e.axis = axis;
        e.value = value;
        input->feed(e);
    }
    int topClicks = 0;
    int middleClicks = 0;
    int rightClicks = 0;
    int bottomClicks = 0;
    Button* top = nullptr;
    Button* middle = nullptr;
};

TEST_F(NavigationTest, ArrowKeysMoveTheSelectionAndEnterPresses) {
    click(270.0f, 700.0f);
    ASSERT_EQ(topClicks, 1);
    tapKey(KeyCode::DownArrow);
    EXPECT_EQ(selected()->name(), "Middle");
    tapKey(KeyCode::Return);
    EXPECT_EQ(middleClicks, 1);
    tapKey(KeyCode::RightArrow);
    EXPECT_EQ(selected()->name(), "Right");
    tapKey(KeyCode::RightArrow);  // nothing further: the selection stays
    EXPECT_EQ(selected()->name(), "Right");
    tapKey(KeyCode::LeftArrow);
    tapKey(KeyCode::DownArrow);
    EXPECT_EQ(selected()->name(), "Bottom");

    top->select();
    tapKey(KeyCode::DownArrow);
    EXPECT_EQ(selected()->name(), "Middle");
    tapKey(KeyCode::DownArrow);
    // The selection is on Bottom by now. Up would find Middle 200 above it, and has to go on to
    // Top at 400.
    middle->setInteractable(false);  // passed over
    tapKey(KeyCode::UpArrow);
    EXPECT_EQ(selected()->name(), "Top");
    tapKey(KeyCode::KeypadEnter);
    EXPECT_EQ(topClicks, 2);
    EXPECT_EQ(middleClicks + rightClicks + bottomClicks, 1);
}

TEST_F(NavigationTest, StickMovesOncePerPushAndAPresses) {
    feedController(InputEvent::Type::ControllerAdded, ControllerButton::A);
    runtime.step();
    tapKey(KeyCode::DownArrow);  // nothing selected: the first control
    EXPECT_EQ(selected()->name(), "Top");
    // A negative LeftY moves down. A move on each of the three steps would run past Middle to
    // Bottom.
    feedController(InputEvent::Type::ControllerAxisMotion, ControllerButton::A, ControllerAxis::LeftY, -1.0f);
    runtime.step(3);  // held: one move
    EXPECT_EQ(selected()->name(), "Middle");
    feedController(InputEvent::Type::ControllerAxisMotion, ControllerButton::A, ControllerAxis::LeftY, 0.0f);
    runtime.step();
    feedController(InputEvent::Type::ControllerButtonDown, ControllerButton::A);
    runtime.step();
    feedController(InputEvent::Type::ControllerButtonUp, ControllerButton::A);
    runtime.step();
    EXPECT_EQ(middleClicks, 1);
}

}  // namespace
}  // namespace engine
