/*
 * Eases its object toward the held target on each fixed step; without a live one it takes the
 * current plane and records the offset, so following begins on a later step.
 */
#include "Assets/Scripts/TargetFollow.h"

#include <algorithm>

#include "Assets/GameEngine/Plane.h"
#include "engine/core/Time.h"

void TargetFollow::onFixedUpdate() {
    const auto* target = targetToFollow.get();
    if (target != nullptr && !target->isDestroyRequested()) {
        const engine::Vector3 from = transform().position();
        const engine::Vector3 to = target->transform().position() - offset;
        // Steps of 0.125 s or more land exactly on the goal instead of overshooting; a 0.02 s step
        // closes 16% of the gap.
        const float t = std::clamp(engine::Time::deltaTime() * kSmoothing, 0.0f, 1.0f);
        transform().setPosition(from + (to - from) * t);
        return;
    }
    // No car yet, or it was destroyed: take the current one when there is one.
    auto* plane = Plane::instance.get();
    if (plane == nullptr) {
        return;
    }
    targetToFollow = &plane->node();
    offset = plane->transform().position() - transform().position();
}
