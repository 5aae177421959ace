/*
 * Adds a backward missile to each volley of the tank it extends and gives it its own blood. Both
 * overrides call the base version first.
 */
#include "Assets/Scripts/AView/Boss/FinalTankScript.h"

#include "Assets/Scripts/AView/Bullet/MissileBScript.h"
#include "engine/core/SceneNode.h"

namespace Assets::Scripts::AView::Boss {

void FinalTankScript::onCreate() {
    Tank3Script::onCreate();
    // Set after the base onCreate so that these values are the ones that remain.
    mBloodFull = kBlood;
    mBloodCurrent = kBlood;
}

void FinalTankScript::fire() {
    Tank3Script::fire();
    if (P_Missile_Prefab == nullptr) {
        return;
    }
    engine::SceneNode* muzzle = findMuzzle("M1");
    if (muzzle == nullptr) {
        return;
    }
    // Half a turn from the head's heading, so the missile leaves behind the gun.
    engine::SceneNode* shot =
        createShot(P_Missile_Prefab, muzzle->transform().position(), getHeadWorldHeading() + 180.0f);
    if (shot == nullptr) {
        return;
    }
    if (auto* missile = shot->getComponent<Bullet::MissileBScript>()) {
        missile->mGameFireOwner = &node();
        missile->P_FreezeRotateSeconds = kMissileStraightSeconds;
        // Listed so that the boss's death explodes it.
        mCListMissile.add(shot);
    }
    showShot(muzzle);
}

}  // namespace Assets::Scripts::AView::Boss
