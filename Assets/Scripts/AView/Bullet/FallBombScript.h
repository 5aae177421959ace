#pragma once

#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/core/Cloneable.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class SpriteRenderer;
}

namespace Assets::Scripts::AView::Bullet {

// A bomb falling from a boss: it shrinks and fades as it comes down, turns red and arms after
// 2.6 s, hits a car or police car still inside it once armed, and explodes by itself at 3.4 s.
class FallBombScript : public engine::Behaviour {
    ENGINE_CLONEABLE(FallBombScript)
public:
    static constexpr float kArmSeconds = 2.6f;
    static constexpr float kFallSeconds = 3.3f;
    static constexpr float kLifeSeconds = 3.4f;
    // The template the bomber drops.
    static constexpr std::string_view kPrefabPath = "PrefabObject/ThisGame/FallBombObject";

    FallBombScript() = default;
    FallBombScript(const FallBombScript& other)
        : engine::Behaviour(other), mIsEnableTriggerExplode(other.mIsEnableTriggerExplode) {}

    // The sprite of the child "Sprite", found on creation.
    engine::Ref<engine::SpriteRenderer> mChild_SpriteRenderer;
    // Armed: a car or police car inside it is hit.
    bool mIsEnableTriggerExplode = false;

    // The explosion effect here, then the bomb is destroyed. Once only.
    void Explode();

protected:
    void onCreate() override;
    void onStart() override;
    void onTriggerStay(const engine::TriggerContact& other) override;

private:
    engine::Routine arm();
    engine::Routine explodeLater();

    bool mIsExploded = false;
};

}  // namespace Assets::Scripts::AView::Bullet
