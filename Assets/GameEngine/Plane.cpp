/*
 * Decides what each touch does to the player's car and runs two separate protections. Contacts
 * that hurt go to HitBySomething, which takes a life unless a protection is on, then either ends
 * the run or starts the after-hit protection. The shield is a countdown in onUpdate that eatShield
 * refills, while the after-hit protection is a coroutine. Each has its own flag and blinks its own
 * sprite, so one can end while the other still holds.
 */
#include "Assets/GameEngine/Plane.h"

#include <string>

#include "Assets/GameEngine/AlphaTweenUtil.h"
#include "Assets/GameEngine/ExplosionSpawner.h"
#include "Assets/Scripts/AView/Review/RunEvents.h"
#include "Assets/Scripts/SteeringWheel.h"
#include "Assets/Scripts/UUtility/Behaviour/SingletonBehaviourScript.h"
#include "Assets/Scripts/VeltraBaseProject/DebugMode.h"
#include "Assets/Scripts/VeltraBaseProject/GUIScripts/PlayerLifeScript.h"
#include "Assets/Scripts/VeltraBaseProject/VeltraGameManager.h"
#include "Assets/Scripts/WheelAdapterScript.h"
#include "engine/core/CloneMap.h"
#include "engine/core/Debug.h"
#include "engine/core/Time.h"
#include "engine/core/WaitSeconds.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"

using Assets::Scripts::UUtility::Behaviour::SingletonBehaviourScript;

namespace {

constexpr float kShieldSeconds = 13.0f;
constexpr float kShieldBlinkSeconds = 3.0f;
constexpr float kBananaSeconds = 0.9f;
constexpr float kDeathTimeScale = 0.4f;
constexpr float kDeathSlowSeconds = 1.0f;
constexpr float kBlinkHigh = 0.75f;
constexpr float kBlinkLow = 0.25f;
constexpr float kBlinkStepSeconds = 0.25f;
// Six pairs of two 0.25 second steps last 3 seconds, the same as kShieldBlinkSeconds, so the blink
// spans the shield's final stretch. Change these values together.
constexpr int kBlinkPairs = 6;

}  // namespace

// The blink sequence isn't copied, so its flag starts false; a copied true would keep the new car
// from starting a blink of its own.
Plane::Plane(const Plane& other)
    : engine::Behaviour(other),
      ShieldInvulnerabeTime(other.ShieldInvulnerabeTime),
      mCarBodyInvulnerableTime(other.mCarBodyInvulnerableTime),
      invulnerabilityCircle(other.invulnerabilityCircle),
      P_CarBody(other.P_CarBody),
      mIsShieldInvulnerable(other.mIsShieldInvulnerable),
      mIsCarBodyInvulnerable(other.mIsCarBodyInvulnerable),
      mLifeCount(other.mLifeCount),
      mIsOnFlashShield(false) {}

void Plane::remapReferences(const engine::CloneMap& map) {
    map.remap(invulnerabilityCircle);
    map.remap(P_CarBody);
}

void Plane::onCreate() {
    instance = this;
}

void Plane::onStart() {
    if constexpr (DebugMode::IsTestFoeverInvulnerable) {
        mIsShieldInvulnerable = true;
    }
}

void Plane::onUpdate() {
    if (!mIsShieldInvulnerable) {
        return;
    }
    ShieldInvulnerabeTime -= engine::Time::deltaTime();
    // A fresh shield of 13 seconds starts to blink after 10. The flag keeps later frames from
    // starting the blink again.
    if (ShieldInvulnerabeTime <= kShieldBlinkSeconds && !mIsOnFlashShield) {
        flashShield();
        return;
    }
    if (ShieldInvulnerabeTime <= 0.0f) {
        mIsShieldInvulnerable = false;
        if (auto* circle = invulnerabilityCircle.get()) {
            circle->setEnabled(false);
        }
    }
}

void Plane::onTriggerEnter(const engine::TriggerContact& other) {
    if (other.node == nullptr) {
        return;
    }
    engine::Debug::log("Plane OnTriggerEnter:" + other.node->name());
    // Listeners hear of every touched node, harmless ones too, and before the touch has any effect
    // on the car.
    Assets::Scripts::AView::Review::RunEvents::carTouched.invoke(*other.node);
    const std::string& otherTag = other.node->tag();
    if (otherTag == "Bomb" || otherTag == "Bullet" || otherTag == "Tank" || otherTag == "Laser") {
        HitBySomething(otherTag);
        // HitBySomething doesn't change the shield, so this still sees the state at the moment of
        // contact. A shielded car that touches a tank loses no life, but its shield is set to the
        // final 3 seconds.
        if (otherTag == "Tank" && mIsShieldInvulnerable) {
            smallExplode();
            ShieldInvulnerabeTime = kShieldBlinkSeconds;
        }
    } else if (otherTag == "Banana") {
        if (auto* adapter = WheelAdapterScript::instance.get()) {
            // The car and the steering wheel get the same 0.9 seconds, so both recover together;
            // if one is missing, the other still reacts.
            adapter->noControl(kBananaSeconds);
        } else {
            engine::Debug::log("Plane: no WheelAdapterScript for the banana");
        }
        if (auto* wheel = SteeringWheel::instance.get()) {
            wheel->skid(kBananaSeconds);
        } else {
            engine::Debug::log("Plane: no SteeringWheel for the banana");
        }
    }
}

void Plane::onCollisionEnter(const engine::Collision& collision) {
    if (collision.node == nullptr) {
        return;
    }
    engine::Debug::log("Plane OnCollisionEnter:" + collision.node->name());
    Assets::Scripts::AView::Review::RunEvents::carTouched.invoke(*collision.node);
    // Missiles and police hurt through solid collisions, whereas the weapons above do so through
    // triggers.
    if (collision.node->compareTag("Missile") || collision.node->compareTag("Police")) {
        HitBySomething(collision.node->tag());
    }
}

