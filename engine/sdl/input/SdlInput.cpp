/*
 * Translates SDL events into the engine's InputEvent and feeds them to the current InputState.
 * feedSdlEvent fills one event per call; a case that returns early drops the SDL event, and one
 * that breaks reaches the feed at the end. Positions are turned to a y that grows upward from the
 * bottom of the window. Opened game controllers are kept in one process-wide map from the arrival
 * event until removal or closeSdlControllers.
 */
#include "engine/sdl/input/SdlInput.h"

#include <SDL.h>

#include <map>

#include "engine/input/InputState.h"

namespace engine {

namespace {

// Keyed by joystick instance id, the number that removal, button and axis events carry. The map
// owns one open reference per controller.
std::map<SDL_JoystickID, SDL_GameController*>& openControllers() {
    static std::map<SDL_JoystickID, SDL_GameController*> controllers;
    return controllers;
}

// Letters, digits and function keys are mapped by offset, so SDLK_c becomes A + 2; this needs
// KeyCode to list each of these groups without gaps and in the same order. Keypad digits have key
// codes of their own in SDL and end as None.
KeyCode keyOf(SDL_Keycode key) {
    if (key >= SDLK_a && key <= SDLK_z) {
        return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (key - SDLK_a));
    }
    if (key >= SDLK_0 && key <= SDLK_9) {
        return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (key - SDLK_0));
    }
    if (key >= SDLK_F1 && key <= SDLK_F12) {
        return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + (key - SDLK_F1));
    }
    switch (key) {
        case SDLK_UP:
            return KeyCode::UpArrow;
        case SDLK_DOWN:
            return KeyCode::DownArrow;
        case SDLK_LEFT:
            return KeyCode::LeftArrow;
        case SDLK_RIGHT:
            return KeyCode::RightArrow;
        case SDLK_SPACE:
            return KeyCode::Space;
        case SDLK_RETURN:
            return KeyCode::Return;
        case SDLK_KP_ENTER:
            return KeyCode::KeypadEnter;
        case SDLK_ESCAPE:
            return KeyCode::Escape;
        case SDLK_BACKSPACE:
            return KeyCode::Backspace;
        case SDLK_TAB:
            return KeyCode::Tab;
        case SDLK_DELETE:
            return KeyCode::Delete;
        case SDLK_LSHIFT:
            return KeyCode::LeftShift;
        case SDLK_RSHIFT:
            return KeyCode::RightShift;
        case SDLK_LCTRL:
            return KeyCode::LeftControl;
        case SDLK_RCTRL:
            return KeyCode::RightControl;
        case SDLK_LALT:
            return KeyCode::LeftAlt;
        case SDLK_RALT:
            return KeyCode::RightAlt;
        default:
            return KeyCode::None;
    }
}

// SDL numbers the middle button before the right one, while the engine has left 0, right 1, middle
// 2. Further buttons give -1, which the caller drops.
int mouseButtonOf(Uint8 button) {
    switch (button) {
        case SDL_BUTTON_LEFT:
            return 0;
        case SDL_BUTTON_RIGHT:
            return 1;
        case SDL_BUTTON_MIDDLE:
            return 2;
        default:
            return -1;
    }
}

// Window size in pixels of the event's window (or of the first window); 0 when there is none.
void windowSize(Uint32 windowId, int& w, int& h) {
    w = h = 0;
    // Id 0 stands for no particular window, as with touches; the window under the mouse is then
    // used, or else the one with keyboard focus.
    SDL_Window* window = windowId != 0 ? SDL_GetWindowFromID(windowId) : nullptr;
    if (window == nullptr) {
        window = SDL_GetMouseFocus() != nullptr ? SDL_GetMouseFocus() : SDL_GetKeyboardFocus();
    }
    if (window != nullptr) {
        SDL_GetWindowSize(window, &w, &h);
    }
}

// Without a window the height is unknown and y is left as it is.
float flipY(Uint32 windowId, int y) {
    int w = 0;
    int h = 0;
    windowSize(windowId, w, h);
    // SDL counts y from the top: in a window 600 high, 150 becomes 450.
    return static_cast<float>(h > 0 ? h - y : y);
}

ControllerType typeOf(SDL_GameController* controller) {
    switch (SDL_GameControllerGetType(controller)) {
        case SDL_CONTROLLER_TYPE_XBOX360:
        case SDL_CONTROLLER_TYPE_XBOXONE:
            return ControllerType::Xbox;
        case SDL_CONTROLLER_TYPE_PS3:
        case SDL_CONTROLLER_TYPE_PS4:
        case SDL_CONTROLLER_TYPE_PS5:
            return ControllerType::PlayStation;
        case SDL_CONTROLLER_TYPE_NINTENDO_SWITCH_PRO:
        case SDL_CONTROLLER_TYPE_NINTENDO_SWITCH_JOYCON_LEFT:
        case SDL_CONTROLLER_TYPE_NINTENDO_SWITCH_JOYCON_RIGHT:
        case SDL_CONTROLLER_TYPE_NINTENDO_SWITCH_JOYCON_PAIR:
            return ControllerType::Nintendo;
        default:
            return ControllerType::Generic;
    }
}

