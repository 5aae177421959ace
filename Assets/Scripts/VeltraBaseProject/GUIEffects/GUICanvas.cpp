/*
 * Runs a screen's entry and exit by starting routines on the elements found at creation. Entry
 * switches off any exit effects still executing, makes the buttons react and starts every
 * element's spawn routine; exit does the reverse, waits a fixed time and switches the object off.
 * The collected list is what both directions walk, so creation has to come before the first entry,
 * and elements added to the screen later take no part.
 */
#include "Assets/Scripts/VeltraBaseProject/GUIEffects/GUICanvas.h"

#include "Assets/Scripts/VeltraBaseProject/GUIEffects/GUIEffect.h"
#include "Assets/Scripts/VeltraBaseProject/GUIEffects/GUIElement.h"
#include "engine/core/SceneNode.h"
#include "engine/core/WaitSecondsRealtime.h"
#include "engine/ui/Button.h"

void GUICanvas::onCreate() {
    guiElements.clear();
    // Held through Refs, so an element destroyed later reads as null and the loops below pass it
    // over.
    for (GUIElement* element : getComponentsInChildren<GUIElement>()) {
        guiElements.emplace_back(element);
    }
}

void GUICanvas::onEnable() {
    isDeactivating = false;
    // An exit effect left executing would go on changing its object while the entry effects play
    // on it.
    disableExitEffects();
    spawnElements();
}

void GUICanvas::activateCanvas() {
    isDeactivating = false;
    node().setActive(true);
    isDeactivating = false;
    disableExitEffects();
    spawnElements();
}

void GUICanvas::deactivateCanvas() {
    // An inactive screen has nothing to play, and the exit routine is meant to end with the object
    // going inactive anyway.
    if (!node().activeInHierarchy()) {
        return;
    }
    startRoutine(deactivation());
}

void GUICanvas::disableExitEffects() {
    for (const engine::Ref<GUIElement>& ref : guiElements) {
        if (const GUIElement* element = ref.get()) {
            for (const engine::Ref<GUIEffect>& effect : element->disappearEffects) {
                if (GUIEffect* e = effect.get()) {
                    e->setIsExecuting(false);
                }
            }
        }
    }
}

void GUICanvas::spawnElements() {
    setButtonsInteractable(true);
    for (const engine::Ref<GUIElement>& ref : guiElements) {
        if (GUIElement* element = ref.get()) {
            // The routines run side by side on the canvas, each waiting its own element's delay:
            // delays of 0.1 and 0.3 s start 0.1 and 0.3 s from now, not one after the other.
            startRoutine(element->spawn());
        }
    }
}

void GUICanvas::setButtonsInteractable(bool pInteractable) {
    // Looked up on every call, so buttons added after creation are included. A button that other
    // code had switched off becomes interactable again with each entry.
    for (engine::Button* button : getComponentsInChildren<engine::Button>()) {
        button->setInteractable(pInteractable);
    }
}

engine::Routine GUICanvas::deactivation() {
    setButtonsInteractable(false);
    for (const engine::Ref<GUIElement>& ref : guiElements) {
        if (const GUIElement* element = ref.get()) {
            for (const engine::Ref<GUIEffect>& effect : element->spawnEffects) {
                if (GUIEffect* e = effect.get()) {
                    // Entry effects stop before the exit effects start, so that the two do not
                    // write the same scale in one frame.
                    e->setIsExecuting(false);
                }
            }
        }
    }
    for (const engine::Ref<GUIElement>& ref : guiElements) {
        if (GUIElement* element = ref.get()) {
            element->disappear();
        }
    }
    // The wait does not depend on how long the exit effects take: one that needs more than this
    // time is cut off when the object goes inactive.
    co_await engine::waitSecondsRealtime(secondsToWaitBeforeDeactivating);
    node().setActive(false);
}
