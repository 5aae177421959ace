/*
 * Builds the objects met on the field, from cars and coins to road items and effects, each from a
 * function that fills in a bare root node. The root carries the tag, the colliders, the bodies and
 * the game script, while the pictures hang on child nodes turned flat onto the ground, so the
 * root's own axes stay x to the side, y up and z forward. The registration at the end ties each
 * function to its path, and a builder works on nothing but the root it is given. No builder here
 * loads another template, so the templates can be registered in any order.
 */
#include "Assets/Scenes/Prefabs/FieldPrefabs.h"

#include <memory>
#include <string>

#include "Assets/Art/ArtNames.h"
#include "Assets/GameEngine/ImmortalityBonus.h"
#include "Assets/GameEngine/Missile.h"
#include "Assets/GameEngine/Point.h"
#include "Assets/GameEngine/PoliceScript.h"
#include "Assets/GameEngine/SelfDestroy.h"
#include "Assets/Scenes/Prefabs/PrefabKit.h"
#include "Assets/Scripts/AView/Item/BallScript.h"
#include "Assets/Scripts/AView/Item/BananaScript.h"
#include "Assets/Scripts/AView/Item/BombScript.h"
#include "Assets/Scripts/AView/Item/BoxScript.h"
#include "Assets/Scripts/AView/Item/TrashScript.h"
#include "Assets/Scripts/CarLights.h"
#include "Assets/Scripts/UUtility/UI/USpriteAnimateScript.h"
#include "Assets/Scripts/UUtility/UI/USpriteChangeScript.h"
#include "Assets/Scripts/UUtility/UI/USpriteToggleScript.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Prefab.h"
#include "engine/core/SceneNode.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Light.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"

