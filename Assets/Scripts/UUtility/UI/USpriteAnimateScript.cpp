/*
 * Plays a sprite list once and then reports the end through a callback. playAnimate resets the
 * time and index and shows sprite 0; onUpdate advances from there while the renderer is enabled,
 * so disabling it pauses the run. onStart supplies the renderer and count, so play after it.
 */
#include "Assets/Scripts/UUtility/UI/USpriteAnimateScript.h"

#include "engine/core/SceneNode.h"
#include "engine/core/Time.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"

namespace Assets::Scripts::UUtility::UI {

void USpriteAnimateScript::onStart() {
    mSpriteRenderer = getComponent<engine::SpriteRenderer>();
    mSpriteCount = static_cast<int>(PSprites.size());
}

void USpriteAnimateScript::onUpdate() {
    engine::SpriteRenderer* renderer = mSpriteRenderer.get();
    if (!mIsPlaying || renderer == nullptr || !renderer->enabled()) {
        return;
    }
    mAccSeconds += engine::Time::deltaTime();
    if (mAccSeconds < PFrameDuration) {
        return;
    }
    mAccSeconds -= PFrameDuration;
    ++mCurrentSpriteIndex;
    // The last sprite keeps its full duration: two sprites at 0.5 s change at about 0.5 s and end
    // at about 1 s.
    if (mCurrentSpriteIndex < mSpriteCount) {
        setSpriteByIndex(mCurrentSpriteIndex);
        return;
    }
    // Cleared before the action runs, so the action may call playAnimate to start again.
    mIsPlaying = false;
    if (mActionAnimateEnd) {
        // Runs a copy, because the action may replace mActionAnimateEnd while it is still
        // executing.
        const std::function<void()> action = mActionAnimateEnd;
        action();
    }
}

void USpriteAnimateScript::playAnimate() {
    mAccSeconds = 0.0f;
    mCurrentSpriteIndex = 0;
    setSpriteByIndex(0);
    mIsPlaying = true;
}

void USpriteAnimateScript::setSpriteByIndex(int i) {
    engine::SpriteRenderer* renderer = mSpriteRenderer.get();
    if (renderer == nullptr || i < 0 || i >= static_cast<int>(PSprites.size())) {
        return;
    }
    if (renderer->sprite() != PSprites[static_cast<std::size_t>(i)]) {
        renderer->setSprite(PSprites[static_cast<std::size_t>(i)]);
    }
}

}  // namespace Assets::Scripts::UUtility::UI
