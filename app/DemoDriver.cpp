/*
 * Moves and turns its node by the joystick's push, frame by frame.
 */
#include "app/DemoDriver.h"

#include "Assets/Scripts/UUtility/UI/UIJoystickScript.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"

using namespace engine;

void DemoDriver::onUpdate() {
    const auto* stick = joystick.get();
    if (stick == nullptr) {
        return;
    }
    const Vector3 push = stick->InputVector();
    // A push shorter than 0.01 (squared, 0.0001) counts as none: the car stays put and keeps its
    // last heading instead of snapping to another angle.
    if (push.sqrMagnitude() < 0.0001f) {
        return;
    }
    Vector3 at = transform().position() + push * (3.0f * Time::deltaTime());
    at.x = Mathf::clamp(at.x, -1.6f, 1.6f);
    at.y = Mathf::clamp(at.y, -4.4f, 4.4f);
    transform().setPosition(at);
    transform().setRotation(Quaternion::euler(0.0f, 0.0f, stick->getAngleDegree()));
}
