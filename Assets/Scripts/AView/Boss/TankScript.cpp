/*
 * Aims and fires a turret, and counts the blood the tank loses to contacts. takeTarget supplies
 * the car after a delay; onUpdate refreshes the wanted heading about once a second, steps the
 * turret toward it and calls fire() when the two are close. fire() is virtual, and createShot,
 * findMuzzle and showShot are the pieces it is built from. Damage takes a separate path:
 * onTriggerEnter picks the loss, starts the invulnerability and hands over to checkBlood, which
 * updates the bar and ends the tank at zero.
 */
#include "Assets/Scripts/AView/Boss/TankScript.h"

#include <cmath>
#include <string>

#include "Assets/GameEngine/AlphaTweenUtil.h"
#include "Assets/GameEngine/Effects/BloodScript.h"
#include "Assets/GameEngine/Effects/MuzzleFlash.h"
#include "Assets/GameEngine/FieldSoundUtil.h"
#include "Assets/GameEngine/FollowIcons.h"
#include "Assets/GameEngine/Missile.h"
#include "Assets/GameEngine/Plane.h"
#include "Assets/Scripts/AView/Bullet/BulletScript.h"
#include "Assets/Scripts/AView/Bullet/MissileBScript.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/CloneMap.h"
#include "engine/core/Debug.h"
#include "engine/core/Object.h"
#include "engine/core/Prefab.h"
#include "engine/core/SceneNode.h"
#include "engine/core/Time.h"
#include "engine/core/WaitSeconds.h"
#include "engine/math/Quaternion.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Sequence.h"

