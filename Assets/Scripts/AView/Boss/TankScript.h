#pragma once

#include <memory>

#include "Assets/Scripts/AView/Boss/BaseBossScript.h"
#include "engine/core/Cloneable.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector3.h"

class BloodScript;

namespace engine {
class Prefab;
class SceneNode;
class SpriteRenderer;
}  // namespace engine

namespace Assets::Scripts::AView::Boss {

// A tank boss: it stands where it was placed, its turret turns toward the car and fires when it
// points close enough; rams and missiles cost it blood, shown by its blood bar, and it dies when
// the blood is gone.
class TankScript : public BaseBossScript {
    ENGINE_CLONEABLE(TankScript)
public:
    // The car is known this long after the first frame.
    static constexpr float kTargetSeconds = 1.5f;
    // The turret takes aim this often, fires at most this often, and only within this many
    // degrees of its wanted heading; it stays still this long after a shot.
    static constexpr float kAimSeconds = 1.0f;
    static constexpr float kShootSeconds = 2.5f;
    static constexpr float kShootDegrees = 20.0f;
    static constexpr float kHeadLockSeconds = 1.0f;
    // Degrees the turret turns each frame, whatever the frame's length.
    static constexpr float kTurnDegrees = 0.6f;

    TankScript() = default;
    TankScript(const TankScript& other) = default;

    // The car; set kTargetSeconds after the first frame.
    engine::Ref<engine::SceneNode> mGameTarget;
    // The turret, which turns.
    engine::Ref<engine::SceneNode> P_GameSpriteHead;
    // The shot fired by fire(); no shot without it.
    std::shared_ptr<const engine::Prefab> P_Bullet_Prefab;
    // The boss missile of the final tank.
    std::shared_ptr<const engine::Prefab> P_Missile_Prefab;
    // The child "SpriteBlood".
    engine::Ref<BloodScript> mBloodScript;
    float mBloodFull = 5.0f;
    float mBloodCurrent = 5.0f;
    // The sprites of the children "SpriteBody" and "SpriteHead".
    engine::Ref<engine::SpriteRenderer> mChild_SpriteBody;
    engine::Ref<engine::SpriteRenderer> mChild_SpriteHead;
    // Length of the invulnerability after a loss of blood.
    float mCarBodyInvulnerableTime = 2.0f;
    bool mIsCarBodyInvulnerable = false;
    bool mIsHeadMoveable = true;
    float mAccSeconds_SetTarget = 0.0f;
    float mAccSeconds_Shoot = 0.0f;
    // The turret heading wanted: (90, heading to the car, 0) in degrees.
    engine::Vector3 mEulerToTarget;

    // One shot of P_Bullet_Prefab from the tank's centre along the turret's heading.
    virtual void fire();
    // Invulnerable for mCarBodyInvulnerableTime, blinking.
    void TriggerCarBodyInvulnerability();

    // The turret's heading in its parent and in the world, degrees from 0 to 360 (0 along +z, 90
    // along +x); 0 without a turret.
    float getHeadHeading() const;
    float getHeadWorldHeading() const;

    void remapReferences(const engine::CloneMap& map) override;

protected:
    void onCreate() override;
    void onStart() override;
    void onUpdate() override;
    void onTriggerEnter(const engine::TriggerContact& other) override;

    // A shot of pPrefab at pPosition heading pHeadingDegrees, muted while the sound is off.
    engine::SceneNode* createShot(const std::shared_ptr<const engine::Prefab>& pPrefab,
                                  const engine::Vector3& pPosition, float pHeadingDegrees);
    // The muzzle of that name under the turret (with a warning when the template lacks it).
    engine::SceneNode* findMuzzle(const char* pName) const;
    // The flash at the muzzle and the sound of a shot.
    void showShot(engine::SceneNode* pMuzzle);

private:
    engine::Routine takeTarget();
    engine::Routine unlockHead();
    engine::Routine CarBodyInvulnerabilityTimer();
    void flashBody();
    void checkBlood();
};

}  // namespace Assets::Scripts::AView::Boss
