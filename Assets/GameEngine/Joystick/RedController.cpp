/*
 * Keeps the knob under the pointer while a finger or mouse button is down, and at the base's
 * centre otherwise. It depends on RedControllerContainer turning the base: past the reach, the
 * knob is simply put at maxX on the base's local x axis, which that turn has aimed at the pointer.
 */
#include "Assets/GameEngine/Joystick/RedController.h"

#include <cmath>

#include "Assets/GameEngine/Joystick/RedControllerContainer.h"
#include "engine/input/Input.h"
#include "engine/input/TouchPhase.h"
#include "engine/render/Camera.h"

void RedController::onCreate() {
    originalPosition = transform().position();
}

void RedController::onStart() {
    backToCenter();
}

void RedController::onDisable() {
    // A knob disabled in mid-drag gets no more updates, so without this it would come back off
    // centre.
    backToCenter();
}

void RedController::backToCenter() {
    transform().setLocalPosition(engine::Vector3::zero());
}

void RedController::onUpdate() {
    bool touching = false;
    if (engine::Input::touchCount() > 0) {
        const engine::TouchPhase phase = engine::Input::getTouch(0).phase;
        // A finger being lifted can still be counted in its last frame, so its phase decides
        // whether it holds the knob.
        touching = phase != engine::TouchPhase::Ended && phase != engine::TouchPhase::Canceled;
    }
    const bool down = engine::Input::getMouseButton(0) || touching;
    if (!down) {
        backToCenter();
        return;
    }
    auto* base = getComponentInParent<RedControllerContainer>();
    if (base == nullptr) {
        base = RedControllerContainer::instance.get();
    }
    const engine::Camera* view =
        (base != nullptr && base->camera) ? base->camera.get() : engine::Camera::main();
    if (view == nullptr) {
        return;
    }
    const engine::Vector2 screen = engine::Input::touchCount() > 0 ? engine::Input::getTouch(0).position
                                                                   : engine::Input::mousePosition();
    const engine::Vector3 world = view->screenToWorldPoint(engine::Vector3(screen.x, screen.y, 0.0f));
    const engine::Vector3 center =
        transform().parent() != nullptr ? transform().parent()->position() : originalPosition;
    const float dx = world.x - center.x;
    const float dy = world.y - center.y;
    // The distance is in world units and maxX in local ones; a root scale of 2 turns 1.7 into 3.4.
    const float reach = maxX * transform().root().localScale().x;
    if (std::sqrt(dx * dx + dy * dy) > reach) {
        transform().setLocalPosition(engine::Vector3(maxX, 0.0f, 0.0f));
    } else {
        // The original depth is kept, because the z of the converted screen point comes from the
        // camera and not from the joystick.
        transform().setPosition(engine::Vector3(world.x, world.y, originalPosition.z));
    }
}