namespace Assets::Scripts::AView::Boss {

using Assets::Scripts::AView::Bullet::BulletScript;
using Assets::Scripts::AView::Bullet::MissileBScript;

namespace {

constexpr float kRadToDeg = 57.29577951f;
constexpr float kTurretTilt = 90.0f;
constexpr float kRamLoss = 1.0f;
constexpr float kMissileLoss = 0.5f;
constexpr float kBlinkHigh = 0.75f;
constexpr float kBlinkLow = 0.325f;
constexpr float kBlinkStepSeconds = 0.25f;
// Four pairs of two 0.25 s steps last 2 s, the default of mCarBodyInvulnerableTime; changing that
// field does not change the blink.
constexpr int kBlinkPairs = 4;

float wrap360(float pDegrees) {
    // fmod keeps the sign of its input, so -90 stays -90 and needs the added 360 to become 270.
    float d = std::fmod(pDegrees, 360.0f);
    return d < 0.0f ? d + 360.0f : d;
}

// The heading of a sprite lying on the ground: where the top of its picture points.
float groundHeading(const engine::Quaternion& pRotation) {
    // With the picture flat, its up vector lies in the ground plane. x comes first in atan2 so
    // that 0 is +z: a top of (1, 0, 0) gives atan2(1, 0), or 90.
    const engine::Vector3 top = pRotation * engine::Vector3::up();
    return wrap360(std::atan2(top.x, top.z) * kRadToDeg);
}

}  // namespace

void TankScript::onCreate() {
    engine::SceneNode* blood = node().findChild("SpriteBlood");
    mBloodScript = blood != nullptr ? blood->getComponent<BloodScript>() : nullptr;
    engine::SceneNode* body = node().findChild("SpriteBody");
    mChild_SpriteBody = body != nullptr ? body->getComponent<engine::SpriteRenderer>() : nullptr;
    engine::SceneNode* head = node().findChild("SpriteHead");
    mChild_SpriteHead = head != nullptr ? head->getComponent<engine::SpriteRenderer>() : nullptr;
    if (!mBloodScript || !mChild_SpriteBody || !mChild_SpriteHead) {
        engine::Debug::logWarning("TankScript: SpriteBlood, SpriteBody or SpriteHead missing on " +
                                  node().name());
    }
}

void TankScript::onStart() {
    if (BloodScript* blood = mBloodScript.get()) {
        blood->setBloodPercentage(1.0f);
    }
    startRoutine(takeTarget());
}

engine::Routine TankScript::takeTarget() {
    co_await engine::waitSeconds(kTargetSeconds);
    if (Plane* car = Plane::instance.get()) {
        mGameTarget = &car->node();
    }
    if (FollowIcons* icons = FollowIcons::instance.get()) {
        icons->assignBossBody(mChild_SpriteBody.get());
    }
}

float TankScript::getHeadHeading() const {
    const engine::SceneNode* head = P_GameSpriteHead.get();
    return head != nullptr ? groundHeading(head->transform().localRotation()) : 0.0f;
}

float TankScript::getHeadWorldHeading() const {
    const engine::SceneNode* head = P_GameSpriteHead.get();
    return head != nullptr ? groundHeading(head->transform().rotation()) : 0.0f;
}

void TankScript::onUpdate() {
    if (engine::Time::timeScale() == 0.0f) {
        return;
    }
    const float dt = engine::Time::deltaTime();
    mAccSeconds_SetTarget += dt;
    mAccSeconds_Shoot += dt;
    const float heading = getHeadHeading();
    // Both headings lie between 0 and 360, so the plain difference can go the long way round:
    // wanted 350 and heading 10 give 340, which becomes -20, the short turn. It is taken before
    // the aim below is refreshed, so a new aim steers the turret from the next frame.
    float difference = mEulerToTarget.y - heading;
    if (difference > 180.0f) {
        difference -= 360.0f;
    } else if (difference < -180.0f) {
        difference += 360.0f;
    }
    // The window excludes its ends: a difference of exactly 20 does not fire. mAccSeconds_Shoot
    // keeps counting while the turret is off its mark, so a shot can come as soon as it swings
    // into range.
    if (-kShootDegrees < difference && difference < kShootDegrees && mAccSeconds_Shoot > kShootSeconds) {
        mAccSeconds_Shoot = 0.0f;
        mIsHeadMoveable = false;
        startRoutine(unlockHead());
        fire();
    }
    if (!mIsHeadMoveable) {
        return;
    }
    engine::SceneNode* head = P_GameSpriteHead.get();
    if (mAccSeconds_SetTarget > kAimSeconds) {
        // The timer restarts even when no car is known: with the car found at 1.5 s, the aim due
        // at about 1 s changes nothing and the one at about 2 s is the first to count.
        mAccSeconds_SetTarget = 0.0f;
        // Nothing reads the car once it is gone: the turret keeps its last wish.
        const engine::SceneNode* target = mGameTarget.get();
        if (target != nullptr && head != nullptr) {
            const engine::Vector3 line = target->transform().position() - head->transform().position();
            mEulerToTarget =
                engine::Vector3(kTurretTilt, wrap360(std::atan2(line.x, line.z) * kRadToDeg), 0.0f);
        }
    }
    if (head != nullptr) {
        // The step has a fixed size, so the turret comes within 0.6 degrees of the wanted heading
        // rather than exactly onto it.
        const float step = difference >= 0.0f ? kTurnDegrees : -kTurnDegrees;
        head->transform().setLocalRotation(engine::Quaternion::euler(kTurretTilt, heading + step, 0.0f));
    }
}

engine::Routine TankScript::unlockHead() {
    co_await engine::waitSeconds(kHeadLockSeconds);
    mIsHeadMoveable = true;
}

void TankScript::fire() {
    if (P_Bullet_Prefab == nullptr) {
        return;
    }
    engine::SceneNode* shot = createShot(P_Bullet_Prefab, transform().position(), getHeadWorldHeading());
    if (shot == nullptr) {
        return;
    }
    // Both missile kinds go into mCListMissile, the bullet does not. The owner lets BulletScript
    // ignore the tank that fired it; onTriggerEnter below asks a MissileBScript for its owner for
    // the same reason.
    if (auto* missile = shot->getComponent<MissileBScript>()) {
        missile->mGameFireOwner = &node();
        mCListMissile.add(shot);
    }
    if (auto* homing = shot->getComponent<Missile>()) {
        homing->mGameFireOwner = &node();
        mCListMissile.add(shot);
    }
    if (auto* bullet = shot->getComponent<BulletScript>()) {
        bullet->mGameFireOwner = &node();
    }
    showShot(findMuzzle("F1"));
}

engine::SceneNode* TankScript::createShot(const std::shared_ptr<const engine::Prefab>& pPrefab,
                                          const engine::Vector3& pPosition, float pHeadingDegrees) {
    // Heading without tilt keeps the shot's forward direction level, and BulletScript flies along
    // it.
    engine::SceneNode* shot = engine::Object::instantiate(
        pPrefab, pPosition, engine::Quaternion::euler(0.0f, pHeadingDegrees, 0.0f));
    if (shot != nullptr) {
        for (auto* source : shot->getComponentsInChildren<engine::AudioSource>()) {
            source->setMute(!FieldSoundUtil::isSoundOn());
        }
    }
    return shot;
}

engine::SceneNode* TankScript::findMuzzle(const char* pName) const {
    engine::SceneNode* head = P_GameSpriteHead.get();
    engine::SceneNode* muzzle = head != nullptr ? head->findChild(pName) : nullptr;
    if (muzzle == nullptr) {
        engine::Debug::logWarning(std::string("TankScript: no muzzle ") + pName + " on " + node().name());
    }
    return muzzle;
}

void TankScript::showShot(engine::SceneNode* pMuzzle) {
    if (pMuzzle != nullptr) {
        if (auto* flash = pMuzzle->getComponent<MuzzleFlash>()) {
            flash->play();
        }
    }
    playChildSound("FireSound");
}

void TankScript::onTriggerEnter(const engine::TriggerContact& other) {
    if (other.node == nullptr) {
        return;
    }
    engine::Debug::log("LaserScript OnTriggerEnter:" + other.node->name());
    const engine::SpriteRenderer* body = mChild_SpriteBody.get();
    if (body == nullptr || !body->isVisible()) {
        return;
    }
    float loss = 0.0f;
    if (other.node->compareTag("Police") || other.node->compareTag("Player")) {
        loss = kRamLoss;
    } else if (other.node->compareTag("Missile")) {
        const auto* own = other.node->getComponent<MissileBScript>();
        if (own != nullptr && own->getGameFireOwner() == &node()) {
            return;
        }
        loss = kMissileLoss;
    } else {
        return;
    }
    if (mIsCarBodyInvulnerable) {
        return;
    }
    // The invulnerability starts before the blood is taken, and contacts while it lasts cost
    // nothing. From 5 blood, a ram leaves 4 and a missile 4.5.
    TriggerCarBodyInvulnerability();
    mBloodCurrent -= loss;
    playChildSound("HitSound");
    checkBlood();
}

void TankScript::checkBlood() {
    // A ram on the last 0.5 gives -0.5; the clamp keeps the bar's share from going negative.
    if (mBloodCurrent < 0.0f) {
        mBloodCurrent = 0.0f;
    }
    if (BloodScript* blood = mBloodScript.get()) {
        blood->setBloodPercentage(mBloodFull > 0.0f ? mBloodCurrent / mBloodFull : 0.0f);
    }
    if (mBloodCurrent <= 0.0f) {
        dieExplode();
    }
}

void TankScript::TriggerCarBodyInvulnerability() {
    startRoutine(CarBodyInvulnerabilityTimer());
}

engine::Routine TankScript::CarBodyInvulnerabilityTimer() {
    mIsCarBodyInvulnerable = true;
    flashBody();
    co_await engine::waitSeconds(mCarBodyInvulnerableTime);
    mIsCarBodyInvulnerable = false;
}

void TankScript::flashBody() {
    for (const engine::Ref<engine::SpriteRenderer>& sprite : {mChild_SpriteBody, mChild_SpriteHead}) {
        // The callback holds its own copy of the reference, since the loop variable is gone when
        // the tween ends, and it restores full alpha whatever the blink left.
        AlphaTweenUtil::blink(sprite, kBlinkHigh, kBlinkStepSeconds, kBlinkLow, kBlinkStepSeconds,
                              kBlinkPairs)
            .onComplete([sprite] { AlphaTweenUtil::setAlpha(sprite.get(), 1.0f); });
    }
}

void TankScript::remapReferences(const engine::CloneMap& map) {
    // onCreate does not look up P_GameSpriteHead, so a copy depends on this line to reach its own
    // turret. mGameTarget is left out because takeTarget finds the car at run time.
    map.remap(P_GameSpriteHead);
    map.remap(mBloodScript);
    map.remap(mChild_SpriteBody);
    map.remap(mChild_SpriteHead);
}

}  // namespace Assets::Scripts::AView::Boss
