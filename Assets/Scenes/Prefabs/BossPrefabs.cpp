/*
 * Assembles the four boss tanks and their three kinds of shot out of nodes, sprites, colliders and
 * scripts. Registration ties each builder function to a resource path, and a builder then fills
 * the root node it is given. Each tank builder adds its own script first and passes it to the
 * shared buildTank with a table of pictures, sizes and muzzle positions. The script receives only
 * the turret node and two shot templates as fields; the muzzles, blood bar and sounds are left in
 * the tree under fixed names, so renaming those nodes is a change to the template's interface.
 */
#include "Assets/Scenes/Prefabs/BossPrefabs.h"

#include <initializer_list>
#include <string>

#include "Assets/Art/ArtNames.h"
#include "Assets/GameEngine/Effects/BloodScript.h"
#include "Assets/GameEngine/Effects/MuzzleFlash.h"
#include "Assets/Scenes/Prefabs/PrefabKit.h"
#include "Assets/Scripts/AView/Boss/FinalTankScript.h"
#include "Assets/Scripts/AView/Boss/RocketTankScript.h"
#include "Assets/Scripts/AView/Boss/Tank3Script.h"
#include "Assets/Scripts/AView/Boss/TankScript.h"
#include "Assets/Scripts/AView/Bullet/BulletScript.h"
#include "Assets/Scripts/AView/Bullet/FallBombScript.h"
#include "Assets/Scripts/AView/Bullet/MissileBScript.h"
#include "Assets/Scripts/AView/Data/LevelStageUtil.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Prefab.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneNode.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/SpriteRenderer.h"

