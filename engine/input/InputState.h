#pragma once

#include <array>
#include <bitset>
#include <functional>
#include <map>
#include <string_view>
#include <utility>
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

public:
    // What the devices report, as a whole: kept and put back by a replay of recorded input.
    struct Devices {
        KeyBits keys;
        KeyBits keysDown;
        KeyBits keysUp;
        std::array<bool, kMouseButtons> mouse{};
        std::array<bool, kMouseButtons> mouseDown{};
        std::array<bool, kMouseButtons> mouseUp{};
        Vector2 mousePosition;
        std::vector<Finger> fingers;
        std::vector<Touch> touches;
        bool multiTouch = true;
        std::map<int, Controller> controllers;
        int nextControllerOrder = 0;
        float deadZone = kDefaultDeadZone;
        bool focus = true;
        bool keyNavigation = false;
        InputDevice lastDevice = InputDevice::Pointer;
        int lastController = -1;
        // The controller in use was unplugged this frame.
        bool controllerLost = false;
        Vector2 navigation;
    };
    // Sees the events of each input frame before they are applied, and may change them (a recorder
    // keeps them, a replay puts recorded ones in their place).
    using EventFilter = std::function<void(std::vector<InputEvent>&)>;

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
    void setEventFilter(EventFilter filter) { mFilter = std::move(filter); }
    const Devices& devices() const { return mDevices; }
    // Puts the devices' state back; events waiting in the queue stay.
    void restoreDevices(const Devices& devices) { mDevices = devices; }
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
    Vector2 mousePosition() const { return mDevices.mousePosition; }

    int touchCount() const { return static_cast<int>(mDevices.touches.size()); }
    // The touch at index (0 ≤ index < touchCount); a default touch with an error line otherwise.
    Touch getTouch(int index) const;
    // Off: only the first finger is tracked.
    bool multiTouchEnabled() const { return mDevices.multiTouch; }
    void setMultiTouchEnabled(bool enabled) { mDevices.multiTouch = enabled; }

    // Connected controllers by id, in the order they were connected.
    std::vector<int> controllers() const;
    bool isControllerConnected(int id) const { return mDevices.controllers.count(id) != 0; }
    // The axis after the dead zone (sticks radially, so small drift reads 0).
    float controllerAxis(int id, ControllerAxis axis) const;
    bool controllerButton(int id, ControllerButton button) const;
    bool controllerButtonDown(int id, ControllerButton button) const;
    float deadZone() const { return mDevices.deadZone; }
    void setDeadZone(float zone);

    // The family of a connected controller; Generic for an unknown id.
    ControllerType controllerType(int id) const;

    // The device a player pressed, touched or moved last (a controller also when it is plugged in);
    // Pointer before anything. lastController() is the controller's id while that is a controller.
    InputDevice lastDevice() const { return mDevices.lastDevice; }
    int lastController() const { return mDevices.lastController; }
    // The controller the player used last was unplugged this frame (a game pauses).
    bool controllerLost() const { return mDevices.controllerLost; }

    // A move through a menu this frame, one of the four unit directions or zero: an arrow key, a
    // controller's d-pad, or its left stick pushed past kStickNavigationThreshold (once per push).
    Vector2 navigationDown() const { return mDevices.navigation; }

    bool hasFocus() const { return mDevices.focus; }
    // The player moves through the interface by keys: true from the first arrow key or d-pad press,
    // false again from the first press of the mouse or a finger.
    bool isKeyNavigation() const { return mDevices.keyNavigation; }

    // "Horizontal" (arrows, A/D, the first controller's left stick x) or "Vertical" (arrows, W/S,
    // left stick y), -1..1; another name gives 0 and an error line.
    float getAxis(std::string_view name) const;
    // "Submit" (Return, keypad Enter, a controller's A), "Cancel" (Escape, a controller's B) or "Menu"
    // (Escape, a controller's Start) went down this frame; another name gives false and an error line.
    bool getButtonDown(std::string_view name) const;
    // The button went down this frame on any connected controller.
    bool anyControllerButtonDown(ControllerButton button) const;

private:
    void apply(const InputEvent& event);
    void noteDevice(const InputEvent& event);
    Vector2 findNavigation();
    void rebuildTouches();
    Finger* finger(int id);
    float keyAxis(KeyCode negative, KeyCode positive, KeyCode negative2, KeyCode positive2) const;

    std::vector<InputEvent> mQueue;
    // Scripted events with the number of input points still to wait.
    std::vector<std::pair<int, InputEvent>> mScript;
    EventFilter mFilter;
    Devices mDevices;
};

}  // namespace engine
