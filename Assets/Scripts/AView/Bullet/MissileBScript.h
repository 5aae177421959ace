#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Cloneable.h"
#include "engine/core/Ref.h"

namespace engine {
class Rigidbody;
class SceneNode;
}  // namespace engine

namespace Assets::Scripts::AView::Bullet {

// A boss missile: flies straight for P_FreezeRotateSeconds, sparing the boss that fired it, then
// homes in on the player's car like the field's missiles, with a capped speed.
class MissileBScript : public engine::Behaviour {
    ENGINE_CLONEABLE(MissileBScript)
public:
    MissileBScript() = default;
    MissileBScript(const MissileBScript& other) = default;

    // Largest turn toward the car, radians per second.
    float steeringPower = 3.0f;
    // Force along the forward direction each physics step.
    float SpeedMultiplier = 20.0f;
    engine::Ref<engine::Rigidbody> rigid;
    // Speed limit once steering has begun.
    float maxVelocity = 7.5f;
    // The boss that fired it; its contacts are ignored while set.
    engine::Ref<engine::SceneNode> mGameFireOwner;
    // Straight flight left before steering begins; counted down each frame.
    float P_FreezeRotateSeconds = 2.0f;

    void setFireOwner(engine::SceneNode* pGameFireOwner);
    engine::SceneNode* getGameFireOwner() const;
    // The explosion effect here, then DeleteItem(). Once only.
    void Explode();
    // Drops its off-screen marker and destroys the missile.
    void DeleteItem();

    void remapReferences(const engine::CloneMap& map) override;

protected:
    void onUpdate() override;
    void onFixedUpdate() override;
    void onTriggerEnter(const engine::TriggerContact& other) override;
    void onCollisionEnter(const engine::Collision& collision) override;

private:
    bool mIsExploded = false;
};

}  // namespace Assets::Scripts::AView::Bullet
