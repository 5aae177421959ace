/*
 * Turns pointer positions into a knob position and a reading of length 0 to 1. Press and drag
 * events both go through dragTo, which measures the pointer in the base's rectangle, limits it to
 * the radius, then moves the knob and stores the reading. getAngleDegree works from that stored
 * reading alone.
 */
#include "Assets/Scripts/UUtility/UI/UIJoystickScript.h"

#include "engine/core/CloneMap.h"
#include "engine/core/SceneNode.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"

namespace Assets::Scripts::UUtility::UI {

namespace {

// Shorter than this, a point has no direction to scale along.
constexpr float kMinLength = 0.00001f;

}  // namespace

// A zero reading also gives 0, the same as pushed up, so check InputVector to tell them apart.
float UIJoystickScript::getAngleDegree() const {
    return -engine::Mathf::atan2(_inputVector.x, _inputVector.y) * engine::Mathf::rad2Deg;
}

void UIJoystickScript::onPointerDown(const engine::PointerEventData& event) {
    dragTo(event.position, event.pressEventCamera);
}

void UIJoystickScript::onDrag(const engine::PointerEventData& event) {
    dragTo(event.position, event.pressEventCamera);
}

void UIJoystickScript::onPointerUp(const engine::PointerEventData& /*event*/) {}

void UIJoystickScript::remapReferences(const engine::CloneMap& map) {
    map.remap(ImgBg);
    map.remap(ImgJoystick);
}

void UIJoystickScript::dragTo(engine::Vector2 screenPosition, const engine::Camera* camera) {
    const engine::Image* base = ImgBg.get();
    const engine::RectTransform* rect = base != nullptr ? base->rectTransform() : nullptr;
    engine::Vector2 local;
    if (rect == nullptr ||
        !engine::RectTransform::screenPointToLocalPointInRectangle(*rect, screenPosition, camera, local)) {
        // Without a base or a converted point, the knob and the reading keep their last values.
        return;
    }
    const float limit = radius >= 1 ? static_cast<float>(radius) : 0.0f;
    const float length = local.magnitude();
    if (length > limit) {
        // With radius 50, the point (60, 80) has length 100 and is halved to (30, 40), a reading
        // of (0.6, 0.8). The length test matters only for a limit of 0, where a tiny length would
        // otherwise be the divisor.
        local = length < kMinLength ? engine::Vector2() : local * (limit / length);
    }
    if (engine::Image* knob = ImgJoystick.get()) {
        knob->node().transform().setLocalPosition(engine::Vector3(local.x, local.y, 0.0f));
    }
    _inputVector = limit > 0.0f ? engine::Vector3(local.x / limit, local.y / limit, 0.0f) : engine::Vector3();
}

}  // namespace Assets::Scripts::UUtility::UI
