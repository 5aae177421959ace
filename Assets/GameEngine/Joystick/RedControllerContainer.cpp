/*
 * Turns the base about z until its local x axis aims at the pointer, so that anything placed on
 * that axis lies toward the pointer.
 */
#include "Assets/GameEngine/Joystick/RedControllerContainer.h"

#include <cmath>

#include "engine/core/CloneMap.h"
#include "engine/input/Input.h"
#include "engine/math/Mathf.h"
#include "engine/render/Camera.h"

void RedControllerContainer::remapReferences(const engine::CloneMap& map) {
    map.remap(camera);
}

void RedControllerContainer::onCreate() {
    instance = this;
}

void RedControllerContainer::onUpdate() {
    const engine::Camera* view = camera ? camera.get() : engine::Camera::main();
    if (view == nullptr) {
        return;
    }
    const engine::Vector3 base = view->worldToScreenPoint(transform().position());
    const engine::Vector2 pointer = engine::Input::mousePosition();
    // Both points are in pixels here. A pointer 100 right of and 100 above the base gives 45
    // degrees; atan2 also copes with a pointer straight above.
    const float degrees = std::atan2(pointer.y - base.y, pointer.x - base.x) * engine::Mathf::rad2Deg;
    transform().setEulerAngles(engine::Vector3(0.0f, 0.0f, degrees));
}