void Plane::HitBySomething(std::string_view pCause) {
    // A car already destroyed takes no more hits: a second hit in the step of the last one would
    // end the run twice.
    if (mLifeCount <= 0 || mIsShieldInvulnerable || mIsCarBodyInvulnerable) {
        return;
    }
    // With IsFoeverLife on, a hit still raises the event, shows the blast and starts the
    // protection, but the count stays where it is.
    if constexpr (!DebugMode::IsFoeverLife) {
        --mLifeCount;
    }
    Assets::Scripts::AView::Review::RunEvents::lifeLost.invoke(std::string(pCause));
    if (auto* lives = PlayerLifeScript::instance.get()) {
        lives->reflashImageLife(mLifeCount);
    } else {
        engine::Debug::log("Plane: no PlayerLifeScript to show the lives");
    }
    if (mLifeCount <= 0) {
        dieExplode();
        // dieExplode has asked for this node's destruction, so no protection coroutine may be
        // started on it.
        return;
    }
    smallExplode();
    TriggerCarBodyInvulnerability();
}

void Plane::eatShield() {
    mIsOnFlashShield = false;
    // A blink still running would go on fading the new shield, and its completion would leave the
    // circle at alpha 0.
    if (mSequenceFlashShield.isActive() && mSequenceFlashShield.isPlaying()) {
        mSequenceFlashShield.kill(false);
    }
    // The blink may have stopped at any alpha, so the circle is made opaque again.
    setAlpha(invulnerabilityCircle.get(), 1.0f);
    mIsShieldInvulnerable = true;
    if (auto* circle = invulnerabilityCircle.get()) {
        circle->setEnabled(true);
    }
    // The time is set, not added: a second bonus taken with 5 seconds left gives 13, not 18.
    ShieldInvulnerabeTime = kShieldSeconds;
}

void Plane::smallExplode() {
    ExplosionSpawner::spawnAt(transform().position());
}

void Plane::dieExplode() {
    engine::Time::setTimeScale(kDeathTimeScale);
    if (auto* delayed = SingletonBehaviourScript::instance.get()) {
        // The delayed call runs on another object and captures nothing from the car, which is
        // destroyed below; otherwise the game could stay at 0.4 speed.
        delayed->startCoroutineDelayRun(kDeathSlowSeconds, [] { engine::Time::setTimeScale(1.0f); });
    } else {
        engine::Debug::logWarning("Plane: no delayed-run service to restore the time scale");
    }
    ExplosionSpawner::spawnAt(transform().position());
    if (auto* manager = VeltraGameManager::instance.get()) {
        manager->GameOver(1.0f);
    } else {
        engine::Debug::log("Plane: no VeltraGameManager for the game over");
    }
    // Comes last, after the position has been read for the blast and the game over has been
    // reported.
    engine::Object::destroy(&node());
}

float Plane::getAlpha(const engine::SpriteRenderer* pRenderer) {
    return pRenderer == nullptr ? 0.0f : pRenderer->color().a;
}

void Plane::setAlpha(engine::SpriteRenderer* pRenderer, float pAlpha) {
    if (pRenderer == nullptr) {
        return;
    }
    // The whole colour is read and written back, so the tint survives and just the alpha changes.
    engine::Color color = pRenderer->color();
    color.a = pAlpha;
    pRenderer->setColor(color);
}

void Plane::flashShield() {
    mIsOnFlashShield = true;
    // The car can be destroyed in mid-blink, so the callback holds a Ref and checks it instead of
    // capturing this.
    engine::Ref<Plane> self(this);
    // The handle is kept so that eatShield can stop this blink; nothing needs to stop the car
    // body's blink, so that one isn't stored.
    mSequenceFlashShield = AlphaTweenUtil::blink(invulnerabilityCircle, kBlinkHigh, kBlinkStepSeconds,
                                                 kBlinkLow, kBlinkStepSeconds, kBlinkPairs);
    mSequenceFlashShield.onComplete([self] {
        if (auto* plane = self.get()) {
            setAlpha(plane->invulnerabilityCircle.get(), 0.0f);
            plane->mIsOnFlashShield = false;
        }
    });
}

void Plane::flashCar() {
    engine::Ref<Plane> self(this);
    AlphaTweenUtil::blink(P_CarBody, kBlinkHigh, kBlinkStepSeconds, kBlinkLow, kBlinkStepSeconds, kBlinkPairs)
        .onComplete([self] {
            if (auto* plane = self.get()) {
                // The body ends fully visible, unlike the shield circle, which ends transparent.
                setAlpha(plane->P_CarBody.get(), 1.0f);
            }
        });
}

void Plane::TriggerCarBodyInvulnerability() {
    startRoutine(CarBodyInvulnerabilityTimer());
}

engine::Routine Plane::CarBodyInvulnerabilityTimer() {
    mIsCarBodyInvulnerable = true;
    flashCar();
    // Hits are ignored during this wait. The blink's length comes from the constants, not from
    // this field, so changing the field alone makes the protection end before or after the
    // blinking.
    co_await engine::waitSeconds(mCarBodyInvulnerableTime);
    mIsCarBodyInvulnerable = false;
}

// Resets the rotation relative to the parent; position and lives stay as they are.
void Plane::setUpRun() {
    transform().setLocalRotation(engine::Quaternion::identity());
}

void Plane::freezRotation() {
    if (auto* body = getComponent<engine::Rigidbody>()) {
        // The physics can no longer turn the car after this, and nothing in this class lifts the
        // freeze.
        body->setFreezeRotation(true);
    } else {
        engine::Debug::log("Plane: no Rigidbody to freeze");
    }
}
