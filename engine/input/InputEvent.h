#pragma once

#include "engine/input/ControllerButton.h"
#include "engine/input/InputDevice.h"
#include "engine/input/KeyCode.h"

namespace engine {

// One thing a device reported, as the backend (or a test) feeds it to InputState. Positions are
// screen pixels with the origin at the lower left (y up).
struct InputEvent {
    enum class Type {
        KeyDown,
        KeyUp,
        MouseMove,
        MouseDown,
        MouseUp,
        FingerDown,
        FingerMove,
        FingerUp,
        ControllerAdded,
        ControllerRemoved,
        ControllerButtonDown,
        ControllerButtonUp,
        ControllerAxisMotion,
        FocusGained,
        FocusLost,
    };

    Type type = Type::KeyDown;
    KeyCode key = KeyCode::None;
    // Mouse button (0 left, 1 right, 2 middle), finger id or controller id.
    int id = 0;
    float x = 0.0f;
    float y = 0.0f;
    ControllerButton button = ControllerButton::A;
    ControllerAxis axis = ControllerAxis::LeftX;
    // Axis value: sticks -1..1 (y up), triggers 0..1.
    float value = 0.0f;
    // ControllerAdded: the controller's family.
    ControllerType controllerType = ControllerType::Generic;
};

}  // namespace engine
