#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Cloneable.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class Graphic;
}

class GUIEffect;

// One visible element of a screen with a GUICanvas: after secondsToWaitToStart (unscaled) it plays
// its entry effects one after another; told to disappear, it starts its exit effects together, or
// turns transparent at once when it has none.
class GUIElement : public engine::Behaviour {
    ENGINE_CLONEABLE(GUIElement)
public:
    GUIElement() = default;
    // The copy keeps the settings; it takes its own renderer when it is created.
    GUIElement(const GUIElement& other)
        : engine::Behaviour(other),
          secondsToWaitToStart(other.secondsToWaitToStart),
          spawnEffects(other.spawnEffects),
          disappearEffects(other.disappearEffects) {}
    void remapReferences(const engine::CloneMap& map) override;

    float secondsToWaitToStart = 0.0f;
    std::vector<engine::Ref<GUIEffect>> spawnEffects;
    std::vector<engine::Ref<GUIEffect>> disappearEffects;
    bool spawnStarted = false;
    // The renderer's opacity on creation; an entry gives it back.
    float originalAlpha = 1.0f;
    // The element's interface renderer: the first graphic of its object.
    engine::Ref<engine::Graphic> canvasRenderer;

    // The entry routine, to be started by the canvas.
    engine::Routine spawn();
    // Starts the exit effects.
    void disappear();

protected:
    void onCreate() override;
    void onDisable() override;
};
