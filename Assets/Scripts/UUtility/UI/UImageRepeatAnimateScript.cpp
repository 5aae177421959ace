/*
 * Loops pictures by accumulated time: onUpdate gathers it, UAnimateFrameUtil turns it into an
 * index, and the sprite is set only when it differs.
 */
#include "Assets/Scripts/UUtility/UI/UImageRepeatAnimateScript.h"

#include "Assets/Scripts/UUtility/UI/UAnimateFrameUtil.h"
#include "engine/core/SceneNode.h"
#include "engine/core/Time.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"

namespace Assets::Scripts::UUtility::UI {

void UImageRepeatAnimateScript::onStart() {
    mImage = getComponent<engine::Image>();
    mSpriteCount = static_cast<int>(Sprites.size());
}

void UImageRepeatAnimateScript::onUpdate() {
    engine::Image* image = mImage.get();
    // Time is not gathered while paused or hidden, so the loop resumes where it stopped.
    if (image == nullptr || !image->enabled() || !mIsAnimate) {
        return;
    }
    mAccSeconds += engine::Time::deltaTime();
    const int index = UAnimateFrameUtil::loopFrameIndex(mAccSeconds, FrameDuration, mSpriteCount);
    // Catches -1 for no frame, and a list shortened since onStart counted it.
    if (index < 0 || index >= static_cast<int>(Sprites.size())) {
        return;
    }
    const std::shared_ptr<engine::Sprite>& sprite = Sprites[static_cast<std::size_t>(index)];
    if (image->sprite() != sprite) {
        image->setSprite(sprite);
    }
}

}  // namespace Assets::Scripts::UUtility::UI
