/*
 * Plays a muzzle flash as two tweens of equal length on one sprite, one growing it and one fading
 * it. The sprite is enabled and reset to full alpha and small scale first, so each shot begins
 * from the same look, and it is disabled when the fade completes.
 */
#include "Assets/GameEngine/Effects/MuzzleFlash.h"

#include "Assets/GameEngine/AlphaTweenUtil.h"
#include "engine/core/CloneMap.h"
#include "engine/core/SceneNode.h"
#include "engine/math/Vector3.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"

void MuzzleFlash::play() {
    engine::SpriteRenderer* sprite = P_Sprite.get();
    if (sprite == nullptr) {
        return;
    }
    sprite->setEnabled(true);
    AlphaTweenUtil::setAlpha(sprite, 1.0f);
    engine::Ref<engine::SpriteRenderer> ref(sprite);
    // A punch out to full size; the light holds, then dies at the end.
    sprite->node().transform().setLocalScale(engine::Vector3(0.6f, 0.6f, 1.0f));
    // Both callbacks go through the reference because the sprite may be destroyed while the tween
    // runs.
    engine::Tween::to([ref] { return ref ? ref->node().transform().localScale() : engine::Vector3::one(); },
                      [ref](const engine::Vector3& s) {
                          if (auto* r = ref.get()) {
                              r->node().transform().setLocalScale(s);
                          }
                      },
                      engine::Vector3(1.15f, 1.15f, 1.0f), kSeconds)
        .setLink(*sprite);
    // InQuint follows the fifth power of time: halfway through, alpha is still about 0.97, and at
    // 90% about 0.41.
    AlphaTweenUtil::fadeTo(ref, 0.0f, kSeconds).setEase(engine::Ease::InQuint).onComplete([ref] {
        if (auto* r = ref.get()) {
            r->setEnabled(false);
        }
    });
}

void MuzzleFlash::remapReferences(const engine::CloneMap& map) {
    map.remap(P_Sprite);
}
