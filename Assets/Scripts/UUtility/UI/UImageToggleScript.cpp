/*
 * Shows one of two pictures by a flag; the setters and the switch pass through setImageOffOrOn,
 * which stores the flag before refreshing. Creation only takes the image, leaving its picture as
 * it was until a refresh.
 */
#include "Assets/Scripts/UUtility/UI/UImageToggleScript.h"

#include "engine/core/SceneNode.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"

namespace Assets::Scripts::UUtility::UI {

void UImageToggleScript::onCreate() {
    mImage = getComponent<engine::Image>();
}

void UImageToggleScript::setImageOn() {
    setImageOffOrOn(true);
}

void UImageToggleScript::setImageOff() {
    setImageOffOrOn(false);
}

void UImageToggleScript::setImageOffOrOn(bool b) {
    PIsOffOrOn = b;
    reflashImageByIsOn();
}

void UImageToggleScript::switchImage() {
    setImageOffOrOn(!PIsOffOrOn);
}

void UImageToggleScript::reflashImageByIsOn() {
    // Without an image the flag has still changed.
    if (engine::Image* image = mImage.get()) {
        image->setSprite(PIsOffOrOn ? PSpriteOn : PSpriteOff);
    }
}

}  // namespace Assets::Scripts::UUtility::UI
