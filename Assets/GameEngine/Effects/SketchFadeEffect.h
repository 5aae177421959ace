#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Cloneable.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class SpriteRenderer;
}

// A trail of fading copies: every kCopySeconds the object of `sprite` is copied whole where it
// stands, under the SketchLinesContainer; each copy keeps its colour for fadeTimer seconds, fades
// to transparent over kFadeSeconds and is destroyed. A copy never carries this effect.
class SketchFadeEffect : public engine::Behaviour {
    ENGINE_CLONEABLE(SketchFadeEffect)
public:
    static constexpr float kCopySeconds = 0.1f;
    static constexpr float kFadeSeconds = 1.0f;

    SketchFadeEffect() = default;
    SketchFadeEffect(const SketchFadeEffect& other) = default;

    // The sprite renderer whose object is copied.
    engine::Ref<engine::SpriteRenderer> sprite;
    // Seconds a copy keeps its colour before it fades.
    float fadeTimer = 5.0f;

    void remapReferences(const engine::CloneMap& map) override;

protected:
    void onStart() override;

private:
    engine::Routine copyLoop();
    void copyOnce();
    // Runs on the copy's own renderer, so that it ends with the copy and outlives this effect.
    static engine::Routine fadeCopy(engine::Ref<engine::SpriteRenderer> pCopy, float pHoldSeconds);

    bool mIsMissingContainerLogged = false;
};
