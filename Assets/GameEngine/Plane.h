#pragma once

#include <string_view>

#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/core/Cloneable.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/tween/Sequence.h"

namespace engine {
class SpriteRenderer;
}

// The player's car: lives, shield, invulnerability after a hit, reactions to contacts and death.
class Plane : public engine::Behaviour {
    ENGINE_CLONEABLE(Plane)
public:
    // The current car; empty (or destroyed) after the car was destroyed.
    static inline engine::Ref<Plane> instance;

    // Shield time left, counted down while the shield is on.
    float ShieldInvulnerabeTime = 13.0f;
    // Length of the invulnerability after a hit.
    float mCarBodyInvulnerableTime = 3.0f;
    // The shield circle, shown only while the shield is on.
    engine::Ref<engine::SpriteRenderer> invulnerabilityCircle;
    // The body sprite that blinks after a hit.
    engine::Ref<engine::SpriteRenderer> P_CarBody;
    bool mIsShieldInvulnerable = false;
    bool mIsCarBodyInvulnerable = false;
    std::int32_t mLifeCount = 4;
    // The shield's closing blink is running.
    bool mIsOnFlashShield = false;
    // The running shield blink, kept so that a new shield can stop it.
    engine::Sequence mSequenceFlashShield;

    Plane() = default;
    Plane(const Plane& other);

    // One hit by the thing with the tag pCause: costs a life unless shielded or still invulnerable
    // from the previous hit (RunEvents::lifeLost tells who took it).
    void HitBySomething(std::string_view pCause = {});
    // Switches the shield on for 13 s.
    void eatShield();
    // An explosion effect at the car's position.
    void smallExplode();
    // The car's destruction: slowed time for a second, the explosion, the game over.
    void dieExplode();
    void flashShield();
    void flashCar();
    void TriggerCarBodyInvulnerability();
    // Sets the car's local rotation to the identity.
    void setUpRun();
    // Freezes the rotation of the car's rigid body.
    void freezRotation();
    bool getIsShieldInvulnerable() const { return mIsShieldInvulnerable; }
    std::int32_t getLifeCount() const { return mLifeCount; }

    void remapReferences(const engine::CloneMap& map) override;

protected:
    void onCreate() override;
    void onStart() override;
    void onUpdate() override;
    void onTriggerEnter(const engine::TriggerContact& other) override;
    void onCollisionEnter(const engine::Collision& collision) override;

private:
    // Post-hit invulnerability: set, blink, wait mCarBodyInvulnerableTime, clear.
    engine::Routine CarBodyInvulnerabilityTimer();
    static void setAlpha(engine::SpriteRenderer* pRenderer, float pAlpha);
    static float getAlpha(const engine::SpriteRenderer* pRenderer);
};