float axisValue(SDL_GameControllerAxis axis, Sint16 raw) {
    // The negative range is one step longer than the positive one, so each side has its own
    // divisor and both ends reach exactly -1 and 1. A stick pushed fully up reads -32768 and comes
    // out as 1.
    const float v = raw < 0 ? raw / 32768.0f : raw / 32767.0f;
    // SDL's stick y grows downward.
    return (axis == SDL_CONTROLLER_AXIS_LEFTY || axis == SDL_CONTROLLER_AXIS_RIGHTY) ? -v : v;
}

}  // namespace

void feedSdlEvent(const SDL_Event& e) {
    InputState* state = InputState::instance();
    // Without an InputState the event is dropped whole, so an arriving controller is not opened
    // either.
    if (state == nullptr) {
        return;
    }
    using Type = InputEvent::Type;
    InputEvent out;
    switch (e.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            // A held key sends further key-down events marked as repeats; only the first one is a
            // press.
            if (e.key.repeat != 0) {
                return;
            }
            out.type = e.type == SDL_KEYDOWN ? Type::KeyDown : Type::KeyUp;
            out.key = keyOf(e.key.keysym.sym);
            if (out.key == KeyCode::None) {
                return;
            }
            break;
        case SDL_MOUSEMOTION:
            // SDL can also send mouse events made from touches. The finger events below already
            // report these, so they would be counted twice.
            if (e.motion.which == SDL_TOUCH_MOUSEID) {
                return;
            }
            out.type = Type::MouseMove;
            out.x = static_cast<float>(e.motion.x);
            out.y = flipY(e.motion.windowID, e.motion.y);
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (e.button.which == SDL_TOUCH_MOUSEID || mouseButtonOf(e.button.button) < 0) {
                return;
            }
            out.type = e.type == SDL_MOUSEBUTTONDOWN ? Type::MouseDown : Type::MouseUp;
            out.id = mouseButtonOf(e.button.button);
            out.x = static_cast<float>(e.button.x);
            out.y = flipY(e.button.windowID, e.button.y);
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            out.type = e.type == SDL_FINGERDOWN
                           ? Type::FingerDown
                           : (e.type == SDL_FINGERUP ? Type::FingerUp : Type::FingerMove);
            out.id = static_cast<int>(e.tfinger.fingerId);
            int w = 0;
            int h = 0;
            // Finger positions are fractions of the window: in an 800 by 600 window, (0.25, 0.1)
            // becomes (200, 540). Without a window the size is 0 and so are both coordinates.
            windowSize(0, w, h);
            out.x = e.tfinger.x * static_cast<float>(w);
            out.y = (1.0f - e.tfinger.y) * static_cast<float>(h);
            break;
        }
        case SDL_CONTROLLERDEVICEADDED: {
            // On arrival which is a device index, but on removal it is an instance id. The id is
            // therefore read from the opened controller and used as the key from here on.
            SDL_GameController* controller = SDL_GameControllerOpen(e.cdevice.which);
            if (controller == nullptr) {
                return;
            }
            const SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller));
            auto [it, added] = openControllers().emplace(id, controller);
            // Opening a controller that is already open returns the same pointer with one more
            // reference. Closing it gives back that extra reference, and the map's own keeps the
            // pointer valid for typeOf below.
            if (!added) {
                SDL_GameControllerClose(controller);
            }
            out.type = Type::ControllerAdded;
            out.id = static_cast<int>(id);
            out.controllerType = typeOf(controller);
            break;
        }
        case SDL_CONTROLLERDEVICEREMOVED: {
            auto it = openControllers().find(e.cdevice.which);
            if (it != openControllers().end()) {
                SDL_GameControllerClose(it->second);
                openControllers().erase(it);
            }
            // Reported even when the map had no such controller.
            out.type = Type::ControllerRemoved;
            out.id = static_cast<int>(e.cdevice.which);
            break;
        }
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
            // Buttons past the engine's last one are dropped, which keeps the cast below within
            // the enum.
            if (e.cbutton.button >= static_cast<Uint8>(ControllerButton::Count)) {
                return;
            }
            out.type =
                e.type == SDL_CONTROLLERBUTTONDOWN ? Type::ControllerButtonDown : Type::ControllerButtonUp;
            out.id = static_cast<int>(e.cbutton.which);
            // SDL's button order is the order of ControllerButton.
            out.button = static_cast<ControllerButton>(e.cbutton.button);
            break;
        case SDL_CONTROLLERAXISMOTION:
            if (e.caxis.axis >= static_cast<Uint8>(ControllerAxis::Count)) {
                return;
            }
            out.type = Type::ControllerAxisMotion;
            out.id = static_cast<int>(e.caxis.which);
            // Like the buttons, the axes are cast by number, so ControllerAxis must keep SDL's
            // order.
            out.axis = static_cast<ControllerAxis>(e.caxis.axis);
            out.value = axisValue(static_cast<SDL_GameControllerAxis>(e.caxis.axis), e.caxis.value);
            break;
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) {
                out.type = Type::FocusGained;
            } else if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
                out.type = Type::FocusLost;
            } else {
                return;
            }
            break;
        default:
            return;
    }
    state->feed(out);
}

// Must run while SDL's controller support is still up, since it closes the handles through SDL.
// Clearing the map leaves no closed pointers behind, so a second call does nothing and a
// controller that arrives later is opened afresh.
void closeSdlControllers() {
    for (auto& [id, controller] : openControllers()) {
        SDL_GameControllerClose(controller);
    }
    openControllers().clear();
}

}  // namespace engine
