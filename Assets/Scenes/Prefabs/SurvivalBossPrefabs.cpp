/*
 * Builds the four bosses and the objects that two of them use: the helicopter's missile and
 * searchlight, and the sky laser's and bomber's looping effects. Each builder stacks flat pictures
 * in fixed sorting orders, adds silent sounds on named children and attaches the boss script last.
 * The boss paths come from the level stage table, the others from constants. The helicopter, laser
 * and bomber builders load further templates by path as they run, so those templates have to be
 * registered before such a boss is built.
 */
#include "Assets/Scenes/Prefabs/SurvivalBossPrefabs.h"

#include <string>

#include "Assets/Art/ArtNames.h"
#include "Assets/GameEngine/Effects/ConstantRotation.h"
#include "Assets/GameEngine/Effects/FollowScript.h"
#include "Assets/GameEngine/Effects/LoopExecuteScript.h"
#include "Assets/GameEngine/Missile.h"
#include "Assets/Scenes/Prefabs/EffectPrefabs.h"
#include "Assets/Scenes/Prefabs/PrefabKit.h"
#include "Assets/Scripts/AView/Boss/BomberScript.h"
#include "Assets/Scripts/AView/Boss/BoostCarScript.h"
#include "Assets/Scripts/AView/Boss/HelicopterScript.h"
#include "Assets/Scripts/AView/Boss/SkyLaserScript.h"
#include "Assets/Scripts/AView/Data/LevelStageUtil.h"
#include "Assets/Scripts/UUtility/UI/USpriteChangeScript.h"
#include "Assets/Scripts/UUtility/UI/USpriteCustomAnimateScript.h"
#include "Assets/Scripts/UUtility/UI/USpriteRepeatAnimateScript.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Prefab.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneNode.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"

