/*
 * Adds the recurring pieces of an object template, such as a flat picture, a round collider, a
 * sound or a particle burst, to a node the caller supplies. Apart from the sprite maker, each
 * function attaches a new component, sets it up and returns a pointer to it for further tuning;
 * the node keeps the component. Nothing is remembered between calls.
 */
#include "Assets/Scenes/Prefabs/PrefabKit.h"

#include <utility>

#include "Assets/Art/ArtNames.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/SceneNode.h"
#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Rect.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/sdl/audio/AudioClips.h"

std::shared_ptr<engine::Sprite> PrefabKit::sprite(const char* pName, float pWidth, float pHeight,
                                                  engine::Vector2 pPivot) {
    // The rectangle starts at the picture's corner and spans it whole, so the width and height
    // must match the picture's real pixel size.
    return engine::Sprite::create(pName, engine::Rect(0.0f, 0.0f, pWidth, pHeight), pPivot,
                                  ArtNames::kWorldPixelsPerUnit);
}

engine::SpriteRenderer* PrefabKit::groundSprite(engine::SceneNode& pParent, const char* pChildName,
                                                std::shared_ptr<engine::Sprite> pSprite, int pOrder,
                                                const engine::Vector3& pLocalPosition) {
    engine::SceneNode* child = engine::SceneNode::create(pChildName, &pParent);
    child->transform().setLocalPosition(pLocalPosition);
    // A caller that sets the local rotation later replaces this quarter turn, so its new rotation
    // must include the 90 degrees about x again, or the picture stands upright.
    child->transform().setLocalRotation(engine::Quaternion::euler(90.0f, 0.0f, 0.0f));
    auto* renderer = child->addComponent<engine::SpriteRenderer>();
    renderer->setSprite(std::move(pSprite));
    renderer->setSortingOrder(pOrder);
    return renderer;
}

// The collider is a sphere, so it reaches as far above and below the node as it does sideways.
engine::SphereCollider* PrefabKit::circle(engine::SceneNode& pNode, float pRadius, bool pTrigger) {
    auto* collider = pNode.addComponent<engine::SphereCollider>();
    collider->setRadius(pRadius);
    collider->setIsTrigger(pTrigger);
    return collider;
}

engine::AudioSource* PrefabKit::sound(engine::SceneNode& pNode, const char* pClipName, bool pLoop,
                                      bool pPlayOnAwake) {
    auto* source = pNode.addComponent<engine::AudioSource>();
    source->setClip(engine::AudioClips::load(pClipName));
    source->setLoop(pLoop);
    source->setPlayOnAwake(pPlayOnAwake);
    return source;
}

engine::ParticleSystem* PrefabKit::burst(engine::SceneNode& pNode, int pCount, float pSpeed, float pLifetime,
                                         float pSize, const engine::Color& pColour) {
    auto* particles = pNode.addComponent<engine::ParticleSystem>();
    particles->setLoop(false);
    particles->setDuration(pLifetime);
    // With the steady rate at zero, the burst at time zero is the sole source of particles.
    particles->setEmissionRate(0.0f);
    particles->setBursts({{0.0f, pCount, 1, 0.01f}});
    particles->setStartSpeed(pSpeed);
    particles->setStartLifetime(pLifetime);
    particles->setStartSize(pSize);
    particles->setStartColor(pColour);
    return particles;
}
