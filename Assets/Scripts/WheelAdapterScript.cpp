/*
 * Turns the on-screen buttons, arrow keys and controllers into one hold on the shared
 * SteeringWheel, written as wheelAngle and wheelBeingHeld. The pointer handlers only set flags;
 * onUpdate reads them together with the keys and controllers and decides who steers.
 * mIsHoldingWheel remembers a hold taken here, so that letting go ends that hold and not a
 * finger's. The other methods switch onUpdate on and off through mIsControllable.
 */
#include "Assets/Scripts/WheelAdapterScript.h"

#include <algorithm>
#include <cmath>

#include "Assets/Scripts/SteeringWheel.h"
#include "Assets/Scripts/UUtility/Util/UCoroutineUtil.h"
#include "Assets/Scripts/UUtility/Util/UGetChildUtil.h"
#include "Assets/Scripts/VeltraBaseProject/DebugMode.h"
#include "engine/input/Input.h"

using Assets::Scripts::UUtility::Util::UCoroutineUtil;
using Assets::Scripts::UUtility::Util::UGetChildUtil;

float WheelAdapterScript::controllerSteering() {
    using engine::ControllerAxis;
    using engine::ControllerButton;
    using engine::Input;
    float strongest = 0.0f;
    for (const int id : Input::controllers()) {
        const float shoulders = (Input::controllerButton(id, ControllerButton::RightShoulder) ? 1.0f : 0.0f) -
                                (Input::controllerButton(id, ControllerButton::LeftShoulder) ? 1.0f : 0.0f);
        // A stick at 0.4 with the right trigger at 0.8 adds up to 1.2 and is cut to 1.
        const float steer = std::clamp(Input::controllerAxis(id, ControllerAxis::LeftX) +
                                           Input::controllerAxis(id, ControllerAxis::TriggerRight) -
                                           Input::controllerAxis(id, ControllerAxis::TriggerLeft) + shoulders,
                                       -1.0f, 1.0f);
        // Compares by size, not sign: -0.9 beats 0.5. A tie keeps the controller listed first, and
        // with none connected the result stays 0.
        if (std::fabs(steer) > std::fabs(strongest)) {
            strongest = steer;
        }
    }
    return strongest;
}

void WheelAdapterScript::onCreate() {
    instance = this;
}

void WheelAdapterScript::noControl(float pSeconds) {
    mIsControllable = false;
    // The Ref is looked up when the delay ends, so an adapter destroyed meanwhile is skipped.
    engine::Ref<WheelAdapterScript> self(this);
    mControlHandle = startRoutine(UCoroutineUtil::delayRun(pSeconds, [self] {
        if (auto* adapter = self.get()) {
            adapter->mIsControllable = true;
        }
    }));
}

void WheelAdapterScript::setIsControllable(bool pIsControllable) {
    mIsControllable = pIsControllable;
}

void WheelAdapterScript::gameOverNoMoreControl() {
    // For good: a pending noControl must not give the controls back.
    stopRoutine(mControlHandle);
    // While this is false onUpdate returns before it writes the wheel, so the angle 0 set below is
    // not overwritten from there.
    mIsControllable = false;
    if (auto* wheel = SteeringWheel::instance.get()) {
        wheel->wheelAngle = 0.0f;
        wheel->wheelBeingHeld = false;
    }
    for (const char* name : {"ImageLeft", "ImageRight"}) {
        if (auto* child = UGetChildUtil::getChildSceneNode(&node(), name)) {
            child->setActive(false);
        }
    }
}

// The flags are kept even while the controls are off, so a button still pressed when they come
// back acts at the next update.
void WheelAdapterScript::OnPointerDown_Left(const engine::PointerEventData& /*eventData*/) {
    mIsLeftDown = true;
}

void WheelAdapterScript::OnPointerUp_Left(const engine::PointerEventData& /*eventData*/) {
    mIsLeftDown = false;
}

void WheelAdapterScript::OnPointerDown_Right(const engine::PointerEventData& /*eventData*/) {
    mIsRightDown = true;
}

void WheelAdapterScript::OnPointerUp_Right(const engine::PointerEventData& /*eventData*/) {
    mIsRightDown = false;
}

void WheelAdapterScript::onUpdate() {
    if (!mIsControllable) {
        return;
    }
    auto* wheel = SteeringWheel::instance.get();
    if (wheel == nullptr) {
        return;
    }
    auto hold = [wheel](float pAngle) {
        wheel->wheelAngle = pAngle;
        wheel->wheelBeingHeld = true;
    };
    bool keyHeld = false;
    if (DebugMode::IsKeyArrowControl && engine::Input::getKey(engine::KeyCode::LeftArrow)) {
        hold(-kHeldAngle);
        keyHeld = true;
    } else if (DebugMode::IsKeyArrowControl && engine::Input::getKey(engine::KeyCode::RightArrow)) {
        hold(kHeldAngle);
        keyHeld = true;
    } else if (const float pad = controllerSteering(); pad != 0.0f) {
        // A half push of 0.5 holds the wheel at 99.5 degrees.
        hold(pad * kHeldAngle);
        keyHeld = true;
    }
    // Runs after the keys and controllers and so overrides them: the left button with the right
    // arrow ends at -199.
    if (mIsLeftDown && !mIsRightDown) {
        hold(-kHeldAngle);
        mIsHoldingWheel = true;
    } else if (mIsRightDown && !mIsLeftDown) {
        hold(kHeldAngle);
        mIsHoldingWheel = true;
    } else if (mIsLeftDown && mIsRightDown) {
        // Two pressed buttons cancel out and release the wheel, even if a key took hold of it just
        // above.
        wheel->wheelBeingHeld = false;
        mIsHoldingWheel = false;
    } else if (keyHeld) {
        mIsHoldingWheel = true;
    } else if (mIsHoldingWheel) {
        // Letting go of the buttons or keys releases the wheel; a finger on the wheel keeps it.
        wheel->wheelBeingHeld = false;
        // Cleared so that the release happens once; from the next frame on a finger's hold is left
        // alone.
        mIsHoldingWheel = false;
    }
}
