/*
 * Keeps a helicopter at a fixed offset from the car and fires missiles from there on a repeating
 * timer. onStart launches everything: the routines that find the car and show the pictures, the
 * firing and an endless tween. The tween changes only mVectorDiff, which onUpdate adds to the
 * hover position.
 */
#include "Assets/Scripts/AView/Boss/HelicopterScript.h"

#include "Assets/GameEngine/FieldSoundUtil.h"
#include "Assets/GameEngine/FollowIcons.h"
#include "Assets/Scripts/UUtility/Util/UGetChildUtil.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/CloneMap.h"
#include "engine/core/Object.h"
#include "engine/core/Prefab.h"
#include "engine/core/SceneNode.h"
#include "engine/core/Time.h"
#include "engine/core/WaitSeconds.h"
#include "engine/math/Quaternion.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"

namespace Assets::Scripts::AView::Boss {

using Assets::Scripts::UUtility::Util::UGetChildUtil;

// Copies only the prefabs and the wobble. The target and the searchlight are left out: a clone
// sharing the searchlight would destroy the original's in onDestroy and would not create its own.
HelicopterScript::HelicopterScript(const HelicopterScript& other)
    : BaseBossScript(other),
      P_Missile_Prefab(other.P_Missile_Prefab),
      P_Searchlight_Prefab(other.P_Searchlight_Prefab),
      mVectorDiff(other.mVectorDiff) {}

void HelicopterScript::onCreate() {
    mChild_SpriteRenderer = UGetChildUtil::getChildComponent<engine::SpriteRenderer>(&node(), "Sprite");
    // Hidden until showLater; the helicopter already follows the car and can fire in the meantime.
    showPictures(false);
}

void HelicopterScript::onStart() {
    startRoutine(takeTarget());
    startRoutine(showLater());
    // Firing has its own timer and depends on neither the target nor the pictures.
    invokeRepeating([this] { fireMissile(); }, kFireFirstSeconds, kFireEverySeconds);
    // Linked to the helicopter: it ends with it.
    engine::Tween::to([this] { return mVectorDiff; },
                      [this](const engine::Vector3& pDiff) { mVectorDiff = pDiff; }, kWobbleEnd,
                      kWobbleSeconds)
        .setEase(engine::Ease::InOutFlash)
        .setLoops(-1, engine::LoopType::Yoyo)
        .setLink(*this);
}

engine::Routine HelicopterScript::takeTarget() {
    co_await engine::waitSeconds(kTargetSeconds);
    mGameTarget = findCarNode();
    // It hovers beyond the screen's corner: the marker at the edge shows where its missiles come
    // from.
    if (FollowIcons* icons = FollowIcons::instance.get()) {
        icons->assignBossBody(mChild_SpriteRenderer.get());
    }
}

engine::Routine HelicopterScript::showLater() {
    co_await engine::waitSeconds(kShowSeconds);
    showPictures(true);
    playChildSound("RotorSound");
    // Creates at most one searchlight, turned to the same heading as the missiles.
    if (P_Searchlight_Prefab != nullptr && !mGameSearchlight) {
        mGameSearchlight =
            engine::Object::instantiate(P_Searchlight_Prefab, transform().position(),
                                        engine::Quaternion::euler(0.0f, kMissileHeading, 0.0f));
    }
}

void HelicopterScript::onUpdate() {
    if (engine::Time::timeScale() == 0.0f) {
        return;
    }
    if (const engine::SceneNode* target = mGameTarget.get()) {
        // The position is rebuilt from the car's each frame, so the helicopter follows without lag
        // and the wobble does not add up.
        transform().setPosition(target->transform().position() + kHoverOffset + mVectorDiff);
    }
}

void HelicopterScript::fireMissile() {
    // A boss that has died fires nothing more: its death exploded the missiles it had.
    if (P_Missile_Prefab == nullptr || isDieExploded()) {
        return;
    }
    // Missiles leave at the fixed kMissileHeading, whatever way the helicopter faces.
    engine::SceneNode* missile = engine::Object::instantiate(
        P_Missile_Prefab, transform().position(), engine::Quaternion::euler(0.0f, kMissileHeading, 0.0f));
    if (missile == nullptr) {
        return;
    }
    // The sound option is applied once, as the missile is created, to each audio source found on
    // it.
    for (auto* source : missile->getComponentsInChildren<engine::AudioSource>()) {
        source->setMute(!FieldSoundUtil::isSoundOn());
    }
    // Recorded so that dieExplodeMissile can reach it.
    mCListMissile.add(missile);
}

void HelicopterScript::onDestroy() {
    // The searchlight is created as an object of its own, not under the helicopter's node, so it
    // has to be destroyed explicitly.
    engine::Object::destroy(mGameSearchlight.get());
}

void HelicopterScript::remapReferences(const engine::CloneMap& map) {
    map.remap(mChild_SpriteRenderer);
}

}  // namespace Assets::Scripts::AView::Boss
