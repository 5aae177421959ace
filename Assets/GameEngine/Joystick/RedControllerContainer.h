#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Cloneable.h"
#include "engine/core/Ref.h"

namespace engine {
class Camera;
}

// The joystick base: turns its local x axis toward the pointer.
class RedControllerContainer : public engine::Behaviour {
    ENGINE_CLONEABLE(RedControllerContainer)
public:
    static inline engine::Ref<RedControllerContainer> instance;
    // The camera that maps the pointer to the world.
    engine::Ref<engine::Camera> camera;

    RedControllerContainer() = default;
    RedControllerContainer(const RedControllerContainer& other) = default;

    void remapReferences(const engine::CloneMap& map) override;

protected:
    void onCreate() override;
    void onUpdate() override;
};