namespace {

using namespace Assets::Scripts::AView::Boss;
using Assets::Scripts::AView::Data::LevelStageUtil;
using Assets::Scripts::UUtility::UI::AParam;
using engine::SceneNode;
using engine::Vector2;
using engine::Vector3;

// Sorting orders: the searchlight on the ground, shadows over it, the boost car over the cars, the
// laser's glow over them, missiles under the aircraft, which fly over the clouds.
constexpr int kSearchlightOrder = 3;
// The helicopter's rotor shadow uses the next order, 9, so it lies over the shadow of the body.
constexpr int kShadowOrder = 8;
// The blur picture takes 17, one below the car.
constexpr int kBoostCarOrder = 18;
// The rocket's flame takes 20, one below the rocket.
constexpr int kRocketOrder = 21;
// The targeting ring takes 26, one above the glow.
constexpr int kLaserOrder = 25;
// The rotor takes 37, which still leaves it under the bomber at 38.
constexpr int kHelicopterOrder = 36;
constexpr int kBomberOrder = 38;

// Looks up the boss path of a stage. The table owns the path, so a boss is registered under the
// same name the stage data holds.
std::string path(std::int32_t pStage) {
    return std::string(LevelStageUtil::get(pStage).bossPath);
}

// Loads a template by path, copying the view into a string for the call.
std::shared_ptr<const engine::Prefab> prefab(std::string_view pPath) {
    return engine::Resources::loadPrefab(std::string(pPath));
}

// A sound on a child of its own, started by the boss.
void childSound(SceneNode& root, const char* pChildName, const char* pClip, bool pLoop, float pVolume) {
    // The new child belongs to the root. The false argument turns off play on awake, so the sound
    // stays silent until it is told to play.
    PrefabKit::sound(*SceneNode::create(pChildName, &root), pClip, pLoop, false)->setVolume(pVolume);
}

// Packs one named animation: its type, the time for each frame and its pictures in playing order.
// It expects boost car pictures of 128 x 288 pixels.
AParam frames(const char* pType, float pSeconds, std::initializer_list<const char*> pPictures) {
    AParam param;
    param.AnimateType = pType;
    param.FrameDuration = pSeconds;
    for (const char* picture : pPictures) {
        // The pivot lies 176 pixels above the bottom edge and so 112 below the top. The blur
        // picture, 224 high and centred, also has 112 above its pivot, so the two line up at the
        // front and the extra 64 pixels here reach out behind.
        param.PListSprite.push_back(
            PrefabKit::sprite(picture, 128.0f, 288.0f, Vector2(0.5f, 176.0f / 288.0f)));
    }
    return param;
}

// The boss has two looks, Normal and Fast, held as two animations on the one sprite child.
void buildBoostCar(SceneNode& root) {
    root.setTag("Tank");
    // The dash trail copies this blur, hidden under the car itself.
    PrefabKit::groundSprite(root, "Ghost", PrefabKit::sprite(ArtNames::kBoostCarGhost, 128.0f, 224.0f),
                            kBoostCarOrder - 1);
    // Uses the same size and pivot as the animation frames, so the car does not jump when the
    // first frame replaces this picture.
    engine::SpriteRenderer* sprite = PrefabKit::groundSprite(
        root, "Sprite",
        PrefabKit::sprite(ArtNames::kBoostCarNormal0, 128.0f, 288.0f, Vector2(0.5f, 176.0f / 288.0f)),
        kBoostCarOrder);
    auto* animate = sprite->node().addComponent<Assets::Scripts::UUtility::UI::USpriteCustomAnimateScript>();
    // Two frames of 0.08 seconds make a cycle of 0.16 seconds. The three Fast frames at 0.05 take
    // 0.15, so Fast flickers quicker though its cycle is about as long.
    animate->PListAParam.push_back(
        frames("Normal", 0.08f, {ArtNames::kBoostCarNormal0, ArtNames::kBoostCarNormal1}));
    animate->PListAParam.push_back(frames(
        "Fast", 0.05f, {ArtNames::kBoostCarFast0, ArtNames::kBoostCarFast1, ArtNames::kBoostCarFast2}));
    auto* trigger = root.addComponent<engine::BoxCollider>();
    trigger->setSize(Vector3(1.05f, 1.0f, 1.95f));
    // As a trigger it reports what it overlaps without shoving it aside.
    trigger->setIsTrigger(true);
    // The engine sound loops, while the boost sound plays once each time it is started.
    childSound(root, "EngineSound", ArtNames::kSoundBoostEngine, true, 0.45f);
    childSound(root, "BoostSound", ArtNames::kSoundBoostDash, false, 0.8f);
    root.addComponent<BoostCarScript>();
}

// Carries the same tag and Missile script as the field's missile, with a different picture, a
// smoke trail and a launch sound added.
void buildHelicopterMissile(SceneNode& root) {
    root.setTag("Missile");
    PrefabKit::groundSprite(root, "Sprite", PrefabKit::sprite(ArtNames::kHelicopterRocket, 32.0f, 96.0f),
                            kRocketOrder);
    // The flame hangs from the middle of its top edge, so it begins 0.46 behind the rocket's
    // centre and trails back from there.
    PrefabKit::groundSprite(root, "Flame",
                            PrefabKit::sprite(ArtNames::kMissileFlame, 40.0f, 64.0f, Vector2(0.5f, 1.0f)),
                            kRocketOrder - 1, Vector3(0.0f, 0.0f, -0.46f));
    // The smoke has its own node so that it comes out behind the rocket instead of at its centre.
    SceneNode* smoke = SceneNode::create("Smoke", &root);
    smoke->transform().setLocalPosition(Vector3(0.0f, 0.0f, -0.6f));
    auto* trail = smoke->addComponent<engine::ParticleSystem>();
    trail->setStartColor(engine::Color(0.86f, 0.86f, 0.88f, 0.45f));
    trail->setStartSize(0.32f);
    trail->setStartSpeed(0.25f);
    trail->setStartLifetime(0.9f);
    // With 30 puffs a second that live 0.9 seconds, about 27 are in the air at once.
    trail->setEmissionRate(30.0f);
    auto* body = root.addComponent<engine::Rigidbody>();
    body->setMass(1.0f);
    body->setDrag(0.5f);
    body->setFreezeRotation(true);
    root.addComponent<engine::BoxCollider>()->setSize(Vector3(0.3f, 0.5f, 0.95f));
    // This sound keeps the default play on awake, so the launch is heard when the missile appears.
    PrefabKit::sound(root, ArtNames::kSoundMissileLaunch, false)->setVolume(0.6f);
    // The script is given the body made above, so the body has to be added first.
    root.addComponent<Missile>()->rigid = body;
}

// The helicopter's searchlight: a pool of light on the ground that homes in on the car.
void buildSearchlight(SceneNode& root) {
    // The searchlight gets no tag and no collider, so the light itself touches nothing.
    engine::SpriteRenderer* pool = PrefabKit::groundSprite(
        root, "Sprite", PrefabKit::sprite(ArtNames::kSearchlight, 256.0f, 256.0f), kSearchlightOrder);
    pool->node().transform().setLocalScale(Vector3(1.5f, 1.5f, 1.5f));
    auto* body = root.addComponent<engine::Rigidbody>();
    body->setMass(1.0f);
    // Drag slows the body when no force acts on it, which limits how far the light overshoots
    // while it follows.
    body->setDrag(0.8f);
    body->setFreezeRotation(true);
    root.addComponent<FollowScript>()->P_Rigidbody = body;
}

// Four spinning blades under pParent, frame after frame.
void rotorBlades(SceneNode& pParent, int pOrder, const engine::Color& pTint) {
    // Created directly and not with groundSprite, because pParent is already turned flat. A second
    // quarter turn would stand the blades on edge.
    SceneNode* rotor = SceneNode::create("Rotor", &pParent);
    // In the parent's turned frame, local -z points up in the world, so this lifts the rotor 0.02
    // above the body before the root's scale.
    rotor->transform().setLocalPosition(Vector3(0.0f, 0.0f, -0.02f));
    auto* blades = rotor->addComponent<engine::SpriteRenderer>();
    blades->setSprite(PrefabKit::sprite(ArtNames::kHelicopterRotor0, 256.0f, 256.0f));
    blades->setSortingOrder(pOrder);
    blades->setColor(pTint);
    auto* spin = rotor->addComponent<Assets::Scripts::UUtility::UI::USpriteRepeatAnimateScript>();
    // At 0.025 seconds a frame, 40 pictures are shown each second.
    spin->FrameDuration = 0.025f;
    for (const char* frame : ArtNames::kHelicopterRotorFrames) {
        spin->Sprites.push_back(PrefabKit::sprite(frame, 256.0f, 256.0f));
    }
}

void buildHelicopter(SceneNode& root) {
    root.setTag("Boss");
    // The gunship faces the car from its hover point, high over the field beyond the screen's
    // corner; the low sun behind the car throws its shadow, rotor turning, onto the field ahead.
    const engine::Quaternion facing =
        engine::Quaternion::euler(90.0f, HelicopterScript::kMissileHeading, 0.0f);
    // The offset is in the root's units and grows with the root's scale of 1.25, so (-5.2, -0.04,
    // -8.4) ends up as (-6.5, -0.05, -10.5) from the helicopter in its unturned frame.
    engine::SpriteRenderer* shadow = PrefabKit::groundSprite(
        root, "Shadow", PrefabKit::sprite(ArtNames::kHelicopterShadow, 256.0f, 256.0f), kShadowOrder,
        Vector3(-5.2f, -0.04f, -8.4f));
    // Replaces the rotation groundSprite has set, which is why facing repeats the 90 degrees about
    // x before adding the heading. Body and shadow share it, so both point the same way.
    shadow->node().transform().setLocalRotation(facing);
    // Draws the same blades as the real rotor, tinted black at 30 percent opacity.
    rotorBlades(shadow->node(), kShadowOrder + 1, engine::Color(0.0f, 0.0f, 0.0f, 0.3f));
    engine::SpriteRenderer* body = PrefabKit::groundSprite(
        root, "Sprite", PrefabKit::sprite(ArtNames::kHelicopterBody, 256.0f, 256.0f), kHelicopterOrder);
    body->node().transform().setLocalRotation(facing);
    rotorBlades(body->node(), kHelicopterOrder + 1, engine::Color::white());
    // Scales the whole machine, including the shadow, its distance and both rotors.
    root.transform().setLocalScale(Vector3(1.25f, 1.25f, 1.25f));
    childSound(root, "RotorSound", ArtNames::kSoundRotor, true, 0.5f);
    auto* helicopter = root.addComponent<HelicopterScript>();
    // The script keeps the templates, not finished objects, so missiles and searchlights can be
    // created later from them.
    helicopter->P_Missile_Prefab = prefab(SurvivalBossPrefabs::kHelicopterMissile);
    helicopter->P_Searchlight_Prefab = prefab(SurvivalBossPrefabs::kSearchlight);
}

// A looping burst over the stage, around the camera.
void dressing(SceneNode& root, std::string_view pEffect, float pFirstDelay, float pEvery, bool pRandomColour,
              bool pDisableLights) {
    // The loop runs on a child of the boss, so it goes when the boss is destroyed.
    auto* loop = SceneNode::create("Dressing", &root)->addComponent<LoopExecuteScript>();
    loop->chosenEffect = prefab(pEffect);
    // The first burst waits for its own delay, and pEvery sets the time between later ones. The
    // bomber passes 1.0 and 0.9.
    loop->P_firstDelaySeconds = pFirstDelay;
    loop->loopTimeLimit = pEvery;
    loop->mIsRandomColor = pRandomColour;
    loop->disableLights = pDisableLights;
}

// The beam is made of a glow that can change its picture and a ring that turns above it, with one
// trigger on the root for both.
void buildSkyLaser(SceneNode& root) {
    root.setTag("Laser");
    engine::SpriteRenderer* sprite = PrefabKit::groundSprite(
        root, "Sprite", PrefabKit::sprite(ArtNames::kSkyLaserCalm, 256.0f, 256.0f), kLaserOrder);
    auto* change = sprite->node().addComponent<Assets::Scripts::UUtility::UI::USpriteChangeScript>();
    // The order of kSkyLaserSprites is the index order of the change script. The calm picture set
    // above is what shows until an index is picked.
    for (const char* picture : ArtNames::kSkyLaserSprites) {
        change->PSprites.push_back(PrefabKit::sprite(picture, 256.0f, 256.0f));
    }
    // The targeting ring turns slowly about the beam.
    SceneNode* reticle = SceneNode::create("Reticle", &root);
    // The rotation is on this upright parent, not on the ring, so the ring turns about the
    // vertical axis and its flat pose stays untouched.
    reticle->addComponent<ConstantRotation>();
    engine::SpriteRenderer* ring = PrefabKit::groundSprite(
        *reticle, "Ring", PrefabKit::sprite(ArtNames::kSkyLaserReticle, 256.0f, 256.0f), kLaserOrder + 1);
    ring->setColor(engine::Color(1.0f, 0.9f, 0.95f, 0.8f));
    // Enlarges the 256 pixel ring to about 294 pixels, so its rim stands out beyond the glow.
    ring->node().transform().setLocalScale(Vector3(1.15f, 1.15f, 1.15f));
    // The trigger is round and centred on the root, so the turning ring has no influence on what
    // the beam touches.
    PrefabKit::circle(root, 0.75f, true);
    // The hum loops, while the angry sound is a single shot and louder, 0.7 against 0.45.
    childSound(root, "HumSound", ArtNames::kSoundLaserHum, true, 0.45f);
    childSound(root, "AngrySound", ArtNames::kSoundLaserAngry, false, 0.7f);
    // The charged sky throws sparks of every colour about the field once the beam has come down.
    dressing(root, EffectPrefabs::kSkySpark, SkyLaserScript::kTraceSeconds, 0.8f, true, true);
    root.addComponent<SkyLaserScript>();
}

// The bomber has no collider or body of its own, so cars cannot run into it.
void buildBomber(SceneNode& root) {
    root.setTag("Boss");
    // The shadow is shifted to one side and back, and lies 0.04 lower, which makes the bomber look
    // high above the ground.
    PrefabKit::groundSprite(root, "Shadow", PrefabKit::sprite(ArtNames::kBomberShadow, 448.0f, 352.0f),
                            kShadowOrder, Vector3(1.6f, -0.04f, -2.0f));
    PrefabKit::groundSprite(root, "Sprite", PrefabKit::sprite(ArtNames::kBomber, 448.0f, 352.0f),
                            kBomberOrder);
    // Empty nodes that mark the two drop points, mirrored at 0.95 to each side and 0.35 behind the
    // centre. As children they move and turn with the bomber.
    SceneNode::create("DropLeftPos", &root)->transform().setLocalPosition(Vector3(-0.95f, 0.0f, -0.35f));
    SceneNode::create("DropRightPos", &root)->transform().setLocalPosition(Vector3(0.95f, 0.0f, -0.35f));
    childSound(root, "EngineSound", ArtNames::kSoundBomberDrone, true, 0.55f);
    // Flak bursts about the sky the bomber flies through.
    dressing(root, EffectPrefabs::kFlak, 1.0f, 0.9f, false, false);
    root.addComponent<BomberScript>();
}

}  // namespace

// Stages 1, 3, 5 and 7 supply the boss paths. They must differ from one another in the stage
// table, because registering a path again replaces the earlier template.
void SurvivalBossPrefabs::registerPrefabs() {
    engine::Prefab::registerPrefab(std::string(kHelicopterMissile), buildHelicopterMissile);
    engine::Prefab::registerPrefab(std::string(kSearchlight), buildSearchlight);
    engine::Prefab::registerPrefab(path(1), buildBoostCar);
    engine::Prefab::registerPrefab(path(3), buildHelicopter);
    engine::Prefab::registerPrefab(path(5), buildSkyLaser);
    engine::Prefab::registerPrefab(path(7), buildBomber);
}
