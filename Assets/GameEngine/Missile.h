#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Cloneable.h"
#include "engine/core/Ref.h"

namespace engine {
class Rigidbody;
class SceneNode;
}  // namespace engine

// A homing missile: pushes itself forward, turns toward the player's car with a capped speed and
// explodes on the car, police, other missiles and boss weapons.
class Missile : public engine::Behaviour {
    ENGINE_CLONEABLE(Missile)
public:
    Missile() = default;
    Missile(const Missile& other) = default;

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
    bool mIsExploded = false;
};
