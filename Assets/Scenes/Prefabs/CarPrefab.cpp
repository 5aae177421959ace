/*
 * Assembles the player's car as a template: a physics body, the sprites stacked on it, the tyre
 * trail, the lights and the scripts that steer and present it. The visual parts are created first
 * because the three scripts at the end are given pointers to them. The body sprite is shared by
 * Plane and PlaneProperties, so both act on the same renderer.
 */
#include "Assets/Scenes/Prefabs/CarPrefab.h"

#include <string>

#include "Assets/Art/ArtNames.h"
#include "Assets/GameEngine/CarMovementManager.h"
#include "Assets/GameEngine/Plane.h"
#include "Assets/GameEngine/PlaneProperties.h"
#include "Assets/Scenes/Prefabs/PrefabKit.h"
#include "engine/core/Prefab.h"
#include "engine/core/SceneNode.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Rect.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Light.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"

using engine::SceneNode;
using engine::Vector3;

namespace {

void buildPlane(SceneNode& root) {
    root.setTag("Player");

    auto* body = root.addComponent<engine::Rigidbody>();
    body->setMass(1.0f);
    // Knocks from police fade quickly; the movement component drives the car itself.
    body->setDrag(4.0f);
    body->setAngularDrag(4.0f);
    // The car is seen from above and stays on its plane; with gravity on, it would sink through a
    // ground that has no collider.
    body->setUseGravity(false);
    auto* box = root.addComponent<engine::BoxCollider>();
    box->setSize(Vector3(0.86f, 1.0f, 1.5f));

    // Below the car: the tyre-mark trail, switched on once the car drives.
    SceneNode* tires = SceneNode::create("TireParticles", &root);
    tires->transform().setLocalPosition(Vector3(0.0f, -0.05f, -0.6f));
    auto* marks = tires->addComponent<engine::ParticleSystem>();
    marks->setStartColor(engine::Color(0.1f, 0.1f, 0.1f, 0.5f));
    marks->setStartSize(0.18f);
    // With no speed of their own the marks do not spread out. At 24 a second, each living 1.2
    // seconds, about 29 are alive at once.
    marks->setStartSpeed(0.0f);
    marks->setStartLifetime(1.2f);
    marks->setEmissionRate(24.0f);
    marks->setLoop(true);
    marks->setPlayOnAwake(true);
    // Switched off as a whole node; since the system plays on awake, activating the node is enough
    // to start the marks.
    tires->setActive(false);

    // Order 10 lies between the headlights at 9 and the shield at 11, so the beam goes under the
    // car and the shield over it.
    engine::SpriteRenderer* carBody =
        PrefabKit::groundSprite(root, "CarBody", PrefabKit::sprite(ArtNames::kCarDefault, 96.0f, 160.0f), 10);

    // Headlights at the nose, a soft glow with them.
    SceneNode* lights = SceneNode::create("Lights", &root);
    // 0.75 is half the collider's length of 1.5, which is the car's front edge. The beam's pivot
    // at its bottom middle lets it reach forward from there.
    lights->transform().setLocalPosition(Vector3(0.0f, 0.0f, 0.75f));
    PrefabKit::groundSprite(
        *lights, "Headlights",
        PrefabKit::sprite(ArtNames::kCarHeadlights, 160.0f, 192.0f, engine::Vector2(0.5f, 0.0f)), 9);
    auto* glow = lights->addComponent<engine::Light>();
    glow->setType(engine::LightType::Point);
    glow->setColor(engine::Color(1.0f, 0.95f, 0.75f, 1.0f));
    glow->setIntensity(0.5f);
    glow->setRange(1.2f);

    engine::SpriteRenderer* shield = PrefabKit::groundSprite(
        root, "InvulnerabilityCircle", PrefabKit::sprite(ArtNames::kShieldCircle, 256.0f, 256.0f), 11);
    // Only the renderer is off, so the node stays active and Plane can show the circle through the
    // pointer it gets below.
    shield->setEnabled(false);

    auto* plane = root.addComponent<Plane>();
    plane->invulnerabilityCircle = shield;
    plane->P_CarBody = carBody;

    auto* movement = root.addComponent<CarMovementManager>();
    movement->tireParticles = tires;

    auto* properties = root.addComponent<PlaneProperties>();
    properties->carController = movement;
    properties->planeSprite = carBody;
}

}  // namespace

void CarPrefab::registerPrefabs() {
    engine::Prefab::registerPrefab(std::string(kPlanePath), buildPlane);
}
