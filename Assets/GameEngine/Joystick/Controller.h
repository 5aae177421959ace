#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Cloneable.h"
#include "engine/core/Ref.h"

namespace engine {
class SceneNode;
}

// Keeps the joystick panel shown exactly while a normal run is played.
class Controller : public engine::Behaviour {
    ENGINE_CLONEABLE(Controller)
public:
    static inline engine::Ref<Controller> instance;
    // The joystick panel.
    engine::Ref<engine::SceneNode> MainController;

    Controller() = default;
    Controller(const Controller& other) = default;

    void remapReferences(const engine::CloneMap& map) override;

protected:
    void onCreate() override;
    void onUpdate() override;
};
