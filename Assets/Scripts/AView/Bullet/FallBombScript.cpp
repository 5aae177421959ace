/*
 * Runs a bomb on timers started together in onStart: it arms at 2.6 s, finishes shrinking and
 * fading at 3.3 s and explodes at 3.4 s. That leaves about 0.8 s in which onTriggerStay can hit a
 * car inside it. Contact and timer both end in Explode, where mIsExploded lets just the first one
 * count.
 */
#include "Assets/Scripts/AView/Bullet/FallBombScript.h"

#include "Assets/GameEngine/AlphaTweenUtil.h"
#include "Assets/GameEngine/ExplosionSpawner.h"
#include "Assets/GameEngine/Plane.h"
#include "Assets/GameEngine/PoliceScript.h"
#include "engine/core/Object.h"
#include "engine/core/SceneNode.h"
#include "engine/core/WaitSeconds.h"
#include "engine/math/Color.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"

namespace Assets::Scripts::AView::Bullet {

namespace {

const engine::Vector3 kDropScale(1.5f, 1.0f, 1.5f);
constexpr float kLandedAlpha = 0.5f;
const engine::Color kArmedTint(1.0f, 0.25f, 0.25f, 1.0f);

}  // namespace

void FallBombScript::onCreate() {
    engine::SceneNode* child = node().findChild("Sprite");
    mChild_SpriteRenderer = child != nullptr ? child->getComponent<engine::SpriteRenderer>() : nullptr;
}

void FallBombScript::onStart() {
    transform().setLocalScale(kDropScale);
    startRoutine(arm());
    engine::Ref<engine::SceneNode> self(&node());
    // The tween holds a Ref, and both callbacks cope with a bomb that is gone; setLink also ties
    // the tween to the node. x and z go from 1.5 to 1 while y stays 1.
    engine::Tween::to([self] { return self ? self->transform().localScale() : engine::Vector3::one(); },
                      [self](const engine::Vector3& scale) {
                          if (engine::SceneNode* n = self.get()) {
                              n->transform().setLocalScale(scale);
                          }
                      },
                      engine::Vector3::one(), kFallSeconds)
        .setLink(node());
    AlphaTweenUtil::fadeTo(mChild_SpriteRenderer, kLandedAlpha, kFallSeconds);
    startRoutine(explodeLater());
}

engine::Routine FallBombScript::arm() {
    co_await engine::waitSeconds(kArmSeconds);
    if (engine::SpriteRenderer* sprite = mChild_SpriteRenderer.get()) {
        // Keeps the alpha the running fade has reached; the tint's own alpha of 1 would make the
        // sprite opaque again.
        sprite->setColor(kArmedTint.withAlpha(sprite->color().a));
    }
    mIsEnableTriggerExplode = true;
}

engine::Routine FallBombScript::explodeLater() {
    co_await engine::waitSeconds(kLifeSeconds);
    Explode();
}

// Stay rather than enter, because a car already inside the bomb when it arms gives no new enter
// contact.
void FallBombScript::onTriggerStay(const engine::TriggerContact& other) {
    if (!mIsEnableTriggerExplode || mIsExploded || other.node == nullptr) {
        return;
    }
    if (other.node->compareTag("Player")) {
        if (Plane* plane = other.node->getComponent<Plane>()) {
            plane->HitBySomething("FallBomb");
        }
        // Outside the inner test, so a node with the tag but no Plane still sets the bomb off.
        Explode();
    } else if (other.node->compareTag("Police")) {
        if (auto* police = other.node->getComponent<Assets::GameEngine::PoliceScript>()) {
            police->Explode();
        }
        Explode();
    }
}

void FallBombScript::Explode() {
    if (mIsExploded) {
        return;
    }
    mIsExploded = true;
    ExplosionSpawner::spawnAt(transform().position());
    engine::Object::destroy(&node());
}

}  // namespace Assets::Scripts::AView::Bullet
