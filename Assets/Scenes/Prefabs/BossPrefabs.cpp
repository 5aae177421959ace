#include "Assets/Scenes/Prefabs/BossPrefabs.h"

#include <string>

#include "Assets/Art/ArtNames.h"
#include "Assets/Scenes/Prefabs/PrefabKit.h"
#include "Assets/Scripts/AView/Boss/BaseBossScript.h"
#include "Assets/Scripts/AView/Bullet/MissileBScript.h"
#include "Assets/Scripts/AView/Data/LevelStageUtil.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Prefab.h"
#include "engine/core/SceneNode.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"

namespace {

using Assets::Scripts::AView::Bullet::MissileBScript;
using Assets::Scripts::AView::Data::LevelStageUtil;

constexpr int kBossOrder = 7;
constexpr int kShotOrder = 20;

// A boss that only stands there, for the stages whose own boss is still to come: a survival stage
// runs its count-down against it and ends.
void buildStandInBoss(engine::SceneNode& root) {
    root.setTag("Boss");
    PrefabKit::groundSprite(root, "Sprite", PrefabKit::sprite(ArtNames::kBossStandIn, 192.0f, 192.0f),
                            kBossOrder);
    root.addComponent<Assets::Scripts::AView::Boss::BaseBossScript>();
}

// The boss missile: a heavier body than the field's missile with more drag, so that its straight
// flight does not outrun the car by much before it steers.
void buildBossMissile(engine::SceneNode& root) {
    root.setTag("Missile");
    PrefabKit::groundSprite(root, "Sprite", PrefabKit::sprite(ArtNames::kBossMissile, 48.0f, 128.0f),
                            kShotOrder);
    PrefabKit::groundSprite(
        root, "Flame", PrefabKit::sprite(ArtNames::kMissileFlame, 40.0f, 64.0f, engine::Vector2(0.5f, 1.0f)),
        kShotOrder - 1, engine::Vector3(0.0f, 0.0f, -0.62f));
    auto* body = root.addComponent<engine::Rigidbody>();
    body->setMass(1.0f);
    body->setDrag(1.5f);
    body->setFreezeRotation(true);
    auto* collider = root.addComponent<engine::BoxCollider>();
    collider->setSize(engine::Vector3(0.32f, 0.5f, 1.1f));
    PrefabKit::sound(root, ArtNames::kSoundMissileLaunch, false)->setVolume(0.6f);
    auto* missile = root.addComponent<MissileBScript>();
    missile->rigid = body;
}

}  // namespace

void BossPrefabs::registerPrefabs() {
    engine::Prefab::registerPrefab(std::string(kMissileB), buildBossMissile);
    for (std::int32_t stage = LevelStageUtil::kFirstStage; stage <= LevelStageUtil::kLastStage; ++stage) {
        engine::Prefab::registerPrefab(std::string(LevelStageUtil::get(stage).bossPath), buildStandInBoss);
    }
}
