#pragma once

#include <array>
#include <bitset>
#include <map>
#include <string_view>
#include <vector>

#include "engine/input/ControllerButton.h"
#include "engine/input/InputDevice.h"
#include "engine/input/InputEvent.h"
#include "engine/input/KeyCode.h"
#include "engine/input/Touch.h"
#include "engine/math/Vector2.h"

namespace engine {

class Runtime;

// The devices' state for one frame. Events fed between frames (by the backend while it polls, or by a
// test) wait in a queue; at FramePoint::Input the queue is applied, so "went down" and "went up" are
// true for exactly the frame after the event was fed. Made on first use as a service of the current
// runtime, which runs it at its input point.
class InputState {
public:
    static constexpr int kMouseButtons = 3;
    static constexpr float kDefaultDeadZone = 0.2f;
    // How far a stick is pushed before it moves through a menu, once per push.
    static constexpr float kStickNavigationThreshold = 0.5f;

    InputState() = default;
    InputState(const InputState&) = delete;
    InputState& operator=(const InputState&) = delete;

    // The current runtime's state, made (and hooked at its input point) when missing; null without a
    // runtime.
    static InputState* instance();
    static InputState* find();
    // Makes the state a service of the runtime and hooks it at the input point.
    static InputState& install(Runtime& runtime);

    void feed(const InputEvent& event);
    // A script step: the event is applied at the input point `frames` frames after the next one
    // (0: the next one, as feed).
    void feedAfter(int frames, const InputEvent& event);
    // Applies the queued events: the start of a new input frame.
    void update();

    // Test helpers: each feeds one event.
    void pressKey(KeyCode key);
    void releaseKey(KeyCode key);
    void moveMouse(float x, float y);
    void mouseDown(int button, float x, float y);
    void mouseUp(int button, float x, float y);
    // Finger 0 (or the given one): down, move, up.
    void pointerDown(float x, float y, int fingerId = 0);
    void pointerMove(float x, float y, int fingerId = 0);
    void pointerUp(float x, float y, int fingerId = 0);

    bool getKey(KeyCode key) const;
    bool getKeyDown(KeyCode key) const;
    bool getKeyUp(KeyCode key) const;
    bool anyKey() const;
    bool anyKeyDown() const;

    // Mouse buttons 0..2; the first finger acts as button 0 too.
    bool getMouseButton(int button) const;
    bool getMouseButtonDown(int button) const;
    bool getMouseButtonUp(int button) const;
    Vector2 mousePosition() const { return mMousePosition; }

    int touchCount() const { return static_cast<int>(mTouches.size()); }
    // The touch at index (0 ≤ index < touchCount); a default touch with an error line otherwise.
    Touch getTouch(int index) const;
    // Off: only the first finger is tracked.
    bool multiTouchEnabled() const { return mMultiTouch; }
    void setMultiTouchEnabled(bool enabled) { mMultiTouch = enabled; }

    // Connected controllers by id, in the order they were connected.
    std::vector<int> controllers() const;
    bool isControllerConnected(int id) const { return mControllers.count(id) != 0; }
    // The axis after the dead zone (sticks radially, so small drift reads 0).
    float controllerAxis(int id, ControllerAxis axis) const;
    bool controllerButton(int id, ControllerButton button) const;
    bool controllerButtonDown(int id, ControllerButton button) const;
    float deadZone() const { return mDeadZone; }
    void setDeadZone(float zone);

    // The family of a connected controller; Generic for an unknown id.
    ControllerType controllerType(int id) const;

    // The device a player pressed, touched or moved last (a controller also when it is plugged in);
    // Pointer before anything. lastController() is the controller's id while that is a controller.
    InputDevice lastDevice() const { return mLastDevice; }
    int lastController() const { return mLastController; }

    // A move through a menu this frame, one of the four unit directions or zero: an arrow key, a
    // controller's d-pad, or its left stick pushed past kStickNavigationThreshold (once per push).
    Vector2 navigationDown() const { return mNavigation; }

    bool hasFocus() const { return mFocus; }

    // "Horizontal" (arrows, A/D, the first controller's left stick x) or "Vertical" (arrows, W/S,
    // left stick y), -1..1; another name gives 0 and an error line.
    float getAxis(std::string_view name) const;
    // "Submit" (Return, keypad Enter, a controller's A), "Cancel" (Escape, a controller's B) or "Menu"
    // (Escape, a controller's Start) went down this frame; another name gives false and an error line.
    bool getButtonDown(std::string_view name) const;
    // The button went down this frame on any connected controller.
    bool anyControllerButtonDown(ControllerButton button) const;

private:
    struct Controller {
        int order = 0;
        std::array<float, static_cast<std::size_t>(ControllerAxis::Count)> axes{};
        std::bitset<static_cast<std::size_t>(ControllerButton::Count)> held;
        std::bitset<static_cast<std::size_t>(ControllerButton::Count)> down;
        ControllerType type = ControllerType::Generic;
        // The left stick at the last navigation check.
        Vector2 previousStick;
    };
    struct Finger {
        int id = 0;
        Vector2 position;
        Vector2 previous;
        bool began = false;
        bool moved = false;
        bool ended = false;
    };
    using KeyBits = std::bitset<static_cast<std::size_t>(KeyCode::Count)>;

    void apply(const InputEvent& event);
    void noteDevice(const InputEvent& event);
    Vector2 findNavigation();
    void rebuildTouches();
    Finger* finger(int id);
    float keyAxis(KeyCode negative, KeyCode positive, KeyCode negative2, KeyCode positive2) const;

    std::vector<InputEvent> mQueue;
    // Scripted events with the number of input points still to wait.
    std::vector<std::pair<int, InputEvent>> mScript;
    KeyBits mKeys;
    KeyBits mKeysDown;
    KeyBits mKeysUp;
    std::array<bool, kMouseButtons> mMouse{};
    std::array<bool, kMouseButtons> mMouseDown{};
    std::array<bool, kMouseButtons> mMouseUp{};
    Vector2 mMousePosition;
    std::vector<Finger> mFingers;
    std::vector<Touch> mTouches;
    bool mMultiTouch = true;
    std::map<int, Controller> mControllers;
    int mNextControllerOrder = 0;
    float mDeadZone = kDefaultDeadZone;
    bool mFocus = true;
    InputDevice mLastDevice = InputDevice::Pointer;
    int mLastController = -1;
    Vector2 mNavigation;
};

}  // namespace engine
