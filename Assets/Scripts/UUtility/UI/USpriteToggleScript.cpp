/*
 * Keeps an on/off flag and puts the matching sprite on the renderer; the setters and the switch
 * all go through one method.
 */
#include "Assets/Scripts/UUtility/UI/USpriteToggleScript.h"

#include "engine/core/SceneNode.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"

namespace Assets::Scripts::UUtility::UI {

void USpriteToggleScript::onEnable() {
    mSpriteRenderer = getComponent<engine::SpriteRenderer>();
}

void USpriteToggleScript::setSpriteOn() {
    setSpriteOffOrOn(true);
}

void USpriteToggleScript::setSpriteOff() {
    setSpriteOffOrOn(false);
}

// There is no early return for an unchanged flag, so repeating a call applies a newly assigned
// sprite. The flag is stored even without a renderer.
void USpriteToggleScript::setSpriteOffOrOn(bool b) {
    mIsOffOrOn = b;
    reflashSpriteByIsOn();
}

void USpriteToggleScript::switchSprite() {
    setSpriteOffOrOn(!mIsOffOrOn);
}

void USpriteToggleScript::reflashSpriteByIsOn() {
    if (engine::SpriteRenderer* renderer = mSpriteRenderer.get()) {
        renderer->setSprite(mIsOffOrOn ? P_SpriteOn : P_SpriteOff);
    }
}

}  // namespace Assets::Scripts::UUtility::UI
