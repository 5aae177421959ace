/*
 * Runs a timed fade as a routine that ends by destroying the owning object. Creation looks up the
 * sprite once, and the routine reads that reference after the delay and again on each pass. Every
 * way out of the routine's own code destroys the object, with or without a sprite.
 */
#include "Assets/Scripts/UUtility/Behaviour/FadeDestroyScript.h"

#include "engine/core/Debug.h"
#include "engine/core/EndOfFrame.h"
#include "engine/core/Object.h"
#include "engine/core/SceneNode.h"
#include "engine/core/Time.h"
#include "engine/core/WaitSeconds.h"
#include "engine/math/Color.h"
#include "engine/render/SpriteRenderer.h"

namespace Assets::Scripts::UUtility::Behaviour {

void FadeDestroyScript::onCreate() {
    engine::SceneNode* child = node().findChild("Sprite");
    mChild_SpriteRenderer = child != nullptr ? child->getComponent<engine::SpriteRenderer>() : nullptr;
}

engine::RoutineHandle FadeDestroyScript::startCoroutineDelayFadeDestroy(float pDelaySeconds,
                                                                        float pFadeSeconds) {
    return startRoutine(delayFadeDestroy(pDelaySeconds, pFadeSeconds));
}

engine::Routine FadeDestroyScript::delayFadeDestroy(float pDelaySeconds, float pFadeSeconds) {
    co_await engine::waitSeconds(pDelaySeconds);
    engine::SpriteRenderer* sprite = mChild_SpriteRenderer.get();
    if (sprite == nullptr) {
        engine::Debug::logError("FadeDestroyScript: no child sprite to fade on " + node().name());
        engine::Object::destroy(&node());
        co_return;
    }
    // Read after the delay, so colour changes made during the wait are kept as the starting point.
    const engine::Color start = sprite->color();
    const engine::Color target = start.withAlpha(0.0f);
    float progress = 0.0f;
    while (true) {
        // Tested before progress advances, so the fully transparent frame is shown first: at 0.25
        // s per frame, a 1 s fade sets four colours and destroys on the fifth pass.
        if (progress >= 1.0f) {
            engine::Object::destroy(&node());
            co_return;
        }
        // A fade of no length is over at once (and never divides 0 by 0 while time stands still).
        progress = pFadeSeconds > 0.0f ? progress + engine::Time::deltaTime() / pFadeSeconds : 1.0f;
        // Fetched again because the sprite may have been destroyed while the routine was
        // suspended.
        sprite = mChild_SpriteRenderer.get();
        if (sprite == nullptr) {
            engine::Object::destroy(&node());
            co_return;
        }
        // The last step can pass 1, for example 0.9 + 0.2, hence the clamp.
        sprite->setColor(engine::Color::lerp(start, target, engine::Mathf::clamp01(progress)));
        co_await engine::endOfFrame();
    }
}

}  // namespace Assets::Scripts::UUtility::Behaviour
