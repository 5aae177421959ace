/*
 * Plays one element's effects. The canvas runs spawn, which restores the opacity, waits the
 * element's delay and starts the entry effects in list order; disappear starts the exit effects
 * together on the element itself. Spawn can outlive the element, so after its first wait it works
 * only from a copy held by the routine.
 */
#include "Assets/Scripts/VeltraBaseProject/GUIEffects/GUIElement.h"

#include "Assets/Scripts/VeltraBaseProject/GUIEffects/GUIEffect.h"
#include "engine/core/CloneMap.h"
#include "engine/core/WaitSecondsRealtime.h"
#include "engine/ui/Graphic.h"

void GUIElement::remapReferences(const engine::CloneMap& map) {
    // Copied lists still name the original's effects; the map redirects them to those of the copy.
    for (auto& effect : spawnEffects) {
        map.remap(effect);
    }
    for (auto& effect : disappearEffects) {
        map.remap(effect);
    }
}

void GUIElement::onCreate() {
    canvasRenderer = getComponent<engine::Graphic>();
    if (const engine::Graphic* renderer = canvasRenderer.get()) {
        // Read on creation, before disappear can have set the opacity to 0, so that spawn has the
        // true value to restore.
        originalAlpha = renderer->rendererAlpha();
    }
}

engine::Routine GUIElement::spawn() {
    canvasRenderer = getComponent<engine::Graphic>();
    // An element that disappeared without exit effects comes back as it was made.
    if (engine::Graphic* renderer = canvasRenderer.get()) {
        renderer->setRendererAlpha(originalAlpha);
    }
    // The canvas owns the routine: the element may go first.
    const engine::Ref<GUIElement> self(this);
    co_await engine::waitSecondsRealtime(secondsToWaitToStart);
    if (!self) {
        co_return;
    }
    // The loop suspends inside each effect. A local copy stays valid if the element is destroyed
    // or its list changes meanwhile.
    const std::vector<engine::Ref<GUIEffect>> effects = spawnEffects;
    for (const engine::Ref<GUIEffect>& ref : effects) {
        GUIEffect* effect = ref.get();
        if (effect == nullptr) {
            continue;
        }
        // Sets the effect's rect before its start routine can use it.
        effect->Initialize();
        // Waits for the start routine, not for the visible effect: Enlarge's returns one frame
        // after it starts executing, so the next effect begins while it is still growing.
        co_await effect->startEffect();
    }
}

void GUIElement::disappear() {
    // With no effect to hide the element, opacity 0 does it at once; the next spawn brings back
    // the original value.
    if (disappearEffects.empty()) {
        if (engine::Graphic* renderer = canvasRenderer.get()) {
            renderer->setRendererAlpha(0.0f);
        }
    }
    for (const engine::Ref<GUIEffect>& ref : disappearEffects) {
        // The routines run on this element, so they are started only while it is active in the
        // scene.
        if (GUIEffect* effect = ref.get(); effect != nullptr && node().activeInHierarchy()) {
            startRoutine(effect->startEffect());
        }
    }
}

void GUIElement::onDisable() {
    for (const auto* list : {&spawnEffects, &disappearEffects}) {
        for (const engine::Ref<GUIEffect>& ref : *list) {
            if (GUIEffect* effect = ref.get()) {
                // The base reset does nothing; this gives effects that override it the chance to
                // restore their object.
                effect->reset();
            }
        }
    }
}
