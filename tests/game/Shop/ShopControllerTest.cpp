/*
 * Walks from the menu into the shop and back with controller events fed straight into the engine's
 * input, without SDL. plugIn has to announce the pad before pad and stickX send its events, and
 * each helper steps the frames in which its events are handled. The test follows the event
 * system's selection in the menu and the shop's selected item in the strip.
 */
#include <gtest/gtest.h>

#include "engine/input/InputEvent.h"
#include "engine/ui/EventSystem.h"
#include "tests/game/Shop/ShopFixture.h"

namespace {

// A controller through the menu and the shop: the d-pad and the stick move, A presses, B backs out.
class ShopControllerTest : public ShopFixture {
protected:
    // The events carry the same id, which ties the buttons and the axis to the controller that
    // plugIn added.
    static constexpr int kPad = 3;

    void plugIn() {
        engine::InputEvent e;
        e.type = engine::InputEvent::Type::ControllerAdded;
        e.id = kPad;
        input->feed(e);
        runtime->step();
    }
    // One event object is sent twice with only its type changed; the step between keeps the press
    // and the release in separate frames.
    void pad(engine::ControllerButton pButton) {
        engine::InputEvent e;
        e.id = kPad;
        e.button = pButton;
        e.type = engine::InputEvent::Type::ControllerButtonDown;
        input->feed(e);
        runtime->step();
        e.type = engine::InputEvent::Type::ControllerButtonUp;
        input->feed(e);
        runtime->step();
    }
    void stickX(float pValue) {
        engine::InputEvent e;
        e.type = engine::InputEvent::Type::ControllerAxisMotion;
        e.id = kPad;
        e.axis = engine::ControllerAxis::LeftX;
        e.value = pValue;
        input->feed(e);
        runtime->step();
    }
    static const engine::SceneNode* selected() {
        return engine::EventSystem::current()->currentSelectedGameObject();
    }
};

TEST_F(ShopControllerTest, ThePadMovesThroughTheMenuSlidesTheShopsStripAndBacksOut) {
    using engine::ControllerButton;
    launch("en_US.UTF-8");
    plugIn();
    ASSERT_EQ(selected(), menuChild("StartButton"));
    pad(ControllerButton::DpadDown);
    pad(ControllerButton::DpadLeft);
    EXPECT_EQ(selected(), menuChild("SoundButton")) << "the d-pad moves as the arrow keys";
    // The stick moves once per push, however long it is held.
    stickX(-0.9f);
    runtime->step(10);
    stickX(-0.95f);
    EXPECT_EQ(selected(), menuChild("ShopButton"));
    // Back at the centre the stick is ready for a new push; without this, -0.9 and -0.95 counted
    // as one.
    stickX(0.0f);

    pad(ControllerButton::A);
    seconds(kSettleSeconds);
    ASSERT_TRUE(shopScreen()->activeSelf()) << "A presses the selected button";
    // The position is kept as an index, so the test holds for whichever vehicle is selected first:
    // right must give one more, left the same again.
    const int first = indexOf(shop()->selectedItem.get());
    pad(ControllerButton::DpadRight);
    seconds(kSettleSeconds);
    EXPECT_EQ(indexOf(shop()->selectedItem.get()), first + 1) << "the d-pad slides the strip";
    stickX(-1.0f);
    stickX(0.0f);
    seconds(kSettleSeconds);
    EXPECT_EQ(indexOf(shop()->selectedItem.get()), first) << "so does the stick";

    pad(ControllerButton::B);
    seconds(kSettleSeconds);
    EXPECT_FALSE(shopScreen()->activeSelf()) << "B backs out";
    EXPECT_TRUE(menu()->node().activeSelf());
}

}  // namespace