namespace {

using namespace Assets::Scripts::AView::Boss;
using namespace Assets::Scripts::AView::Bullet;
using Assets::Scripts::AView::Data::LevelStageUtil;
using engine::SceneNode;
using engine::Vector2;
using engine::Vector3;

// Sorting orders on the ground: shots and the tanks under the cars (the tanks are triggers the
// car drives through), bombs between, the flashes and the blood bar over everything but the
// off-screen markers.
constexpr int kShotOrder = 5;
constexpr int kBossOrder = 6;
constexpr int kTurretOrder = 7;
constexpr int kBombOrder = 9;
constexpr int kFlashOrder = 30;
constexpr int kBloodOrder = 44;
// Divides picture pixels into world units, so the trigger and the blood bar's place follow the
// body picture's size.
constexpr float kPixels = ArtNames::kWorldPixelsPerUnit;
// Applied to the tank's root, so every child position and collider size below is given before this
// enlargement.
constexpr float kTankScale = 1.2f;

// Takes the path from the stage table instead of repeating it, so a tank is registered under the
// same path the table gives for its stage.
std::string path(std::int32_t pStage) {
    return std::string(LevelStageUtil::get(pStage).bossPath);
}

// The boss missile: more drag than the field's missile, so that its straight flight, which has no
// speed limit, stays near the limit of its steering flight (about 8 units a second).
void buildBossMissile(SceneNode& root) {
    root.setTag("Missile");
    PrefabKit::groundSprite(root, "Sprite", PrefabKit::sprite(ArtNames::kBossMissile, 48.0f, 128.0f),
                            kShotOrder);
    // The pivot is the middle of the flame's top edge, so the flame trails back from its node
    // behind the missile. One order lower than the body, it is tucked under the tail.
    PrefabKit::groundSprite(root, "Flame",
                            PrefabKit::sprite(ArtNames::kMissileFlame, 40.0f, 64.0f, Vector2(0.5f, 1.0f)),
                            kShotOrder - 1, Vector3(0.0f, 0.0f, -0.62f));
    auto* body = root.addComponent<engine::Rigidbody>();
    body->setMass(1.0f);
    body->setDrag(2.5f);
    // Keeps collisions from spinning the missile; its heading changes only when code turns it.
    body->setFreezeRotation(true);
    auto* collider = root.addComponent<engine::BoxCollider>();
    collider->setSize(Vector3(0.32f, 0.5f, 1.1f));
    PrefabKit::sound(root, ArtNames::kSoundMissileLaunch, false)->setVolume(0.6f);
    root.addComponent<MissileBScript>()->rigid = body;
}

// The pivot is measured from the picture's bottom: 64 - 20 = 44, and 44 / 64 = 0.6875. That puts
// the root, and the hit circle around it, on the shell and not in the middle of the trail.
void buildBullet(SceneNode& root) {
    root.setTag("Bullet");
    // The shell sits 20 pixels below the picture's top, its trail behind it.
    PrefabKit::groundSprite(
        root, "Sprite", PrefabKit::sprite(ArtNames::kBossBullet, 48.0f, 64.0f, Vector2(0.5f, 44.0f / 64.0f)),
        kShotOrder);
    auto* body = root.addComponent<engine::Rigidbody>();
    body->setMass(0.2f);
    // Without drag the bullet keeps the speed it is given, unlike the missile, which is slowed all
    // the time.
    body->setDrag(0.0f);
    body->setFreezeRotation(true);
    PrefabKit::circle(root, 0.12f, true);
    root.addComponent<BulletScript>();
}

// Gets no Rigidbody, unlike the other two shots, so no velocity carries it; its movement has to
// come from its script.
void buildFallBomb(SceneNode& root) {
    root.setTag("FallBomb");
    PrefabKit::groundSprite(root, "Sprite", PrefabKit::sprite(ArtNames::kFallBomb, 128.0f, 128.0f),
                            kBombOrder);
    PrefabKit::circle(root, 0.55f, true);
    root.addComponent<FallBombScript>();
}

// The position also sets the firing direction, which runs from the ring through the point. A
// muzzle at (0, 0) would have no direction, so keep it off the centre.
struct Muzzle {
    const char* name;
    // In the turret picture's plane, units from the ring: x to the right, y along the gun.
    float x;
    float y;
};

// Sizes are in picture pixels; buildTank turns them into world units where it needs them.
struct TankLook {
    const char* body;
    float bodyWidth;
    float bodyHeight;
    const char* turret;
    float turretSize;
    // Only views the braces written in the call and owns nothing, so a TankLook must be used
    // within that call and not stored.
    std::initializer_list<Muzzle> muzzles;
};

// A muzzle under the turret with its flash, turned to point away from the ring.
void buildMuzzle(SceneNode& head, const Muzzle& muzzle) {
    SceneNode* node = SceneNode::create(muzzle.name, &head);
    node->transform().setLocalPosition(Vector3(muzzle.x, muzzle.y, 0.0f));
    // Turns the node's up axis onto the line from the ring to the muzzle. (0, 1.02) needs no turn,
    // (0.441, 0.938) leans about 25 degrees to the right, and (0, -1.14) points backwards.
    node->transform().setLocalRotation(
        engine::Quaternion::fromToRotation(Vector3::up(), Vector3(muzzle.x, muzzle.y, 0.0f)));
    SceneNode* flash = SceneNode::create("Flash", node);
    flash->transform().setLocalPosition(Vector3(0.0f, 0.0f, -0.01f));
    auto* sprite = flash->addComponent<engine::SpriteRenderer>();
    // The pivot at the bottom middle makes the flash grow outwards from the muzzle along that up
    // axis.
    sprite->setSprite(PrefabKit::sprite(ArtNames::kMuzzleFlash, 80.0f, 96.0f, Vector2(0.5f, 0.0f)));
    sprite->setSortingOrder(kFlashOrder);
    // Hidden from the start; the MuzzleFlash component is given this renderer to show it.
    sprite->setEnabled(false);
    node->addComponent<MuzzleFlash>()->P_Sprite = sprite;
}

// The blood bar over the tank's front: a frame, and the fill "BloodScale" scaled from its left.
void buildBloodBar(SceneNode& root, float pAhead) {
    engine::SpriteRenderer* frame =
        PrefabKit::groundSprite(root, "SpriteBlood", PrefabKit::sprite(ArtNames::kBloodFrame, 176.0f, 32.0f),
                                kBloodOrder, Vector3(0.0f, 0.1f, pAhead));
    SceneNode& bar = frame->node();
    SceneNode* scale = SceneNode::create("BloodScale", &bar);
    // The node sits at the bar's left end and the fill's pivot is its left edge, so scaling x to
    // 0.5 halves the fill while the left end stays put. A centred pivot would shrink it from both
    // sides.
    scale->transform().setLocalPosition(Vector3(-0.8f, 0.0f, 0.0f));
    auto* fill = scale->addComponent<engine::SpriteRenderer>();
    fill->setSprite(PrefabKit::sprite(ArtNames::kBloodFill, 160.0f, 16.0f, Vector2(0.0f, 0.5f)));
    fill->setSortingOrder(kBloodOrder + 1);
    bar.addComponent<BloodScript>();
}

// Expects the tank's script to be on the root already and fills in its fields at the end, once the
// turret exists.
void buildTank(SceneNode& root, TankScript& tank, const TankLook& look) {
    root.setTag("Tank");
    // A boss towers over the cars: the whole tank, its trigger and muzzles too, a fifth larger
    // than its pictures.
    root.transform().setLocalScale(Vector3(kTankScale, kTankScale, kTankScale));
    PrefabKit::groundSprite(root, "SpriteBody", PrefabKit::sprite(look.body, look.bodyWidth, look.bodyHeight),
                            kBossOrder);
    engine::SpriteRenderer* turret = PrefabKit::groundSprite(
        root, "SpriteHead", PrefabKit::sprite(look.turret, look.turretSize, look.turretSize), kTurretOrder,
        Vector3(0.0f, 0.02f, -0.05f));
    for (const Muzzle& muzzle : look.muzzles) {
        // Muzzles hang under the turret and not under the root, so they turn with the gun.
        buildMuzzle(turret->node(), muzzle);
    }
    // Half the body's length reaches from the centre to the front edge, and 0.35 is the gap beyond
    // it. The root's scale applies too, so the gap comes out as 0.35 * 1.2 = 0.42 world units.
    buildBloodBar(root, look.bodyHeight / kPixels * 0.5f + 0.35f);
    auto* trigger = root.addComponent<engine::BoxCollider>();
    // A little smaller than the picture, so touching its very edge does not count: a body of 192
    // by 224 pixels gets a trigger of about 163 by 202, before the root's scale.
    trigger->setSize(Vector3(look.bodyWidth / kPixels * 0.85f, 1.0f, look.bodyHeight / kPixels * 0.9f));
    trigger->setIsTrigger(true);
    PrefabKit::sound(*SceneNode::create("FireSound", &root), ArtNames::kSoundTankFire, false, false)
        ->setVolume(0.8f);
    PrefabKit::sound(*SceneNode::create("HitSound", &root), ArtNames::kSoundTankHit, false, false);
    tank.P_GameSpriteHead = &turret->node();
    // The shots are looked up while the tank is being built, so their paths must be registered by
    // then.
    tank.P_Bullet_Prefab = engine::Resources::loadPrefab(std::string(BossPrefabs::kBullet));
    tank.P_Missile_Prefab = engine::Resources::loadPrefab(std::string(BossPrefabs::kMissileB));
}

void buildTank1(SceneNode& root) {
    auto* tank = root.addComponent<TankScript>();
    buildTank(root, *tank,
              {ArtNames::kTankBody, 192, 224, ArtNames::kTankTurret, 224, {{"F1", 0.0f, 1.02f}}});
}

void buildRocketTank(SceneNode& root) {
    auto* tank = root.addComponent<RocketTankScript>();
    buildTank(root, *tank,
              {ArtNames::kRocketTankBody, 192, 224, ArtNames::kRocketTankTurret, 176, {{"F1", 0.0f, 0.7f}}});
    // Has to follow buildTank, which assigns both fields. From here on whatever this tank fires as
    // its bullet is the missile.
    tank->P_Bullet_Prefab = tank->P_Missile_Prefab;
}

// Three guns: F1 straight ahead, F2 and F3 mirrored about it with opposite x.
void buildTank3(SceneNode& root) {
    auto* tank = root.addComponent<Tank3Script>();
    buildTank(root, *tank,
              {ArtNames::kTank3Body,
               208,
               240,
               ArtNames::kTank3Turret,
               240,
               {{"F1", 0.0f, 1.08f}, {"F2", 0.441f, 0.938f}, {"F3", -0.441f, 0.938f}}});
}

// The same front fan as the third tank on a larger turret, plus M1, whose negative y places it at
// the back, facing away from the guns.
void buildFinalTank(SceneNode& root) {
    auto* tank = root.addComponent<FinalTankScript>();
    buildTank(root, *tank,
              {ArtNames::kFinalTankBody,
               240,
               272,
               ArtNames::kFinalTankTurret,
               272,
               {{"F1", 0.0f, 1.24f}, {"F2", 0.502f, 1.052f}, {"F3", -0.502f, 1.052f}, {"M1", 0.0f, -1.14f}}});
}

}  // namespace

// The shots come first because the tank builders load them by path. The tanks go to the stage
// table's entries 2, 4, 6 and 8.
void BossPrefabs::registerPrefabs() {
    engine::Prefab::registerPrefab(std::string(kMissileB), buildBossMissile);
    engine::Prefab::registerPrefab(std::string(kBullet), buildBullet);
    engine::Prefab::registerPrefab(std::string(kFallBomb), buildFallBomb);
    engine::Prefab::registerPrefab(path(2), buildTank1);
    engine::Prefab::registerPrefab(path(4), buildRocketTank);
    engine::Prefab::registerPrefab(path(6), buildTank3);
    engine::Prefab::registerPrefab(path(8), buildFinalTank);
}
