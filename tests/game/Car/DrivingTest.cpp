/*
 * Drives the car through its wheel, buttons and arrow keys, and checks the camera that follows it.
 * Input changes the wheel's angle, the car's movement reads that angle to turn while it drives
 * forward, and a wheel that is let go runs back to 0 at 200 degrees a second. Buttons and keys go
 * through the adapter, which holds the wheel at 199 degrees to either side. Many expected values
 * follow from these rates and the time given to runGame, so changing a wait means working out its
 * numbers again.
 */
#include <cmath>

#include "Assets/Scripts/GameEventsCollection.h"
#include "Assets/Scripts/TargetFollow.h"
#include "engine/input/KeyCode.h"
#include "engine/ui/PointerEventData.h"
#include "tests/game/Car/CarFixture.h"

namespace {

using DrivingTest = CarFixture;

// The second distance is measured from where the first run ended, so the doubled speed is tested
// apart from the start.
TEST_F(DrivingTest, TheCarDrivesForwardAtFiveUnitsASecondTimesItsSpeed) {
    runGame(1.0f);
    EXPECT_NEAR(car->transform().position().z, 5.0f, 0.15f);
    EXPECT_NEAR(car->transform().position().x, 0.0f, 1e-4f);
    EXPECT_NEAR(heading(), 0.0f, 1e-3f);

    movement->speed = 2.0f;
    const float z = car->transform().position().z;
    runGame(1.0f);
    EXPECT_NEAR(car->transform().position().z - z, 10.0f, 0.25f);
}

TEST_F(DrivingTest, TheTyreMarksComeOnOnceTheCarDrives) {
    EXPECT_FALSE(movement->tireParticles->activeSelf());
    runGame(0.1f);
    EXPECT_TRUE(movement->tireParticles->activeSelf());
    // The fixture never hands the wheel to the car; the movement component has found it by itself.
    EXPECT_EQ(movement->wheel.get(), wheel);
}

TEST_F(DrivingTest, DraggingTheWheelClockwiseTurnsTheCarRight) {
    // From the top of the wheel round to its right side: a quarter turn.
    input->pointerDown(kWheelX, kWheelY + 80.0f);
    runtime.step();
    // Nine steps of 10 degrees, each with its own frame, so the wheel sees a drag and not one
    // jump. Sine for x and cosine for y start the angle at the top and run clockwise.
    for (int i = 1; i <= 9; ++i) {
        const float a = static_cast<float>(i) * 10.0f * 3.14159265f / 180.0f;
        input->pointerMove(kWheelX + 80.0f * std::sin(a), kWheelY + 80.0f * std::cos(a));
        runtime.step();
    }
    EXPECT_TRUE(wheel->wheelBeingHeld);
    EXPECT_NEAR(wheel->wheelAngle, 90.0f, 0.5f);
    // The picture turns by the negative of the wheel's angle, and Euler angles are read from 0 to
    // 360, so -90 appears as 270.
    EXPECT_NEAR(wheel->UI_Element->transform().localEulerAngles().z, 270.0f, 0.5f);  // -90: clockwise

    runGame(0.5f);
    EXPECT_NEAR(wheel->wheelAngle, 90.0f, 0.5f);  // a held wheel stays
    EXPECT_GT(heading(), 30.0f);
    EXPECT_GT(car->transform().position().x, 0.3f);

    input->pointerUp(kWheelX + 80.0f, kWheelY);
    runtime.step();
    EXPECT_FALSE(wheel->wheelBeingHeld);
    runGame(0.25f);
    // 90 less 0.25 s at 200 degrees a second is 40. The rest takes 0.2 s more, and the wheel must
    // stop at exactly 0 without running past it.
    EXPECT_NEAR(wheel->wheelAngle, 40.0f, 4.0f);  // back toward 0 at 200 degrees a second
    runGame(0.3f);
    EXPECT_EQ(wheel->wheelAngle, 0.0f);
}

TEST_F(DrivingTest, SeveralTurnsGoBeyond360AndReleaseBringsThemBack) {
    engine::PointerEventData e;
    auto at = [&](float degrees) {
        const float a = degrees * 3.14159265f / 180.0f;
        e.position = {kWheelX + 80.0f * std::sin(a), kWheelY + 80.0f * std::cos(a)};
        return e;
    };
    // The wheel's handlers are called directly, so no frames pass between the drags.
    wheel->PressEvent(at(5.0f));
    // From 5 to 805 there are 80 steps of 10 degrees. Four of them cross the top or the bottom, at
    // 180, 360, 540 and 720, and count as nothing, which leaves about 760.
    for (int d = 15; d <= 805; d += 10) {
        wheel->DragEvent(at(static_cast<float>(d)));
    }
    // The pointer angle is unsigned: each pass over the top or the bottom loses the step across it.
    const float dragged = wheel->wheelAngle;
    EXPECT_GT(dragged, 720.0f);
    runGame(0.1f);
    // Only the car's turn is limited to 260; the wheel keeps its full angle, which the release
    // needs.
    EXPECT_EQ(movement->currentAngle, 260.0f);  // the turn is clamped
    EXPECT_EQ(wheel->wheelAngle, dragged);      // held

    wheel->ReleaseEvent(at(805.0f));
    // Release drops the whole turns, so about 760 becomes 40 and is back at 0 in 0.2 s. Unwinding
    // all of it would take 3.8 s.
    EXPECT_NEAR(wheel->wheelAngle, dragged - 720.0f, 1e-3f);
    runGame(0.5f);
    EXPECT_EQ(wheel->wheelAngle, 0.0f);
}

TEST_F(DrivingTest, DragsNearTheCentreOnlyMoveThePreviousAngle) {
    engine::PointerEventData e;
    e.position = {kWheelX, kWheelY + 80.0f};
    wheel->PressEvent(e);
    e.position = {kWheelX + 10.0f, kWheelY};  // 10 px right of the centre: angle 90
    // Close to the centre a few pixels mean a large angle, so the wheel doesn't turn. The previous
    // angle is still updated, and a later drag farther out is measured from there without a jump.
    wheel->DragEvent(e);
    EXPECT_EQ(wheel->wheelAngle, 0.0f);
    EXPECT_NEAR(wheel->wheelPrevAngle, 90.0f, 1e-3f);
    e.position = {kWheelX, kWheelY};  // the centre itself: angle 0, no division by zero
    EXPECT_EQ(wheel->pointerAngle(e.position), 0.0f);
}

TEST_F(DrivingTest, HoldingAButtonHoldsTheWheelAndBothReleaseIt) {
    input->pointerDown(kRightX, kButtonY);
    runtime.step();
    EXPECT_TRUE(adapter->mIsRightDown);
    EXPECT_EQ(wheel->wheelAngle, 199.0f);
    EXPECT_TRUE(wheel->wheelBeingHeld);
    runGame(0.5f);
    EXPECT_EQ(wheel->wheelAngle, 199.0f);
    EXPECT_GT(heading(), 90.0f);  // 199 degrees a second for half a second

    // Called on the adapter directly, while the scripted pointer stays on the right button. With
    // both sides down neither wins: the wheel is let go and starts back.
    adapter->OnPointerDown_Left({});  // a second finger on the left button
    runtime.step(2);
    EXPECT_FALSE(wheel->wheelBeingHeld);
    EXPECT_LT(wheel->wheelAngle, 199.0f);

    adapter->OnPointerUp_Left({});
    input->pointerUp(kRightX, kButtonY);
    runtime.step();
    EXPECT_FALSE(adapter->mIsRightDown);
    // From 199 at 200 degrees a second the way back takes just under 1 s.
    runGame(1.1f);
    EXPECT_EQ(wheel->wheelAngle, 0.0f);

    input->pointerDown(kLeftX, kButtonY);
    runtime.step();
    EXPECT_EQ(wheel->wheelAngle, -199.0f);
    input->pointerUp(kLeftX, kButtonY);
    runtime.step();
    EXPECT_FALSE(wheel->wheelBeingHeld);
}

TEST_F(DrivingTest, TheArrowKeysSteerLikeTheButtons) {
    input->pressKey(engine::KeyCode::LeftArrow);
    // Half a second at 199 degrees a second turns the car by about 99 degrees, hence the limit of
    // -90 below.
    runGame(0.5f);
    EXPECT_EQ(wheel->wheelAngle, -199.0f);
    EXPECT_LT(heading(), -90.0f);
    EXPECT_LT(car->transform().position().x, -0.3f);
    input->releaseKey(engine::KeyCode::LeftArrow);
    runtime.step();
    EXPECT_FALSE(wheel->wheelBeingHeld);

    input->pressKey(engine::KeyCode::RightArrow);
    runtime.step();
    EXPECT_EQ(wheel->wheelAngle, 199.0f);
    input->releaseKey(engine::KeyCode::RightArrow);
}

TEST_F(DrivingTest, AFingerOnTheWheelIsNotReleasedByTheIdleButtons) {
    input->pointerDown(kWheelX, kWheelY + 80.0f);
    runtime.step();
    // 40 across and 69.3 up is the point 30 degrees from the top on the same circle of 80 pixels,
    // so the quarter turn is made in two drags.
    input->pointerMove(kWheelX + 40.0f, kWheelY + 69.3f);
    runtime.step();
    input->pointerMove(kWheelX + 80.0f, kWheelY);
    runtime.step();
    const float held = wheel->wheelAngle;
    EXPECT_NEAR(held, 90.0f, 0.5f);
    // The adapter runs in each of these frames with no button down. It may let go only of a wheel
    // it held itself.
    runGame(1.0f);
    EXPECT_TRUE(wheel->wheelBeingHeld);
    EXPECT_EQ(wheel->wheelAngle, held);
    input->pointerUp(kWheelX + 80.0f, kWheelY);
}

TEST_F(DrivingTest, NoControlStopsTheButtonsForItsTimeAndGameOverForGood) {
    adapter->noControl(0.9f);
    input->pressKey(engine::KeyCode::RightArrow);
    // The key stays down throughout. At 0.8 s it still has no effect, and at 1 s it works again
    // without being pressed anew.
    runGame(0.8f);
    EXPECT_EQ(wheel->wheelAngle, 0.0f);
    runGame(0.2f);
    EXPECT_EQ(wheel->wheelAngle, 199.0f);

    adapter->noControl(0.9f);  // pending when the controls end for good
    adapter->gameOverNoMoreControl();
    EXPECT_EQ(wheel->wheelAngle, 0.0f);
    EXPECT_FALSE(wheel->wheelBeingHeld);
    EXPECT_FALSE(leftButton->activeSelf());
    EXPECT_FALSE(rightButton->activeSelf());
    // Long enough for the pending 0.9 s to run out, which must not give the controls back even
    // though the key is still down.
    runGame(1.5f);
    EXPECT_FALSE(adapter->mIsControllable);
    EXPECT_EQ(wheel->wheelAngle, 0.0f);
    input->releaseKey(engine::KeyCode::RightArrow);
}

TEST_F(DrivingTest, TheCameraKeepsItsDistanceAndLagsBehind) {
    engine::SceneNode* eye = engine::SceneNode::create("Camera");
    eye->transform().setPosition({0.0f, 20.0f, -3.0f});
    auto* follow = eye->addComponent<TargetFollow>();
    // Switched off here so that the check below can only pass if the new car switches it on.
    follow->setEnabled(false);
    auto* events = engine::SceneNode::create("Events")->addComponent<GameEventsCollection>();
    events->cameraTargetFollow = follow;
    // A new car enables the follow component on its first frame.
    engine::Object::destroy(car);
    // Lets the old car be gone before the new one is made.
    runtime.step();
    car = engine::Object::instantiate(engine::Resources::loadPrefab(std::string(CarPrefab::kPlanePath)),
                                      engine::Vector3::zero(), engine::Quaternion::identity());
    runtime.step();
    EXPECT_TRUE(follow->enabled());
    EXPECT_EQ(follow->targetToFollow.get(), car);
    // The offset is the car's position less the camera's, taken when the car starts: 0 less -3
    // gives 3 in z, and 0 less 20 gives -20 in y. The z tolerance allows for the car's first
    // movement.
    EXPECT_NEAR(follow->offset.z, 3.0f, 0.2f);
    EXPECT_NEAR(follow->offset.y, -20.0f, 1e-4f);

    runGame(0.1f);
    const engine::Vector3 lagging = eye->transform().position();
    EXPECT_LT(car->transform().position().z - lagging.z, 3.0f + 0.5f);
    EXPECT_GT(car->transform().position().z - lagging.z, follow->offset.z);  // behind its place
    runGame(3.0f);
    // At a steady speed the lag settles at speed / 8 behind the kept distance.
    EXPECT_NEAR(car->transform().position().z - eye->transform().position().z, follow->offset.z + 5.0f / 8.0f,
                0.1f);
    EXPECT_NEAR(eye->transform().position().y, 20.0f, 1e-4f);
}

}  // namespace
