/*
 * Puts a chosen sprite on the renderer taken in onEnable, so a call before the first enable shows
 * nothing; the index is not remembered, and such a call has to be repeated afterwards.
 */
#include "Assets/Scripts/UUtility/UI/USpriteChangeScript.h"

#include "engine/core/SceneNode.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"

namespace Assets::Scripts::UUtility::UI {

void USpriteChangeScript::onEnable() {
    mSpriteRenderer = getComponent<engine::SpriteRenderer>();
}

void USpriteChangeScript::reflashSpriteByIndex(int i) {
    engine::SpriteRenderer* renderer = mSpriteRenderer.get();
    if (renderer == nullptr || i < 0 || i >= static_cast<int>(PSprites.size())) {
        return;
    }
    renderer->setSprite(PSprites[static_cast<std::size_t>(i)]);
}

}  // namespace Assets::Scripts::UUtility::UI