namespace {

using Assets::Scripts::UUtility::UI::USpriteAnimateScript;
using Assets::Scripts::UUtility::UI::USpriteChangeScript;
using Assets::Scripts::UUtility::UI::USpriteToggleScript;

// Sorting orders on the ground: items under the cars, effects over them.
constexpr int kItemOrder = 10;
// The homing missile shares this layer, and its flame is drawn one below it at 19, which is still
// over the items at 10.
constexpr int kCarOrder = 20;
// Must stay above kCarOrder, or the roof lights vanish under the car body.
constexpr int kLightOrder = 22;
// Highest of the four, so an explosion covers the car, its lights and the items beneath it.
constexpr int kEffectOrder = 30;

// A child that lies on the ground, with a sprite renderer.
engine::SceneNode* groundSprite(engine::SceneNode& parent, const char* childName,
                                std::shared_ptr<engine::Sprite> picture, int order) {
    // Hands back the node instead of the renderer, so that callers can move or scale the child and
    // add further components to it.
    return &PrefabKit::groundSprite(parent, childName, std::move(picture), order)->node();
}

// Adds one roof light as a child of the car. Both lights come from here, so they differ in nothing
// but name, picture and side: x is negative for the left one and positive for the right one.
engine::SceneNode* roofLight(engine::SceneNode& car, const char* name, const char* picture, float x) {
    engine::SceneNode* child =
        groundSprite(car, name, PrefabKit::sprite(picture, 128.0f, 128.0f), kLightOrder);
    // The offset is in the car's frame, not the picture's, because the quarter turn belongs to the
    // child itself. So 0.05 lifts the light off the body and -0.02 moves it slightly to the rear.
    child->transform().setLocalPosition(engine::Vector3(x, 0.05f, -0.02f));
    // Scales the 128 pixel picture to the size of a 77 pixel one, against a body 96 pixels wide.
    child->transform().setLocalScale(engine::Vector3(0.6f, 0.6f, 0.6f));
    return child;
}

// The two lights and the body are made first because the scripts added further down are given
// pointers to them. Those pointers refer to parts of this same car, so they are good for as long
// as the car keeps these children and components.
void buildPolice(engine::SceneNode& root) {
    root.setTag("Police");
    groundSprite(root, "Sprite", PrefabKit::sprite(ArtNames::kPoliceBody, 96.0f, 160.0f), kCarOrder);
    engine::SceneNode* red = roofLight(root, "LightRed", ArtNames::kPoliceLightRed, -0.17f);
    engine::SceneNode* blue = roofLight(root, "LightBlue", ArtNames::kPoliceLightBlue, 0.17f);
    auto* body = root.addComponent<engine::Rigidbody>();
    body->setMass(1.0f);
    body->setDrag(0.5f);
    body->setAngularDrag(2.0f);
    // Keeps physics from turning the car when it is hit, so its heading is not changed by
    // contacts.
    body->setFreezeRotation(true);
    auto* collider = root.addComponent<engine::BoxCollider>();
    collider->setSize(engine::Vector3(0.9f, 1.0f, 1.5f));
    // The siren starts with the car, since the play-on-awake argument is left at its default of
    // true, and it loops at about a third of full volume.
    PrefabKit::sound(root, ArtNames::kSoundSiren, true)->setVolume(0.35f);
    auto* lights = root.addComponent<CarLights>();
    // CarLights works on the renderers, not the nodes. They are found here because groundSprite
    // puts a SpriteRenderer on each child it makes.
    lights->red = red->getComponent<engine::SpriteRenderer>();
    lights->blue = blue->getComponent<engine::SpriteRenderer>();
    auto* police = root.addComponent<Assets::GameEngine::PoliceScript>();
    police->rigid = body;
}

// The collider is a trigger, so a car drives through the coin and the overlap is reported without
// a bump.
void buildPoint(engine::SceneNode& root) {
    root.setTag("Point");
    groundSprite(root, "Sprite", PrefabKit::sprite(ArtNames::kPoint, 96.0f, 96.0f), kItemOrder);
    PrefabKit::circle(root, 0.45f, true);
    root.addComponent<Point>();
}

// Laid out like the point coin, with a larger picture and a slightly wider trigger, 0.5 against
// 0.45.
void buildBonus(engine::SceneNode& root) {
    root.setTag("Bonus");
    groundSprite(root, "Sprite", PrefabKit::sprite(ArtNames::kShieldBonus, 112.0f, 112.0f), kItemOrder);
    PrefabKit::circle(root, 0.5f, true);
    root.addComponent<ImmortalityBonus>();
}

// Unlike the other road items, the ball has a body and a solid collider, so it is pushed away
// instead of being driven through. Its mass of 0.3 against the police car's 1.0 makes it give way
// easily, and its rotation is left free.
void buildBall(engine::SceneNode& root) {
    root.setTag("Ball");
    groundSprite(root, "Sprite", PrefabKit::sprite(ArtNames::kBall, 80.0f, 80.0f), kItemOrder);
    auto* body = root.addComponent<engine::Rigidbody>();
    body->setMass(0.3f);
    body->setDrag(1.0f);
    body->setAngularDrag(1.0f);
    PrefabKit::circle(root, 0.4f, false);
    root.addComponent<Assets::Scripts::AView::Item::BallScript>();
}

// An item whose child "Sprite" switches between an on and an off picture.
void buildToggleItem(engine::SceneNode& root, const char* on, const char* off) {
    // The toggle sits on the child beside the renderer, while the trigger and the item's own
    // script sit on the root.
    engine::SceneNode* child = groundSprite(root, "Sprite", PrefabKit::sprite(on, 96.0f, 96.0f), kItemOrder);
    auto* toggle = child->addComponent<USpriteToggleScript>();
    // Takes the on picture back from the renderer, so what is shown at the start is the on state.
    toggle->P_SpriteOn = child->getComponent<engine::SpriteRenderer>()->sprite();
    // Uses the same size and the same centred pivot as the on picture, so switching neither moves
    // nor resizes the item.
    toggle->P_SpriteOff = PrefabKit::sprite(off, 96.0f, 96.0f);
    PrefabKit::circle(root, 0.4f, true);
}

// The on state is the whole banana and the off state is the peel.
void buildBanana(engine::SceneNode& root) {
    root.setTag("Banana");
    buildToggleItem(root, ArtNames::kBanana, ArtNames::kBananaPeel);
    root.addComponent<Assets::Scripts::AView::Item::BananaScript>();
}

// The on state is the intact box and the off state is the crushed one.
void buildBox(engine::SceneNode& root) {
    root.setTag("Box");
    buildToggleItem(root, ArtNames::kBox, ArtNames::kBoxCrushed);
    root.addComponent<Assets::Scripts::AView::Item::BoxScript>();
}

// Trash has a list of pictures instead of an on and off pair. The renderer shows kTrash0 until the
// change script picks another one.
void buildTrash(engine::SceneNode& root) {
    root.setTag("Trash");
    engine::SceneNode* child =
        groundSprite(root, "Sprite", PrefabKit::sprite(ArtNames::kTrash0, 112.0f, 112.0f), kItemOrder);
    auto* change = child->addComponent<USpriteChangeScript>();
    // The order of kTrashSprites becomes the index order in PSprites, so reordering the names
    // changes which picture an index gives.
    for (const char* name : ArtNames::kTrashSprites) {
        change->PSprites.push_back(PrefabKit::sprite(name, 112.0f, 112.0f));
    }
    PrefabKit::circle(root, 0.45f, true);
    root.addComponent<Assets::Scripts::AView::Item::TrashScript>();
}

// A single picture with a trigger of radius 0.4, the same reach as the banana and the box.
void buildBomb(engine::SceneNode& root) {
    root.setTag("Bomb");
    groundSprite(root, "Sprite", PrefabKit::sprite(ArtNames::kRoadBomb, 96.0f, 96.0f), kItemOrder);
    PrefabKit::circle(root, 0.4f, true);
    root.addComponent<Assets::Scripts::AView::Item::BombScript>();
}

// Has no collider or body, so the effect cannot touch or push anything.
void buildExplosion(engine::SceneNode& root) {
    root.setTag("Effect");
    engine::SceneNode* child =
        groundSprite(root, "Sprite", PrefabKit::sprite(ArtNames::kExplosion0, 160.0f, 160.0f), kEffectOrder);
    // Makes the 160 pixel frames cover the space of 240 pixels. Just the child is scaled, which
    // leaves the light and the sound on the root as they are.
    child->transform().setLocalScale(engine::Vector3(1.5f, 1.5f, 1.5f));
    auto* animate = child->addComponent<USpriteAnimateScript>();
    for (const char* name : ArtNames::kExplosionFrames) {
        animate->PSprites.push_back(PrefabKit::sprite(name, 160.0f, 160.0f));
    }
    // At 0.1 seconds a frame, the 1.2 second lifetime set at the end has room for twelve frames. A
    // longer frame time or more frames need a longer lifetime too.
    animate->PFrameDuration = 0.1f;
    // Marks the animation as running from the start, since nothing else in this builder starts it.
    animate->mIsPlaying = true;
    auto* flash = root.addComponent<engine::Light>();
    flash->setType(engine::LightType::Point);
    flash->setColor(engine::Color(1.0f, 0.6f, 0.2f, 1.0f));
    flash->setRange(2.0f);
    flash->setIntensity(0.7f);
    PrefabKit::sound(root, ArtNames::kSoundExplosion, false);
    // The effect ends itself once its frames and its sound are over.
    root.addComponent<SelfDestroy>()->destructionTime = 1.2f;
}

// The nose is the top of the picture, which groundSprite turns toward +z, so the missile's forward
// is the root's forward.
void buildMissile(engine::SceneNode& root) {
    root.setTag("Missile");
    groundSprite(root, "Sprite", PrefabKit::sprite(ArtNames::kMissile, 40.0f, 112.0f), kCarOrder);
    engine::SceneNode* flame = groundSprite(
        root, "Flame", PrefabKit::sprite(ArtNames::kMissileFlame, 40.0f, 64.0f, engine::Vector2(0.5f, 1.0f)),
        kCarOrder - 1);
    // The flame's pivot is the middle of its top edge, so this point is where the flame begins,
    // and the rest of it trails further back from the tail.
    flame->transform().setLocalPosition(engine::Vector3(0.0f, 0.0f, -0.56f));
    auto* body = root.addComponent<engine::Rigidbody>();
    body->setMass(1.0f);
    body->setDrag(0.5f);
    body->setFreezeRotation(true);
    auto* collider = root.addComponent<engine::BoxCollider>();
    // Long along z, the direction of flight, and narrow across it.
    collider->setSize(engine::Vector3(0.3f, 0.5f, 1.0f));
    auto* missile = root.addComponent<Missile>();
    missile->rigid = body;
}

}  // namespace

// The paths are string views, so each is copied into a std::string to serve as the key. This has
// to run before one of these paths is loaded.
void FieldPrefabs::registerPrefabs() {
    engine::Prefab::registerPrefab(std::string(kPolice), buildPolice);
    engine::Prefab::registerPrefab(std::string(kPoint), buildPoint);
    engine::Prefab::registerPrefab(std::string(kBonus), buildBonus);
    engine::Prefab::registerPrefab(std::string(kBall), buildBall);
    engine::Prefab::registerPrefab(std::string(kBanana), buildBanana);
    engine::Prefab::registerPrefab(std::string(kBox), buildBox);
    engine::Prefab::registerPrefab(std::string(kTrash), buildTrash);
    engine::Prefab::registerPrefab(std::string(kBomb), buildBomb);
    engine::Prefab::registerPrefab(std::string(kExplosion), buildExplosion);
    engine::Prefab::registerPrefab(std::string(kMissile), buildMissile);
}
