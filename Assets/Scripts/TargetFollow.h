#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Cloneable.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

namespace engine {
class SceneNode;
}

// Camera follow: keeps the distance it had when it took the car, smoothed at 8 per second.
class TargetFollow : public engine::Behaviour {
    ENGINE_CLONEABLE(TargetFollow)
public:
    // The followed object; empty at first.
    engine::Ref<engine::SceneNode> targetToFollow;
    // Target position minus camera position, fixed when the target is taken.
    engine::Vector3 offset;

    static constexpr float kSmoothing = 8.0f;

    TargetFollow() = default;
    TargetFollow(const TargetFollow& other) = default;

protected:
    void onFixedUpdate() override;
};
