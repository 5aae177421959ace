#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Cloneable.h"
#include "engine/core/Ref.h"

namespace Assets::Scripts::UUtility::UI {
class UIJoystickScript;
}

// Drives its node over the demo's road by the on-screen joystick: speed up to 3 units a second,
// nose turned the way the stick points, kept on the visible road.
class DemoDriver final : public engine::Behaviour {
    ENGINE_CLONEABLE(DemoDriver)
public:
    engine::Ref<Assets::Scripts::UUtility::UI::UIJoystickScript> joystick;

protected:
    void onUpdate() override;
};
