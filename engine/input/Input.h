#pragma once

#include <string_view>
#include <vector>

#include "engine/input/ControllerButton.h"
#include "engine/input/InputDevice.h"
#include "engine/input/KeyCode.h"
#include "engine/input/Touch.h"
#include "engine/math/Vector2.h"

namespace engine {

class InputState;

// Keys, mouse, touches and controllers of the current runtime (its InputState, made on first use).
// Without a runtime everything reads as released and empty. Positions are screen pixels with the
// origin at the lower left.
class Input {
public:
    Input() = delete;

    static bool getKey(KeyCode key);
    static bool getKeyDown(KeyCode key);
    static bool getKeyUp(KeyCode key);
    static bool anyKey();
    static bool anyKeyDown();
    static bool getMouseButton(int button);
    static bool getMouseButtonDown(int button);
    static bool getMouseButtonUp(int button);
    static Vector2 mousePosition();
    static int touchCount();
    static Touch getTouch(int index);
    static bool multiTouchEnabled();
    static void setMultiTouchEnabled(bool enabled);
    static float getAxis(std::string_view name);
    static std::vector<int> controllers();
    static float controllerAxis(int id, ControllerAxis axis);
    static bool controllerButton(int id, ControllerButton button);
    static bool controllerButtonDown(int id, ControllerButton button);
    static bool anyControllerButtonDown(ControllerButton button);
    static ControllerType controllerType(int id);
    // "Submit", "Cancel" or "Menu" (see InputState::getButtonDown).
    static bool getButtonDown(std::string_view name);
    static Vector2 navigationDown();
    static InputDevice lastDevice();
    static int lastController();
    static bool controllerLost();
    static bool hasFocus();
    // The player moves through the interface by keys (InputState::isKeyNavigation).
    static bool isKeyNavigation();
    // The state itself, to feed events (tests script input through it); null without a runtime.
    static InputState* script();
};

}  // namespace engine
