#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Cloneable.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/RoutineHandle.h"

namespace engine {
class SpriteRenderer;
}

namespace Assets::Scripts::UUtility::Behaviour {

// Waits, fades the sprite of its direct child "Sprite" to transparent, then destroys its object.
// The base of the road items and the boss bullet; derived classes call onCreate() of this class
// first.
class FadeDestroyScript : public engine::Behaviour {
    ENGINE_CLONEABLE(FadeDestroyScript)
public:
    FadeDestroyScript() = default;
    FadeDestroyScript(const FadeDestroyScript& other) = default;

    engine::RoutineHandle startCoroutineDelayFadeDestroy(float pDelaySeconds, float pFadeSeconds);
    // Waits pDelaySeconds of game time, then each frame moves the sprite's colour from its colour
    // at that moment toward the same colour with alpha 0 by (game time since / pFadeSeconds), and
    // destroys the object one frame after the fade is complete. Without a sprite to fade, the
    // object is destroyed after the delay (with an error line).
    engine::Routine delayFadeDestroy(float pDelaySeconds, float pFadeSeconds);

    engine::Ref<engine::SpriteRenderer> mChild_SpriteRenderer;

protected:
    void onCreate() override;
};

}  // namespace Assets::Scripts::UUtility::Behaviour
