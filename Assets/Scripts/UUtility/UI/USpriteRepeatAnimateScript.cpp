/*
 * Loops a sprite list by computing the frame from the total time gathered, instead of counting
 * steps. A long engine frame therefore skips pictures rather than slowing the loop down.
 */
#include "Assets/Scripts/UUtility/UI/USpriteRepeatAnimateScript.h"

#include "Assets/Scripts/UUtility/UI/UAnimateFrameUtil.h"
#include "engine/core/SceneNode.h"
#include "engine/core/Time.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"

namespace Assets::Scripts::UUtility::UI {

void USpriteRepeatAnimateScript::onStart() {
    mSpriteRenderer = getComponent<engine::SpriteRenderer>();
    // The count is fixed here; sprites appended to the list later do not join the loop.
    mSpriteCount = static_cast<int>(Sprites.size());
}

void USpriteRepeatAnimateScript::onUpdate() {
    engine::SpriteRenderer* renderer = mSpriteRenderer.get();
    // A hidden renderer stops the clock just like a pause, so the loop resumes at the same point.
    if (renderer == nullptr || !renderer->enabled() || !mIsAnimate) {
        return;
    }
    mAccSeconds += engine::Time::deltaTime();
    const int index = UAnimateFrameUtil::loopFrameIndex(mAccSeconds, FrameDuration, mSpriteCount);
    // The list may have shrunk since the start: with a stored count of 4 and 3 sprites left, index
    // 3 keeps the current picture.
    if (index < 0 || index >= static_cast<int>(Sprites.size())) {
        return;
    }
    const std::shared_ptr<engine::Sprite>& sprite = Sprites[static_cast<std::size_t>(index)];
    if (renderer->sprite() != sprite) {
        renderer->setSprite(sprite);
    }
}

void USpriteRepeatAnimateScript::show() {
    if (engine::SpriteRenderer* renderer = mSpriteRenderer.get()) {
        renderer->setEnabled(true);
    }
}

void USpriteRepeatAnimateScript::hide() {
    if (engine::SpriteRenderer* renderer = mSpriteRenderer.get()) {
        renderer->setEnabled(false);
    }
}

}  // namespace Assets::Scripts::UUtility::UI
