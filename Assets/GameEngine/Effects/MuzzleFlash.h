#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Cloneable.h"
#include "engine/core/Ref.h"

namespace engine {
class SpriteRenderer;
}

// The flash at a gun's muzzle: play() shows its sprite at full strength and fades it out quickly.
class MuzzleFlash : public engine::Behaviour {
    ENGINE_CLONEABLE(MuzzleFlash)
public:
    static constexpr float kSeconds = 0.24f;

    MuzzleFlash() = default;
    MuzzleFlash(const MuzzleFlash& other) = default;

    // The flash picture, hidden between shots; set up in the template.
    engine::Ref<engine::SpriteRenderer> P_Sprite;

    void play();

    void remapReferences(const engine::CloneMap& map) override;
};
