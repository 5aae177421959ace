/*
 * Drives a joystick with simulated pointer events and direct calls, then compares the knob's local
 * position with the input vector derived from it. The fixture builds the base and its child knob
 * under the canvas and runs one frame before a test begins. After a pointer event the tests step
 * the runtime before they read the result, whereas a direct dragTo is checked without a step.
 */
#include <gtest/gtest.h>

#include "Assets/Scripts/UUtility/UI/UIJoystickScript.h"
#include "engine/core/Object.h"
#include "engine/core/SceneNode.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "tests/UUtility/Panel/PanelCanvasFixture.h"

namespace Assets::Scripts::UUtility::test {
namespace {

using UI::UIJoystickScript;

// A joystick base of 200 x 200 centred at (100, 100) on the screen, radius 50, its knob a child.
class UIJoystickScriptTest : public PanelCanvasFixture {
protected:
    UIJoystickScriptTest() {
        engine::SceneNode* base = engine::SceneNode::create("Joystick", mCanvas);
        auto* rect = base->addComponent<engine::RectTransform>();
        rect->setAnchorMin({0.0f, 0.0f});
        rect->setAnchorMax({0.0f, 0.0f});
        rect->setSizeDelta({200.0f, 200.0f});
        rect->setAnchoredPosition({100.0f, 100.0f});
        auto* baseImage = base->addComponent<engine::Image>();
        engine::SceneNode* knob = engine::SceneNode::create("Knob", base);
        knob->addComponent<engine::RectTransform>()->setSizeDelta({60.0f, 60.0f});
        auto* knobImage = knob->addComponent<engine::Image>();  // takes the pointer too
        mJoystick = base->addComponent<UIJoystickScript>();
        // Both image references are set before the first frame runs, so the component meets them
        // complete.
        mJoystick->ImgBg = baseImage;
        mJoystick->ImgJoystick = knobImage;
        mRuntime.step();
    }
    engine::Vector3 knob() const { return mJoystick->ImgJoystick->node().transform().localPosition(); }

    UIJoystickScript* mJoystick = nullptr;
};

TEST_F(UIJoystickScriptTest, PressAndDragMoveTheKnobWithinTheRadius) {
    EXPECT_EQ(mJoystick->radius, 50);
    // The offset (30, 40) has length 50, exactly the radius, so the knob takes it unchanged and
    // the vector is the offset divided by 50.
    mInput->pointerDown(130.0f, 140.0f);  // local (30, 40)
    mRuntime.step();
    EXPECT_EQ(mJoystick->InputVector(), engine::Vector3(0.6f, 0.8f, 0.0f));
    EXPECT_EQ(knob(), engine::Vector3(30.0f, 40.0f, 0.0f));

    // The offset has length 500, so it is scaled by 50 / 500 back to (30, 40); direction survives
    // and only the length is cut.
    mInput->pointerMove(400.0f, 500.0f);  // local (300, 400): held at the radius
    mRuntime.step();
    EXPECT_EQ(knob(), engine::Vector3(30.0f, 40.0f, 0.0f));
    EXPECT_EQ(mJoystick->InputVector(), engine::Vector3(0.6f, 0.8f, 0.0f));

    mInput->pointerMove(60.0f, 100.0f);  // local (-40, 0)
    mRuntime.step();
    EXPECT_EQ(mJoystick->InputVector(), engine::Vector3(-0.8f, 0.0f, 0.0f));

    mInput->pointerUp(60.0f, 100.0f);
    mRuntime.step(3);
    EXPECT_EQ(mJoystick->InputVector(), engine::Vector3(-0.8f, 0.0f, 0.0f)) << "letting go keeps the reading";
    EXPECT_EQ(knob(), engine::Vector3(-40.0f, 0.0f, 0.0f));
    EXPECT_TRUE(mLog.empty());
}

TEST_F(UIJoystickScriptTest, ADragThatBeginsOnTheKnobDrivesTheJoystick) {
    mInput->pointerDown(100.0f, 100.0f);
    mRuntime.step();
    EXPECT_EQ(mJoystick->InputVector(), engine::Vector3());
    // The pointer is now 60 above the centre, past the radius of 50, so the reading is a full unit
    // upwards.
    mInput->pointerMove(100.0f, 160.0f);
    mRuntime.step();
    EXPECT_EQ(mJoystick->InputVector(), engine::Vector3(0.0f, 1.0f, 0.0f));
    EXPECT_FLOAT_EQ(mJoystick->getAngleDegree(), 0.0f);
}

TEST_F(UIJoystickScriptTest, AngleOfTheReading) {
    struct Case {
        engine::Vector3 reading;
        float degrees;
    };
    // Zero degrees is straight up and turning left counts as positive. The last row has a length
    // other than 1, which shows that length does not affect the angle.
    const Case cases[] = {{{1.0f, 0.0f, 0.0f}, -90.0f},
                          {{0.0f, 1.0f, 0.0f}, 0.0f},
                          {{-1.0f, 0.0f, 0.0f}, 90.0f},
                          {{0.6f, 0.6f, 0.0f}, -45.0f}};
    for (const Case& c : cases) {
        mJoystick->_inputVector = c.reading;
        EXPECT_FLOAT_EQ(mJoystick->getAngleDegree(), c.degrees) << c.reading.toString();
    }
    // Straight down lies on the seam between 180 and -180, so only the magnitude is compared.
    mJoystick->_inputVector = {0.0f, -1.0f, 0.0f};
    EXPECT_FLOAT_EQ(std::abs(mJoystick->getAngleDegree()), 180.0f);
}

TEST_F(UIJoystickScriptTest, ARadiusBelowOneHoldsTheKnobAtTheCentre) {
    // With no positive radius there is nothing to divide the offset by, so both the vector and the
    // knob must stay at zero.
    mJoystick->radius = 0;
    mJoystick->dragTo({130.0f, 140.0f}, nullptr);
    EXPECT_EQ(mJoystick->InputVector(), engine::Vector3());
    EXPECT_EQ(knob(), engine::Vector3());
    mJoystick->radius = -20;
    mJoystick->dragTo({130.0f, 140.0f}, nullptr);
    EXPECT_EQ(mJoystick->InputVector(), engine::Vector3());
}

TEST_F(UIJoystickScriptTest, ACopyMovesItsOwnKnob) {
    engine::SceneNode* copy = engine::Object::instantiate(&mJoystick->node(), mCanvas);
    auto* joystick = copy->getComponent<UIJoystickScript>();
    ASSERT_NE(joystick, nullptr);
    // The references must lead into the copied hierarchy; if they still led to the source,
    // dragging the copy would move the first joystick's knob.
    EXPECT_EQ(joystick->ImgBg.get(), copy->getComponent<engine::Image>());
    EXPECT_EQ(joystick->ImgJoystick.get(), copy->findChild("Knob")->getComponent<engine::Image>());
}

}  // namespace
}  // namespace Assets::Scripts::UUtility::test
