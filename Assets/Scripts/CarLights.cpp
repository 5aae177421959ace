/*
 * Starts a coroutine that toggles two sprite renderers in turn.
 */
#include "Assets/Scripts/CarLights.h"

#include "engine/core/CloneMap.h"
#include "engine/core/WaitSeconds.h"
#include "engine/render/SpriteRenderer.h"

void CarLights::remapReferences(const engine::CloneMap& map) {
    map.remap(blue);
    map.remap(red);
}

void CarLights::onStart() {
    startRoutine(alternate());
}

engine::Routine CarLights::alternate() {
    if (auto* b = blue.get()) {
        b->setEnabled(true);
    }
    if (auto* r = red.get()) {
        r->setEnabled(false);
    }
    while (true) {
        // The first pass runs before any wait, so red shows first. Flipping both keeps them
        // opposite; a missing light is skipped.
        for (auto* light : {blue.get(), red.get()}) {
            if (light != nullptr) {
                light->setEnabled(!light->enabled());
            }
        }
        co_await engine::waitSeconds(alternateTime);
    }
}
