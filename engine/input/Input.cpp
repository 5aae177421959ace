/*
 * Answers input queries by forwarding them to the current InputState, looked up again through
 * InputState::instance() on each call, so nothing is cached between calls. The queries go through
 * ask(), which supplies a fixed fallback when there is no instance. setMultiTouchEnabled() and
 * script() bypass it: the first has no result to replace, the second hands out the pointer itself.
 */
#include "engine/input/Input.h"

#include "engine/input/InputState.h"

namespace engine {

namespace {

// R is deduced from the fallback alone, so the fallback must have the exact type the query
// returns. With 0 instead of 0.0f in getAxis(), R would be int and an axis value of 0.5 would come
// back as 0.
template <class F, class R>
R ask(F&& f, R fallback) {
    InputState* state = InputState::instance();
    return state != nullptr ? f(*state) : fallback;
}

}  // namespace

bool Input::getKey(KeyCode key) {
    return ask([key](InputState& s) { return s.getKey(key); }, false);
}
bool Input::getKeyDown(KeyCode key) {
    return ask([key](InputState& s) { return s.getKeyDown(key); }, false);
}
bool Input::getKeyUp(KeyCode key) {
    return ask([key](InputState& s) { return s.getKeyUp(key); }, false);
}
bool Input::anyKey() {
    return ask([](InputState& s) { return s.anyKey(); }, false);
}
bool Input::anyKeyDown() {
    return ask([](InputState& s) { return s.anyKeyDown(); }, false);
}
bool Input::getMouseButton(int button) {
    return ask([button](InputState& s) { return s.getMouseButton(button); }, false);
}
bool Input::getMouseButtonDown(int button) {
    return ask([button](InputState& s) { return s.getMouseButtonDown(button); }, false);
}
bool Input::getMouseButtonUp(int button) {
    return ask([button](InputState& s) { return s.getMouseButtonUp(button); }, false);
}
Vector2 Input::mousePosition() {
    return ask([](InputState& s) { return s.mousePosition(); }, Vector2());
}
int Input::touchCount() {
    return ask([](InputState& s) { return s.touchCount(); }, 0);
}
// Without an InputState any index gives a default Touch, while touchCount() gives 0, so a loop
// bounded by the count never gets here.
Touch Input::getTouch(int index) {
    return ask([index](InputState& s) { return s.getTouch(index); }, Touch());
}
bool Input::multiTouchEnabled() {
    return ask([](InputState& s) { return s.multiTouchEnabled(); }, true);
}
// With no InputState the setting is dropped, not kept for later: after passing false,
// multiTouchEnabled() still answers true as long as there is none.
void Input::setMultiTouchEnabled(bool enabled) {
    if (InputState* state = InputState::instance()) {
        state->setMultiTouchEnabled(enabled);
    }
}
float Input::getAxis(std::string_view name) {
    return ask([name](InputState& s) { return s.getAxis(name); }, 0.0f);
}
std::vector<int> Input::controllers() {
    return ask([](InputState& s) { return s.controllers(); }, std::vector<int>());
}
float Input::controllerAxis(int id, ControllerAxis axis) {
    return ask([id, axis](InputState& s) { return s.controllerAxis(id, axis); }, 0.0f);
}
bool Input::controllerButton(int id, ControllerButton button) {
    return ask([id, button](InputState& s) { return s.controllerButton(id, button); }, false);
}
bool Input::controllerButtonDown(int id, ControllerButton button) {
    return ask([id, button](InputState& s) { return s.controllerButtonDown(id, button); }, false);
}
bool Input::anyControllerButtonDown(ControllerButton button) {
    return ask([button](InputState& s) { return s.anyControllerButtonDown(button); }, false);
}
ControllerType Input::controllerType(int id) {
    return ask([id](InputState& s) { return s.controllerType(id); }, ControllerType::Generic);
}
bool Input::getButtonDown(std::string_view name) {
    return ask([name](InputState& s) { return s.getButtonDown(name); }, false);
}
Vector2 Input::navigationDown() {
    return ask([](InputState& s) { return s.navigationDown(); }, Vector2());
}
InputDevice Input::lastDevice() {
    return ask([](InputState& s) { return s.lastDevice(); }, InputDevice::Pointer);
}
// Callers must expect -1, the answer when there is no InputState, before using the result as an
// id.
int Input::lastController() {
    return ask([](InputState& s) { return s.lastController(); }, -1);
}
bool Input::controllerLost() {
    return ask([](InputState& s) { return s.controllerLost(); }, false);
}
// Falls back to true, so code that pauses on lost focus keeps running without an InputState.
bool Input::hasFocus() {
    return ask([](InputState& s) { return s.hasFocus(); }, true);
}
bool Input::isKeyNavigation() {
    return ask([](InputState& s) { return s.isKeyNavigation(); }, false);
}
// Null when there is no instance, so the caller has to check.
InputState* Input::script() {
    return InputState::instance();
}

}  // namespace engine
