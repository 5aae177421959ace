#pragma once

#include <memory>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {
class AudioSource;
struct Color;
class ParticleSystem;
class SceneNode;
class SphereCollider;
class Sprite;
class SpriteRenderer;
}  // namespace engine

// The small pieces the object templates are built from.
class PrefabKit {
public:
    PrefabKit() = delete;

    // A whole generated picture of width x height pixels, drawn at the world's pixels per unit.
    static std::shared_ptr<engine::Sprite> sprite(const char* pName, float pWidth, float pHeight,
                                                  engine::Vector2 pPivot = engine::Vector2(0.5f, 0.5f));
    // A child lying on the ground (a quarter turn about x, the picture's top toward +z) with a
    // sprite renderer at the sorting order.
    static engine::SpriteRenderer* groundSprite(
        engine::SceneNode& pParent, const char* pChildName, std::shared_ptr<engine::Sprite> pSprite,
        int pOrder, const engine::Vector3& pLocalPosition = engine::Vector3::zero());
    static engine::SphereCollider* circle(engine::SceneNode& pNode, float pRadius, bool pTrigger);
    // An audio source with the clip, playing when the object is made unless pPlayOnAwake is false.
    static engine::AudioSource* sound(engine::SceneNode& pNode, const char* pClipName, bool pLoop,
                                      bool pPlayOnAwake = true);
    // One burst of pCount particles that plays once when the object is made, each living
    // pLifetime seconds.
    static engine::ParticleSystem* burst(engine::SceneNode& pNode, int pCount, float pSpeed, float pLifetime,
                                         float pSize, const engine::Color& pColour);
};
