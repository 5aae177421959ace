/*
 * Moves a boss car that alternates between following the player and dashing in a straight line.
 * onUpdate counts the time between dashes, sets the speed and picks the movement from mIsBoostUp.
 * startDash raises that flag together with the fast animation, sound and trail, and the endDash
 * routine lowers it again. As the timer counts from the start of a dash, 4 s of dashing leave
 * about 1 s of following.
 */
#include "Assets/Scripts/AView/Boss/BoostCarScript.h"

#include "Assets/GameEngine/Effects/SketchFadeEffect.h"
#include "Assets/GameEngine/FollowIcons.h"
#include "Assets/Scripts/AView/Boss/BossMotionUtil.h"
#include "Assets/Scripts/UUtility/UI/USpriteCustomAnimateScript.h"
#include "Assets/Scripts/UUtility/Util/UGetChildUtil.h"
#include "engine/core/CloneMap.h"
#include "engine/core/Object.h"
#include "engine/core/SceneNode.h"
#include "engine/core/Time.h"
#include "engine/core/WaitSeconds.h"
#include "engine/render/SpriteRenderer.h"

namespace Assets::Scripts::AView::Boss {

using Assets::Scripts::UUtility::UI::USpriteCustomAnimateScript;
using Assets::Scripts::UUtility::Util::UGetChildUtil;

namespace {

constexpr const char* kNormal = "Normal";
constexpr const char* kFast = "Fast";

}  // namespace

void BoostCarScript::onCreate() {
    // Looked up at creation, so that onStart can already play the animation.
    mChild_USpriteCustomAnimateScript =
        UGetChildUtil::getChildComponent<USpriteCustomAnimateScript>(&node(), "Sprite");
    mGhost = UGetChildUtil::getChildComponent<engine::SpriteRenderer>(&node(), "Ghost");
}

void BoostCarScript::onStart() {
    if (USpriteCustomAnimateScript* animate = mChild_USpriteCustomAnimateScript.get()) {
        animate->playAnimateLoop(kNormal);
    }
    playChildSound("EngineSound");
    startRoutine(takeTarget());
}

engine::Routine BoostCarScript::takeTarget() {
    co_await engine::waitSeconds(kTargetSeconds);
    mGameTarget = findCarNode();
    if (FollowIcons* icons = FollowIcons::instance.get()) {
        // Registers the sprite with the icons; the base class's dieExplode removes it again.
        icons->assignBossBody(UGetChildUtil::getChildComponent<engine::SpriteRenderer>(&node(), "Sprite"));
    }
}

void BoostCarScript::onUpdate() {
    if (engine::Time::timeScale() == 0.0f) {
        return;
    }
    const float dt = engine::Time::deltaTime();
    mAccSeconds_SetTarget += dt;
    if (mAccSeconds_SetTarget >= kDashEverySeconds) {
        // Reset even when there is no target, so a missed dash waits a full interval for the next
        // chance.
        mAccSeconds_SetTarget = 0.0f;
        if (mGameTarget) {
            startDash();
        }
    }
    if (mIsBoostUp) {
        // The limit is tested before the speed is raised, so the last step may pass it. With
        // frames of 0.02 s the speed grows by 0.6 from 5.5 to 15.7, then to 16.3, and stays there;
        // this takes about 0.35 s.
        if (mSpeed <= kDashTopSpeed) {
            mSpeed += kDashAcceleration * dt;
        }
    } else {
        // Ends the extra speed on the first frame after a dash, and replaces the initial 6.0 on
        // the first update.
        mSpeed = kFollowSpeed;
    }
    if (mIsBoostUp) {
        // A dash does not steer: the heading stays the one it began with.
        BossMotionUtil::flyAhead(transform(), mSpeed * dt);
    } else {
        // Both calls do nothing without a target, so the car stands still until takeTarget has
        // found one.
        BossMotionUtil::faceTarget(transform(), mGameTarget.get());
        BossMotionUtil::chase(transform(), mGameTarget.get(), mSpeed * dt);
    }
}

void BoostCarScript::startDash() {
    // The last turn before the dash; onUpdate does not steer again until endDash clears
    // mIsBoostUp.
    BossMotionUtil::faceTarget(transform(), mGameTarget.get());
    if (USpriteCustomAnimateScript* animate = mChild_USpriteCustomAnimateScript.get()) {
        animate->playAnimateLoop(kFast);
    }
    mIsBoostUp = true;
    setTrail(true);
    playChildSound("BoostSound");
    startRoutine(endDash());
}

engine::Routine BoostCarScript::endDash() {
    co_await engine::waitSeconds(kDashSeconds);
    if (USpriteCustomAnimateScript* animate = mChild_USpriteCustomAnimateScript.get()) {
        animate->playAnimateLoop(kNormal);
    }
    mIsBoostUp = false;
    setTrail(false);
}

void BoostCarScript::setTrail(bool pIsOn) {
    if (!pIsOn) {
        engine::Object::destroy(mTrail.get());
        // Clearing the reference lets the next dash pass the check below and add a new trail.
        mTrail.reset();
        return;
    }
    // Keeps at most one trail running, and none when there is no ghost picture to copy.
    if (mTrail || !mGhost) {
        return;
    }
    // A new trail each dash: its copies run on their own, so they fade out after the dash too.
    SketchFadeEffect* trail = node().addComponent<SketchFadeEffect>();
    trail->sprite = mGhost;
    trail->fadeTimer = kTrailHoldSeconds;
    mTrail = trail;
}

void BoostCarScript::remapReferences(const engine::CloneMap& map) {
    // Points a clone at its own sprite, ghost and trail instead of the original's.
    map.remap(mChild_USpriteCustomAnimateScript);
    map.remap(mGhost);
    map.remap(mTrail);
}

}  // namespace Assets::Scripts::AView::Boss
