/*
 * Flies an otherwise invisible boss over the car in timed passes. onUpdate runs two timers: one
 * starts a pass, the other releases pairs of bombs while a pass allows it. startPass turns the
 * bomber to the car, sets its distance along that heading and shows it; the endPass routine hides
 * and stops it again. The heading is not corrected during a pass, so the flight is a straight
 * line.
 */
#include "Assets/Scripts/AView/Boss/BomberScript.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "Assets/Scripts/AView/Boss/BossMotionUtil.h"
#include "Assets/Scripts/AView/Bullet/FallBombScript.h"
#include "Assets/Scripts/CUtility/Util/CRandomUtil.h"
#include "Assets/Scripts/UUtility/Util/UGetChildUtil.h"
#include "engine/core/CloneMap.h"
#include "engine/core/Debug.h"
#include "engine/core/Object.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneNode.h"
#include "engine/core/Time.h"
#include "engine/core/WaitSeconds.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/render/SpriteRenderer.h"

namespace Assets::Scripts::AView::Boss {

using Assets::Scripts::CUtility::Util::CRandomUtil;
using Assets::Scripts::UUtility::Util::UGetChildUtil;

namespace {

// Where a pass starts when the steps cannot say: the middle of the band.
constexpr float kBandMiddle = 23.5f;

}  // namespace

void BomberScript::onStart() {
    mChild_SpriteRenderer = UGetChildUtil::getChildComponent<engine::SpriteRenderer>(&node(), "Sprite");
    showPictures(false);
    mGameDropLeftPos = UGetChildUtil::getChildSceneNode(&node(), "DropLeftPos");
    mGameDropRightPos = UGetChildUtil::getChildSceneNode(&node(), "DropRightPos");
    startRoutine(takeTarget());
}

engine::Routine BomberScript::takeTarget() {
    co_await engine::waitSeconds(kTargetSeconds);
    mGameTarget = findCarNode();
}

void BomberScript::onUpdate() {
    if (engine::Time::timeScale() == 0.0f) {
        return;
    }
    const float dt = engine::Time::deltaTime();
    mAccSeconds_SetTarget += dt;
    mAccSeconds_DropBomb += dt;
    // This timer also runs between passes, so it is already past 0.3 s when a pass begins and the
    // first pair is released on the next frame. The two bombs get separate random delays of at
    // most 0.15 s, short enough for a pair to be out before the next is due.
    if (mAccSeconds_DropBomb >= kDropEverySeconds && mIsAllowDropBomb) {
        startRoutine(dropLater(CRandomUtil::getFloat(0.0f, kDropDelayMax), true));
        startRoutine(dropLater(CRandomUtil::getFloat(0.0f, kDropDelayMax), false));
        mAccSeconds_DropBomb = 0.0f;
    }
    // The interval must stay longer than kPassSeconds: endPass of one pass would otherwise cut the
    // following pass short.
    if (mAccSeconds_SetTarget >= kPassEverySeconds) {
        mAccSeconds_SetTarget = 0.0f;
        startPass();
    }
    if (mIsForwardToTarget) {
        BossMotionUtil::flyAhead(transform(), mSpeed * dt);
    }
}

void BomberScript::startPass() {
    if (const engine::SceneNode* target = mGameTarget.get()) {
        // Must come before bringNear, which measures and places along the bomber's forward
        // direction. Without a target the pass simply starts from where the bomber is, on its
        // present heading.
        BossMotionUtil::faceTarget(transform(), target);
        const engine::Vector3 at = target->transform().position();
        engine::Debug::log("target position:" + at.toString());
        bringNear(engine::Time::deltaTime());
    }
    showPictures(true);
    playChildSound("EngineSound");
    mIsAllowDropBomb = true;
    mIsForwardToTarget = true;
    startRoutine(endPass());
}

engine::Routine BomberScript::endPass() {
    co_await engine::waitSeconds(kPassSeconds);
    mIsForwardToTarget = false;
    showPictures(false);
    playChildSound("EngineSound", false);
    mIsAllowDropBomb = false;
}

void BomberScript::bringNear(float pFrameSeconds) {
    const engine::SceneNode* target = mGameTarget.get();
    if (target == nullptr) {
        return;
    }
    const engine::Vector3 to = target->transform().position();
    const engine::Vector3 from = transform().position();
    const engine::Vector3 forward = transform().forward();
    const float height = std::abs(to.y - from.y);
    // Distance along the ground, in the bomber's heading, from the bomber to the target.
    const float ahead = (to.x - from.x) * forward.x + (to.z - from.z) * forward.z;
    const float step = mSpeed * pFrameSeconds;
    // Ground distances that give kFarthest and kNearest in space.
    auto across = [height](float pSpace) {
        // Clamped at 0 because a height greater than pSpace would give the root of a negative
        // number.
        return std::sqrt(std::max(pSpace * pSpace - height * height, 0.0f));
    };
    float d = ahead;
    // A step no longer than the 1-unit band cannot jump over it, so the rounded-up step counts
    // below land inside. At height 0 with a step of 0.4, a distance of 30.1 needs ceil(6.1 / 0.4)
    // = 16 steps back and becomes 23.7; a distance of 10 needs ceil(13 / 0.4) = 33 steps and
    // becomes 23.2.
    if (step > 0.0f && step <= kFarthest - kNearest && height < kNearest) {
        // The steps of flying ahead while farther than kFarthest, then back while nearer than kNearest.
        if (std::hypot(d, height) > kFarthest) {
            d -= std::ceil((d - across(kFarthest)) / step) * step;
        }
        if (std::hypot(d, height) < kNearest) {
            d += std::ceil((across(kNearest) - d) / step) * step;
        }
    } else if (height < kBandMiddle) {
        // Goes straight to the middle of the band: 23.5 along the ground at height 0, about 21.3
        // at height 10.
        d = across(kBandMiddle);
    } else if (height <= kFarthest) {
        // The height alone, 23.5 to 24, already puts the bomber in the band, so it starts directly
        // above or below the target.
        d = 0.0f;
    } else {
        // Out of reach in height: the pass starts as far along the ground.
        d = kBandMiddle;
    }
    // Any sideways offset is dropped, so the line of flight passes through the target's ground
    // position. The bomber keeps its own height.
    const engine::Vector3 place(to.x - forward.x * d, from.y, to.z - forward.z * d);
    transform().setPosition(place);
}

engine::Routine BomberScript::dropLater(float pDelaySeconds, bool pIsLeft) {
    co_await engine::waitSeconds(pDelaySeconds);
    // The pass is not checked again after the delay, so a bomb already scheduled still falls when
    // the pass has just ended.
    dropBomb(pIsLeft);
}

void BomberScript::dropBomb(bool pIsLeft) {
    const engine::SceneNode* drop = pIsLeft ? mGameDropLeftPos.get() : mGameDropRightPos.get();
    if (drop == nullptr) {
        return;
    }
    static const auto bomb = std::string(Bullet::FallBombScript::kPrefabPath);
    // The bomb takes the release point's position but not the bomber's rotation. It is not entered
    // in mCListMissile, so the boss's death does not explode it through that list.
    engine::Object::instantiate(engine::Resources::loadPrefab(bomb), drop->transform().position(),
                                engine::Quaternion::identity());
}

void BomberScript::remapReferences(const engine::CloneMap& map) {
    // The copy constructor copies these references as they are; without the remap a clone would go
    // on using the original's children. The car lies outside the boss and needs none.
    map.remap(mChild_SpriteRenderer);
    map.remap(mGameDropLeftPos);
    map.remap(mGameDropRightPos);
}

}  // namespace Assets::Scripts::AView::Boss
