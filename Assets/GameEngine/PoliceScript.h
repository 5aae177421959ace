#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Cloneable.h"
#include "engine/core/Ref.h"

namespace engine {
class Rigidbody;
class SceneNode;
}  // namespace engine

namespace Assets::GameEngine {

// A police car that homes in on the player's car like a homing missile and is wrecked on contact.
class PoliceScript : public engine::Behaviour {
    ENGINE_CLONEABLE(PoliceScript)
public:
    PoliceScript() = default;
    PoliceScript(const PoliceScript& other) = default;

    float steeringPower = 3.0f;
    float SpeedMultiplier = 20.0f;
    engine::Ref<engine::Rigidbody> rigid;
    float maxVelocity = 7.5f;
    engine::Ref<engine::SceneNode> mGameFireOwner;

    void setFireOwner(engine::SceneNode* pGameFireOwner);
    void Explode();
    void DeleteItem();
    void RemoveFromlist();

    void remapReferences(const engine::CloneMap& map) override;

protected:
    void onUpdate() override;
    void onFixedUpdate() override;
    void onTriggerEnter(const engine::TriggerContact& other) override;
    void onCollisionEnter(const engine::Collision& collision) override;

private:
    // Shows +10 at the car and adds 10 to the score.
    void award10();

    bool mIsExploded = false;
};

}  // namespace Assets::GameEngine
