#include "Assets/Scripts/VeltraBaseProject/GUIScripts/ShopGUI/ScrollHandler.h"

#include <cmath>

#include "engine/input/Input.h"

namespace {

constexpr float kDecayPerFrame = 3.0f;
constexpr float kStopBelow = 5.0f;

}  // namespace

void ScrollHandler::onCreate() {
    instance = this;
}

void ScrollHandler::onUpdate() {
    // The decay is per frame; the power is compared taken to the nearest whole number, a half to
    // the even one (the default rounding of nearbyint).
    if (scrollPower > 0.0f) {
        scrollPower -= kDecayPerFrame;
        if (std::nearbyint(scrollPower) < kStopBelow) {
            scrollPower = 0.0f;
        }
    } else if (scrollPower < 0.0f) {
        scrollPower += kDecayPerFrame;
        if (std::nearbyint(scrollPower) > -kStopBelow) {
            scrollPower = 0.0f;
        }
    }
    if (!engine::Input::getMouseButton(0)) {
        isScrolling = false;
        return;
    }
    newMousePosition = engine::Input::mousePosition().x;
    if (isScrolling) {
        positionVariation = newMousePosition - previousMousePosition;
        scrollPower = positionVariation;
    } else {
        // A new touch has not moved yet: the last touch's movement must not carry into it.
        positionVariation = 0.0f;
    }
    previousMousePosition = newMousePosition;
    isScrolling = true;
}

void ScrollHandler::onDisable() {
    positionVariation = 0.0f;
    scrollPower = 0.0f;
    isScrolling = false;
}
