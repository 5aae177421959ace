/*
 * Leaves a trail by cloning a sprite's object at a fixed interval and letting each clone fade by
 * itself. The loop makes the copies under the shared container, strips this effect from them,
 * restores their size and starts a fade routine on each. With the default times a copy lives about
 * 6 seconds and one appears every 0.1 seconds, so about 60 exist at once.
 */
#include "Assets/GameEngine/Effects/SketchFadeEffect.h"

#include <algorithm>

#include "Assets/GameEngine/Effects/SketchLinesContainer.h"
#include "engine/core/CloneMap.h"
#include "engine/core/Debug.h"
#include "engine/core/EndOfFrame.h"
#include "engine/core/Object.h"
#include "engine/core/SceneNode.h"
#include "engine/core/Time.h"
#include "engine/core/WaitSeconds.h"
#include "engine/math/Color.h"
#include "engine/render/SpriteRenderer.h"

void SketchFadeEffect::remapReferences(const engine::CloneMap& map) {
    map.remap(sprite);
}

void SketchFadeEffect::onStart() {
    startRoutine(copyLoop());
}

engine::Routine SketchFadeEffect::copyLoop() {
    while (true) {
        copyOnce();
        co_await engine::waitSeconds(kCopySeconds);
    }
}

void SketchFadeEffect::copyOnce() {
    const engine::SpriteRenderer* source = sprite.get();
    if (source == nullptr) {
        return;
    }
    SketchLinesContainer* container = SketchLinesContainer::instance.get();
    if (container == nullptr) {
        // The flag keeps the error to one entry, since the loop comes back here about ten times a
        // second.
        if (!mIsMissingContainerLogged) {
            mIsMissingContainerLogged = true;
            engine::Debug::logError("SketchFadeEffect: no SketchLinesContainer for the copies of " +
                                    source->node().name());
        }
        return;
    }
    const engine::SceneNode& original = source->node();
    const engine::Transform& from = original.transform();
    engine::SceneNode* copy =
        engine::Object::instantiate(original, from.position(), from.rotation(), &container->node());
    if (copy == nullptr) {
        return;
    }
    // A copy that carried the effect would start copying too, and its copies again.
    for (SketchFadeEffect* effect : copy->getComponentsInChildren<SketchFadeEffect>(true)) {
        engine::Object::destroyImmediate(effect);
    }
    const engine::Vector3 size = from.lossyScale();
    const engine::Vector3 parentSize = container->transform().lossyScale();
    // Local scale is multiplied by the parent's, so dividing by it keeps the size seen in the
    // world: 3 under a parent of 2 becomes 1.5. An axis where the parent is 0 takes the source
    // size undivided.
    copy->transform().setLocalScale(engine::Vector3(parentSize.x != 0.0f ? size.x / parentSize.x : size.x,
                                                    parentSize.y != 0.0f ? size.y / parentSize.y : size.y,
                                                    parentSize.z != 0.0f ? size.z / parentSize.z : size.z));
    if (auto* renderer = copy->getComponent<engine::SpriteRenderer>()) {
        // The hold time is passed by value, so changing fadeTimer affects just the copies made
        // later.
        renderer->startRoutine(fadeCopy(renderer, fadeTimer));
    }
}

engine::Routine SketchFadeEffect::fadeCopy(engine::Ref<engine::SpriteRenderer> pCopy, float pHoldSeconds) {
    co_await engine::waitSeconds(pHoldSeconds);
    if (!pCopy) {
        co_return;
    }
    // The colour is read after the hold, so the fade starts from what the copy shows at that
    // moment.
    const engine::Color start = pCopy->color();
    const engine::Color end = start.withAlpha(0.0f);
    float progress = 0.0f;
    while (progress < 1.0f) {
        // Progress is a share of the fade: a frame of 0.02 seconds adds 0.02 when kFadeSeconds is
        // 1. The last step may pass 1, hence the cap in the lerp.
        progress += engine::Time::deltaTime() / kFadeSeconds;
        if (engine::SpriteRenderer* copy = pCopy.get()) {
            copy->setColor(engine::Color::lerp(start, end, std::min(progress, 1.0f)));
        }
        co_await engine::endOfFrame();
    }
    if (engine::SpriteRenderer* copy = pCopy.get()) {
        engine::Object::destroy(&copy->node());
    }
}
