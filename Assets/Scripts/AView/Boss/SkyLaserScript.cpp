/*
 * Drives a laser that waits hidden, then chases the car at a speed set by its mood. onStart
 * launches two timers: takeTarget looks up the car after 1 s, and startTrace shows the laser and
 * opens onUpdate after 3 s, so the lookup comes before the first chase step. onUpdate then runs
 * two phases, a rush that ends at the first check finding the car near, and a calm phase whose
 * timer turns it angry. Mood changes go through setMood, which keeps speed, picture and hum in
 * step; a trigger contact uses it to calm the laser.
 */
#include "Assets/Scripts/AView/Boss/SkyLaserScript.h"

#include "Assets/GameEngine/FollowIcons.h"
#include "Assets/Scripts/AView/Boss/BossMotionUtil.h"
#include "Assets/Scripts/UUtility/UI/USpriteChangeScript.h"
#include "Assets/Scripts/UUtility/Util/UGetChildUtil.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/CloneMap.h"
#include "engine/core/ContactTypes.h"
#include "engine/core/Debug.h"
#include "engine/core/SceneNode.h"
#include "engine/core/Time.h"
#include "engine/core/WaitSeconds.h"
#include "engine/math/Vector3.h"
#include "engine/render/SpriteRenderer.h"

namespace Assets::Scripts::AView::Boss {

using Assets::Scripts::UUtility::UI::USpriteChangeScript;
using Assets::Scripts::UUtility::Util::UGetChildUtil;

namespace {

// The hum of a fast or angry laser.
constexpr float kFastPitch = 1.45f;

}  // namespace

void SkyLaserScript::onCreate() {
    engine::SceneNode* sprite = UGetChildUtil::getChildSceneNode(&node(), "Sprite");
    mChild_USpriteChangeScript = UGetChildUtil::getComponent<USpriteChangeScript>(sprite);
    mChild_SpriteRenderer = UGetChildUtil::getComponent<engine::SpriteRenderer>(sprite);
    showPictures(false);
}

void SkyLaserScript::onStart() {
    startRoutine(takeTarget());
    startRoutine(startTrace());
}

engine::Routine SkyLaserScript::takeTarget() {
    co_await engine::waitSeconds(kTargetSeconds);
    mGameTarget = findCarNode();
    if (FollowIcons* icons = FollowIcons::instance.get()) {
        icons->assignBossBody(mChild_SpriteRenderer.get());
    }
}

engine::Routine SkyLaserScript::startTrace() {
    co_await engine::waitSeconds(kTraceSeconds);
    showPictures(true);
    playChildSound("HumSound");
    mIsStartTrace = true;
}

void SkyLaserScript::onUpdate() {
    if (engine::Time::timeScale() == 0.0f || !mIsStartTrace) {
        return;
    }
    const float dt = engine::Time::deltaTime();
    // The rush is the opening phase: mIsStartBoost starts true, and nothing here sets it again
    // once a check clears it. Until the first check, 1.5 s into the chase, mSpeed still holds the
    // calm 5.5.
    if (mIsStartBoost) {
        mAccSeconds_CheckDistance += dt;
        if (mAccSeconds_CheckDistance >= kCheckSeconds) {
            mAccSeconds_CheckDistance = 0.0f;
            // Without a car mDist keeps its last value; the initial 100 is above kRushDistance, so
            // the rush then goes on.
            if (const engine::SceneNode* target = mGameTarget.get()) {
                mDist = engine::Vector3::distance(transform().position(), target->transform().position());
            }
            if (mDist >= kRushDistance) {
                setMood(kRushSpeed, kFastPicture);
            } else {
                setMood(kCalmSpeed, kCalmPicture);
                mIsStartBoost = false;
            }
        }
    } else {
        mAccSeconds_Angry += dt;
        if (mAccSeconds_Angry >= kAngrySeconds) {
            mAccSeconds_Angry = 0.0f;
            setMood(kAngrySpeed, kFastPicture);
            playChildSound("AngrySound");
        }
    }
    BossMotionUtil::chase(transform(), mGameTarget.get(), mSpeed * dt);
}

void SkyLaserScript::onTriggerEnter(const engine::TriggerContact& other) {
    engine::Debug::log("LaserScript OnTriggerEnter:" +
                       (other.node != nullptr ? other.node->name() : std::string()));
    // The rush flag is left alone, so a touch during the rush slows the laser just until the next
    // distance check, which may set the rush speed again.
    mAccSeconds_Angry = 0.0f;
    setMood(kCalmSpeed, kCalmPicture);
}

void SkyLaserScript::setMood(float pSpeed, int pPicture) {
    mSpeed = pSpeed;
    if (USpriteChangeScript* change = mChild_USpriteChangeScript.get()) {
        change->reflashSpriteByIndex(pPicture);
    }
    if (engine::SceneNode* hum = node().findChild("HumSound")) {
        if (auto* source = hum->getComponent<engine::AudioSource>()) {
            // The pitch follows the picture, not the speed: the rush at 15 and the anger at 10
            // both hum at 1.45.
            source->setPitch(pPicture == kCalmPicture ? 1.0f : kFastPitch);
        }
    }
}

void SkyLaserScript::remapReferences(const engine::CloneMap& map) {
    map.remap(mChild_USpriteChangeScript);
    map.remap(mChild_SpriteRenderer);
}

}  // namespace Assets::Scripts::AView::Boss
