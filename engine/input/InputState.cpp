/*
 * Collects input events in a queue and turns them, once per frame, into the state that the queries
 * read. update() clears what lasts one frame, joins the queue with the scripted events that are
 * due, passes the list through the filter, applies it event by event and then derives touches and
 * navigation. Fed events therefore show in the queries only after the next update(). Device state
 * is kept together in mDevices, while the queue, the script and the filter stand beside it.
 */
#include "engine/input/InputState.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Debug.h"
#include "engine/core/FramePoint.h"
#include "engine/core/Runtime.h"

namespace engine {

namespace {

// The enum's value serves as the index into the key sets. Nothing is checked here, so a key from
// outside has to pass validKey() first.
std::size_t bit(KeyCode key) {
    return static_cast<std::size_t>(key);
}
std::size_t bit(ControllerButton button) {
    return static_cast<std::size_t>(button);
}
// None and Count are both excluded, so an event left at its default key changes nothing.
bool validKey(KeyCode key) {
    return key > KeyCode::None && key < KeyCode::Count;
}
bool validButton(ControllerButton button) {
    return button >= ControllerButton::A && button < ControllerButton::Count;
}
bool isArrow(KeyCode key) {
    return key == KeyCode::UpArrow || key == KeyCode::DownArrow || key == KeyCode::LeftArrow ||
           key == KeyCode::RightArrow;
}
// Guards the indexing of the mouse arrays, since button numbers arrive as plain ints.
bool validMouse(int button) {
    return button >= 0 && button < InputState::kMouseButtons;
}

}  // namespace

InputState* InputState::instance() {
    Runtime* runtime = Runtime::current();
    if (runtime == nullptr) {
        return nullptr;
    }
    if (auto* state = runtime->service<InputState>()) {
        return state;
    }
    return &install(*runtime);
}

// Unlike instance(), this never installs a state, so it suits callers that only want to look.
InputState* InputState::find() {
    Runtime* runtime = Runtime::current();
    return runtime != nullptr ? runtime->service<InputState>() : nullptr;
}

// Each call adds another frame hook, and a second update() in a frame would wipe the presses of
// the first, so callers look for an existing state before they install one. The hook refers to the
// state directly, which must therefore live as long as the hook can run.
InputState& InputState::install(Runtime& runtime) {
    auto& state = runtime.emplaceService<InputState>();
    runtime.addFrameHook(FramePoint::Input, [&state](float) { state.update(); });
    return state;
}

void InputState::feed(const InputEvent& event) {
    mQueue.push_back(event);
}

// The count is the number of updates to let pass: with 0 the event is applied in the next update,
// with 2 in the third from now.
void InputState::feedAfter(int frames, const InputEvent& event) {
    if (frames <= 0) {
        feed(event);
    } else {
        mScript.emplace_back(frames, event);
    }
}

void InputState::update() {
    // Down and up flags last one frame, so they are cleared before this frame's events can set
    // them again.
    mDevices.controllerLost = false;
    mDevices.keysDown.reset();
    mDevices.keysUp.reset();
    mDevices.mouseDown.fill(false);
    mDevices.mouseUp.fill(false);
    for (auto& [id, controller] : mDevices.controllers) {
        controller.down.reset();
    }
    // An ended finger was reported as Ended in the last frame and can go. One that began and ended
    // within a single frame was reported as Began, so it stays one frame more to be reported as
    // Ended. This must run before began is cleared below.
    std::erase_if(mDevices.fingers, [](const Finger& f) { return f.ended && !f.began; });
    for (Finger& f : mDevices.fingers) {
        f.began = false;
        f.moved = false;
        // Moves applied further down are measured from here, which makes a touch's delta the
        // movement of this frame alone.
        f.previous = f.position;
    }
    std::vector<InputEvent> events;
    // Swapping empties the queue first, so an event fed while this update runs waits for the next
    // one.
    events.swap(mQueue);
    for (auto& [wait, event] : mScript) {
        // The test reads the count before lowering it. A step with count 1 drops to 0 in this
        // update, fires in the next one and is left at -1, which marks it for removal below.
        if (wait-- == 0) {
            events.push_back(event);
        }
    }
    std::erase_if(mScript, [](const std::pair<int, InputEvent>& step) { return step.first < 0; });
    // The filter gets device and scripted events in one list and may replace it entirely; only
    // what it leaves is applied.
    if (mFilter) {
        mFilter(events);
    }
    for (const InputEvent& event : events) {
        apply(event);
        // Comes after apply() because it relies on the updated controller list: an added
        // controller must already count as connected and a removed one must be gone.
        noteDevice(event);
    }
    rebuildTouches();
    // Must run once per update, as it overwrites each stick's previous position; a second call
    // would find no new pushes.
    mDevices.navigation = findNavigation();
    // Stick pushes are recognised only in findNavigation(), so they switch key navigation on here.
    // A mouse or finger press switches it off in apply().
    mDevices.keyNavigation = mDevices.keyNavigation || mDevices.navigation != Vector2::zero();
}

// Tracks which device the player used last. Mouse moves and releases fall to the default case and
// change nothing.
void InputState::noteDevice(const InputEvent& event) {
    using Type = InputEvent::Type;
    switch (event.type) {
        case Type::KeyDown:
            mDevices.lastDevice = InputDevice::Keyboard;
            break;
        case Type::MouseDown:
        case Type::FingerDown:
            mDevices.lastDevice = InputDevice::Pointer;
            break;
        case Type::ControllerAdded:
        case Type::ControllerButtonDown:
            if (isControllerConnected(event.id)) {
                mDevices.lastDevice = InputDevice::Controller;
                mDevices.lastController = event.id;
            }
            break;
        case Type::ControllerAxisMotion:
            // A stick at rest drifts: only a real push counts.
            if (isControllerConnected(event.id) && std::fabs(event.value) >= kStickNavigationThreshold) {
                mDevices.lastDevice = InputDevice::Controller;
                mDevices.lastController = event.id;
            }
            break;
        case Type::ControllerRemoved:
            // Losing a controller matters only if it was the one in use. The most recently
            // connected of the others takes over; with none left the keyboard does, and the last
            // controller becomes -1.
            if (mDevices.lastDevice == InputDevice::Controller && mDevices.lastController == event.id) {
                mDevices.controllerLost = true;
                const std::vector<int> left = controllers();
                mDevices.lastController = left.empty() ? -1 : left.back();
                mDevices.lastDevice = left.empty() ? InputDevice::Keyboard : InputDevice::Controller;
            }
            break;
        default:
            break;
    }
}

// Gives at most one direction per frame. Arrow keys come before controllers, controllers go in the
// order they connected, and on each one the stick comes before the D-pad.
Vector2 InputState::findNavigation() {
    Vector2 direction;
    if (getKeyDown(KeyCode::UpArrow)) {
        direction = Vector2::up();
    } else if (getKeyDown(KeyCode::DownArrow)) {
        direction = Vector2::down();
    } else if (getKeyDown(KeyCode::LeftArrow)) {
        direction = Vector2::left();
    } else if (getKeyDown(KeyCode::RightArrow)) {
        direction = Vector2::right();
    }
    constexpr float t = kStickNavigationThreshold;
    for (const int id : controllers()) {
        Controller& pad = mDevices.controllers[id];
        const Vector2 stick(controllerAxis(id, ControllerAxis::LeftX),
                            controllerAxis(id, ControllerAxis::LeftY));
        const Vector2 before = pad.previousStick;
        // Stored even when a direction is already found. Otherwise a stick pushed in the same
        // frame as an arrow key would count as a new push one frame later.
        pad.previousStick = stick;
        if (direction != Vector2::zero()) {
            continue;
        }
        // Only crossing the threshold counts, so a stick held over gives one step and must come
        // back below it before it gives another. Vertical is tested first, so a diagonal push that
        // crosses both at once moves up or down.
        if (stick.y >= t && before.y < t) {
            direction = Vector2::up();
        } else if (stick.y <= -t && before.y > -t) {
            direction = Vector2::down();
        } else if (stick.x <= -t && before.x > -t) {
            direction = Vector2::left();
        } else if (stick.x >= t && before.x < t) {
            direction = Vector2::right();
        } else if (pad.down.test(bit(ControllerButton::DpadUp))) {
            direction = Vector2::up();
        } else if (pad.down.test(bit(ControllerButton::DpadDown))) {
            direction = Vector2::down();
        } else if (pad.down.test(bit(ControllerButton::DpadLeft))) {
            direction = Vector2::left();
        } else if (pad.down.test(bit(ControllerButton::DpadRight))) {
            direction = Vector2::right();
        }
    }
    return direction;
}

// Skips ended fingers, whose entries stay in the list for a while, so a new touch may reuse the
// id. The pointer goes into a vector and is good only until fingers are added or erased.
InputState::Finger* InputState::finger(int id) {
    for (Finger& f : mDevices.fingers) {
        if (f.id == id && !f.ended) {
            return &f;
        }
    }
    return nullptr;
}

void InputState::apply(const InputEvent& event) {
    using Type = InputEvent::Type;
    switch (event.type) {
        case Type::KeyDown:
            // Only a change from released to held counts, so repeated KeyDown events for a held
            // key give no second press. A key pressed and released within one frame has both its
            // down and up flags set while it reads as not held.
            if (validKey(event.key) && !mDevices.keys.test(bit(event.key))) {
                mDevices.keys.set(bit(event.key));
                mDevices.keysDown.set(bit(event.key));
                mDevices.keyNavigation = mDevices.keyNavigation || isArrow(event.key);
            }
            break;
        case Type::KeyUp:
            if (validKey(event.key) && mDevices.keys.test(bit(event.key))) {
                mDevices.keys.reset(bit(event.key));
                mDevices.keysUp.set(bit(event.key));
            }
            break;
        case Type::MouseMove:
            mDevices.mousePosition = {event.x, event.y};
            break;
        case Type::MouseDown:
            // The event's position is taken over along with the button, so code that sees the
            // press also reads where it happened.
            mDevices.mousePosition = {event.x, event.y};
            if (validMouse(event.id) && !mDevices.mouse[event.id]) {
                mDevices.mouse[event.id] = true;
                mDevices.mouseDown[event.id] = true;
            }
            mDevices.keyNavigation = false;
            break;
        case Type::MouseUp:
            mDevices.mousePosition = {event.x, event.y};
            if (validMouse(event.id) && mDevices.mouse[event.id]) {
                mDevices.mouse[event.id] = false;
                mDevices.mouseUp[event.id] = true;
            }
            break;
        case Type::FingerDown: {
            // A second FingerDown for a finger that is still down is ignored.
            if (finger(event.id) != nullptr) {
                break;
            }
            // A finger is primary when no other is down; ended ones still in the list do not
            // count.
            const bool primary = std::none_of(mDevices.fingers.begin(), mDevices.fingers.end(),
                                              [](const Finger& f) { return !f.ended; });
            // With multi-touch off, further fingers never enter the list, so their later moves and
            // releases find no finger and are ignored.
            if (!primary && !mDevices.multiTouch) {
                break;
            }
            Finger f;
            f.id = event.id;
            // With previous equal to position a new touch starts at a delta of zero.
            f.position = f.previous = {event.x, event.y};
            f.began = true;
            mDevices.fingers.push_back(f);
            mDevices.keyNavigation = false;
            if (primary) {
                // The primary finger also acts as the left mouse button, so code that reads only
                // the mouse works with touch.
                apply({Type::MouseDown, KeyCode::None, 0, event.x, event.y});
            }
            break;
        }
        case Type::FingerMove:
            if (Finger* f = finger(event.id)) {
                f->position = {event.x, event.y};
                f->moved = true;
                // Only the finger at the front of the list moves the mouse position; others change
                // just their own touch.
                if (f == &mDevices.fingers.front()) {
                    mDevices.mousePosition = f->position;
                }
            }
            break;
        case Type::FingerUp:
            if (Finger* f = finger(event.id)) {
                f->position = {event.x, event.y};
                // Marked rather than erased, so that rebuildTouches() can still report its end.
                f->ended = true;
                if (f == &mDevices.fingers.front()) {
                    apply({Type::MouseUp, KeyCode::None, 0, event.x, event.y});
                }
            }
            break;
        case Type::ControllerAdded:
            // A controller reported again keeps its place in the order and its held buttons; only
            // its type is updated.
            if (mDevices.controllers.count(event.id) == 0) {
                mDevices.controllers[event.id].order = mDevices.nextControllerOrder++;
            }
            mDevices.controllers[event.id].type = event.controllerType;
            break;
        case Type::ControllerRemoved:
            // Buttons and axes go with the entry, so queries for this id read released and 0 from
            // now on.
            mDevices.controllers.erase(event.id);
            break;
        case Type::ControllerButtonDown: {
            // Looked up with find(), because operator[] would create a controller for an unknown
            // id.
            auto it = mDevices.controllers.find(event.id);
            if (it != mDevices.controllers.end() && validButton(event.button) &&
                !it->second.held.test(bit(event.button))) {
                it->second.held.set(bit(event.button));
                it->second.down.set(bit(event.button));
                // The range test relies on the four D-pad values standing together in the enum,
                // DpadUp first and DpadRight last.
                mDevices.keyNavigation =
                    mDevices.keyNavigation ||
                    (event.button >= ControllerButton::DpadUp && event.button <= ControllerButton::DpadRight);
            }
            break;
        }
        case Type::ControllerButtonUp: {
            auto it = mDevices.controllers.find(event.id);
            if (it != mDevices.controllers.end() && validButton(event.button)) {
                it->second.held.reset(bit(event.button));
            }
            break;
        }
        case Type::ControllerAxisMotion: {
            auto it = mDevices.controllers.find(event.id);
            const auto index = static_cast<std::size_t>(event.axis);
            // Values that are not finite are dropped, since clamp would let a NaN through into the
            // stick's length. The raw value is stored and the dead zone applied on reading, so a
            // changed dead zone also affects a stick already held.
            if (it != mDevices.controllers.end() && index < it->second.axes.size() &&
                std::isfinite(event.value)) {
                it->second.axes[index] = std::clamp(event.value, -1.0f, 1.0f);
            }
            break;
        }
        case Type::FocusGained:
            mDevices.focus = true;
            break;
        case Type::FocusLost:
            mDevices.focus = false;
            // Keys and buttons held when the window loses focus never report their release.
            for (std::size_t k = 0; k < mDevices.keys.size(); ++k) {
                if (mDevices.keys.test(k)) {
                    mDevices.keysUp.set(k);
                }
            }
            mDevices.keys.reset();
            for (int b = 0; b < kMouseButtons; ++b) {
                // Joined with the flag already there, so a release seen earlier in this frame is
                // not lost.
                mDevices.mouseUp[b] = mDevices.mouseUp[b] || mDevices.mouse[b];
                mDevices.mouse[b] = false;
            }
            break;
    }
}

// Builds the list anew from the fingers in the same order, so a touch's index can change between
// frames while its finger id stays.
void InputState::rebuildTouches() {
    mDevices.touches.clear();
    for (const Finger& f : mDevices.fingers) {
        Touch t;
        t.fingerId = f.id;
        t.position = f.position;
        t.deltaPosition = f.position - f.previous;
        // Began wins over Ended: a tap that starts and ends between two frames shows as Began now
        // and as Ended in the next frame, for which update() keeps the finger.
        t.phase =
            f.began ? TouchPhase::Began
                    : (f.ended ? TouchPhase::Ended : (f.moved ? TouchPhase::Moved : TouchPhase::Stationary));
        mDevices.touches.push_back(t);
    }
}

// This and the helpers below only queue an event, so a query right after the call still gives the
// old state.
void InputState::pressKey(KeyCode key) {
    feed({InputEvent::Type::KeyDown, key});
}
void InputState::releaseKey(KeyCode key) {
    feed({InputEvent::Type::KeyUp, key});
}
void InputState::moveMouse(float x, float y) {
    feed({InputEvent::Type::MouseMove, KeyCode::None, 0, x, y});
}
void InputState::mouseDown(int button, float x, float y) {
    feed({InputEvent::Type::MouseDown, KeyCode::None, button, x, y});
}
void InputState::mouseUp(int button, float x, float y) {
    feed({InputEvent::Type::MouseUp, KeyCode::None, button, x, y});
}
void InputState::pointerDown(float x, float y, int fingerId) {
    feed({InputEvent::Type::FingerDown, KeyCode::None, fingerId, x, y});
}
void InputState::pointerMove(float x, float y, int fingerId) {
    feed({InputEvent::Type::FingerMove, KeyCode::None, fingerId, x, y});
}
void InputState::pointerUp(float x, float y, int fingerId) {
    feed({InputEvent::Type::FingerUp, KeyCode::None, fingerId, x, y});
}

bool InputState::getKey(KeyCode key) const {
    return validKey(key) && mDevices.keys.test(bit(key));
}
bool InputState::getKeyDown(KeyCode key) const {
    return validKey(key) && mDevices.keysDown.test(bit(key));
}
bool InputState::getKeyUp(KeyCode key) const {
    return validKey(key) && mDevices.keysUp.test(bit(key));
}
// Reads mouse buttons 0 to 2 by fixed index, so kMouseButtons must not drop below 3.
bool InputState::anyKey() const {
    return mDevices.keys.any() || mDevices.mouse[0] || mDevices.mouse[1] || mDevices.mouse[2];
}
bool InputState::anyKeyDown() const {
    return mDevices.keysDown.any() || mDevices.mouseDown[0] || mDevices.mouseDown[1] || mDevices.mouseDown[2];
}

bool InputState::getMouseButton(int button) const {
    return validMouse(button) && mDevices.mouse[button];
}
bool InputState::getMouseButtonDown(int button) const {
    return validMouse(button) && mDevices.mouseDown[button];
}
bool InputState::getMouseButtonUp(int button) const {
    return validMouse(button) && mDevices.mouseUp[button];
}

// An index out of range logs an error and returns a default Touch. Indices should be taken from
// touchCount() in the same frame, as the next update rebuilds the list.
Touch InputState::getTouch(int index) const {
    if (index < 0 || index >= touchCount()) {
        Debug::logError("Index out of bounds: no touch " + std::to_string(index));
        return {};
    }
    return mDevices.touches[static_cast<std::size_t>(index)];
}

// Sorts by connection order instead of id, so the front is the controller connected longest and
// the back the newest. If id 7 connected before id 3, the result is 7, 3.
std::vector<int> InputState::controllers() const {
    std::vector<std::pair<int, int>> ordered;
    for (const auto& [id, controller] : mDevices.controllers) {
        ordered.emplace_back(controller.order, id);
    }
    std::sort(ordered.begin(), ordered.end());
    std::vector<int> ids;
    for (const auto& entry : ordered) {
        ids.push_back(entry.second);
    }
    return ids;
}

float InputState::controllerAxis(int id, ControllerAxis axis) const {
    auto it = mDevices.controllers.find(id);
    const auto index = static_cast<std::size_t>(axis);
    if (it == mDevices.controllers.end() || index >= it->second.axes.size()) {
        return 0.0f;
    }
    const auto& axes = it->second.axes;
    // The dead zone is applied to the stick's length, not to each axis, which keeps the direction
    // of a push. With a dead zone of 0.2, a stick at x 0.6, y 0 has length 0.6, scaled to 0.4 /
    // 0.8 = 0.5, so x reads 0.5.
    auto stick = [&](ControllerAxis ax, ControllerAxis ay) {
        const float x = axes[static_cast<std::size_t>(ax)];
        const float y = axes[static_cast<std::size_t>(ay)];
        const float length = std::sqrt(x * x + y * y);
        // Also catches a stick at exact rest when the dead zone is 0, which would otherwise divide
        // by a zero length below.
        if (length <= mDevices.deadZone) {
            return 0.0f;
        }
        // Rescaled so the reading starts at 0 at the dead zone's edge and reaches 1 at the rim.
        const float scaled = std::min(1.0f, (length - mDevices.deadZone) / (1.0f - mDevices.deadZone));
        return axes[index] / length * scaled;
    };
    switch (axis) {
        case ControllerAxis::LeftX:
        case ControllerAxis::LeftY:
            return stick(ControllerAxis::LeftX, ControllerAxis::LeftY);
        case ControllerAxis::RightX:
        case ControllerAxis::RightY:
            return stick(ControllerAxis::RightX, ControllerAxis::RightY);
        default:
            // Triggers are cut off but not rescaled: with a dead zone of 0.2, a value of 0.2 reads
            // 0 and 0.25 reads 0.25.
            return axes[index] <= mDevices.deadZone ? 0.0f : axes[index];
    }
}

bool InputState::controllerButton(int id, ControllerButton button) const {
    auto it = mDevices.controllers.find(id);
    return it != mDevices.controllers.end() && validButton(button) && it->second.held.test(bit(button));
}

bool InputState::controllerButtonDown(int id, ControllerButton button) const {
    auto it = mDevices.controllers.find(id);
    return it != mDevices.controllers.end() && validButton(button) && it->second.down.test(bit(button));
}

bool InputState::anyControllerButtonDown(ControllerButton button) const {
    return validButton(button) &&
           std::any_of(mDevices.controllers.begin(), mDevices.controllers.end(),
                       [button](const auto& pad) { return pad.second.down.test(bit(button)); });
}

// An unknown id reads as Generic, the same as a connected pad of no known family.
ControllerType InputState::controllerType(int id) const {
    auto it = mDevices.controllers.find(id);
    return it != mDevices.controllers.end() ? it->second.type : ControllerType::Generic;
}

void InputState::setDeadZone(float zone) {
    if (std::isfinite(zone)) {
        // The upper limit keeps 1 - deadZone, the divisor in controllerAxis(), above zero.
        mDevices.deadZone = std::clamp(zone, 0.0f, 0.95f);
    }
}

// Opposite keys held together cancel to 0, and two keys of the same side count once, so the result
// is -1, 0 or 1.
float InputState::keyAxis(KeyCode negative, KeyCode positive, KeyCode negative2, KeyCode positive2) const {
    float value = 0.0f;
    if (getKey(negative) || getKey(negative2)) {
        value -= 1.0f;
    }
    if (getKey(positive) || getKey(positive2)) {
        value += 1.0f;
    }
    return value;
}

float InputState::getAxis(std::string_view name) const {
    float keys = 0.0f;
    ControllerAxis stick = ControllerAxis::LeftX;
    if (name == "Horizontal") {
        keys = keyAxis(KeyCode::LeftArrow, KeyCode::RightArrow, KeyCode::A, KeyCode::D);
    } else if (name == "Vertical") {
        keys = keyAxis(KeyCode::DownArrow, KeyCode::UpArrow, KeyCode::S, KeyCode::W);
        stick = ControllerAxis::LeftY;
    } else {
        Debug::logError("Input Axis " + std::string(name) + " is not setup.");
        return 0.0f;
    }
    const std::vector<int> ids = controllers();
    // Only the controller connected longest is read here, while getButtonDown() accepts a press on
    // any of them.
    const float pad = ids.empty() ? 0.0f : controllerAxis(ids.front(), stick);
    // Keys and stick add up before the limit: right key and stick at 0.5 give 1.5, cut to 1, while
    // left key and the same stick give -0.5.
    return std::clamp(keys + pad, -1.0f, 1.0f);
}

// Escape counts for both Cancel and Menu, so one press makes both true in the same frame. An
// unknown name logs an error on each call and reads as not pressed.
bool InputState::getButtonDown(std::string_view name) const {
    if (name == "Submit") {
        return getKeyDown(KeyCode::Return) || getKeyDown(KeyCode::KeypadEnter) ||
               anyControllerButtonDown(ControllerButton::A);
    }
    if (name == "Cancel") {
        return getKeyDown(KeyCode::Escape) || anyControllerButtonDown(ControllerButton::B);
    }
    if (name == "Menu") {
        return getKeyDown(KeyCode::Escape) || anyControllerButtonDown(ControllerButton::Start);
    }
    Debug::logError("Input Button " + std::string(name) + " is not setup.");
    return false;
}

}  // namespace engine
