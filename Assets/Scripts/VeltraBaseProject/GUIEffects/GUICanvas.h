#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Cloneable.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

class GUIElement;

// The entry and exit choreography of a screen: each time the screen's object becomes active its
// buttons react again and every element plays its entry effects after its own delay; told to
// deactivate, its buttons stop reacting, its elements play their exit effects and the object
// switches itself off after secondsToWaitBeforeDeactivating. The waits count unscaled time.
class GUICanvas : public engine::Behaviour {
    ENGINE_CLONEABLE(GUICanvas)
public:
    GUICanvas() = default;
    // The copy keeps the settings and collects its own elements when it is created.
    GUICanvas(const GUICanvas& other)
        : engine::Behaviour(other), secondsToWaitBeforeDeactivating(other.secondsToWaitBeforeDeactivating) {}

    // The active elements among the object's descendants (itself included), collected on creation.
    std::vector<engine::Ref<GUIElement>> guiElements;
    bool isDeactivating = false;
    float secondsToWaitBeforeDeactivating = 0.3f;
    float elapsedSecondsSinceDeactivating = 0.0f;

    void activateCanvas();
    void deactivateCanvas();

protected:
    void onCreate() override;
    void onEnable() override;

private:
    void disableExitEffects();
    void spawnElements();
    void setButtonsInteractable(bool pInteractable);
    engine::Routine deactivation();
};
