/*
 * Gives the tank more blood and a three-barrel volley, while aiming, timing and damage stay with
 * TankScript, whose onUpdate calls this fire().
 */
#include "Assets/Scripts/AView/Boss/Tank3Script.h"

#include "Assets/Scripts/AView/Bullet/BulletScript.h"
#include "engine/core/SceneNode.h"

namespace Assets::Scripts::AView::Boss {

void Tank3Script::onCreate() {
    TankScript::onCreate();
    // Both fields change together because the blood bar shows their ratio: one ram then leaves 7 /
    // 8, or 0.875.
    mBloodFull = kBlood;
    mBloodCurrent = kBlood;
}

void Tank3Script::fire() {
    if (P_Bullet_Prefab == nullptr) {
        return;
    }
    const float heading = getHeadWorldHeading();
    struct Barrel {
        const char* muzzle;
        float turn;
    };
    // The sums may leave the 0 to 360 range without changing the direction: heading 350 gives 350,
    // 367 (the same as 7) and 333. A missing muzzle drops just its own barrel.
    for (const Barrel& barrel : {Barrel{"F1", 0.0f}, Barrel{"F2", kFanDegrees}, Barrel{"F3", -kFanDegrees}}) {
        engine::SceneNode* muzzle = findMuzzle(barrel.muzzle);
        if (muzzle == nullptr) {
            continue;
        }
        engine::SceneNode* shot =
            createShot(P_Bullet_Prefab, muzzle->transform().position(), heading + barrel.turn);
        if (shot == nullptr) {
            continue;
        }
        if (auto* bullet = shot->getComponent<Bullet::BulletScript>()) {
            bullet->mGameFireOwner = &node();
        }
        showShot(muzzle);
    }
}

}  // namespace Assets::Scripts::AView::Boss
