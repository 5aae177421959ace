/*
 * Steps an image through a list of pictures once, in either direction. A play call resets the time
 * and index, shows the first picture of the run and sets the flags that onUpdate then follows. The
 * count and image come from onStart, so play calls belong after it.
 */
#include "Assets/Scripts/UUtility/UI/UImageAnimateScript.h"

#include "engine/core/SceneNode.h"
#include "engine/core/Time.h"
#include "engine/core/WaitSeconds.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"

namespace Assets::Scripts::UUtility::UI {

void UImageAnimateScript::onStart() {
    mImage = getComponent<engine::Image>();
    mSpriteCount = static_cast<int>(Sprites.size());
}

void UImageAnimateScript::onUpdate() {
    if (!mIsPlaying) {
        return;
    }
    mAccSeconds += engine::Time::deltaTime();
    if (mAccSeconds >= FrameDuration) {
        // Keeps the remainder so the pace does not drift: 0.6 s at a duration of 0.5 leaves 0.1.
        // One update advances one picture at most, however long the frame was.
        mAccSeconds -= FrameDuration;
        mCurrentSpriteIndex += mIsForward ? 1 : -1;
        setImageByIndex(mCurrentSpriteIndex);
    }
    // At or past the end, so a list of one picture (or none) stops too.
    if (mIsForward ? mCurrentSpriteIndex >= mSpriteCount - 1 : mCurrentSpriteIndex <= 0) {
        // Three pictures played forward at 0.5 s stop at about 1 s, in the same update that shows
        // picture 2.
        mIsPlaying = false;
    }
}

void UImageAnimateScript::playForward() {
    mAccSeconds = 0.0f;
    mCurrentSpriteIndex = 0;
    setImageByIndex(mCurrentSpriteIndex);
    mIsPlaying = true;
    mIsForward = true;
}

void UImageAnimateScript::playBackward() {
    mAccSeconds = 0.0f;
    mCurrentSpriteIndex = mSpriteCount - 1;
    setImageByIndex(mCurrentSpriteIndex);
    mIsPlaying = true;
    mIsForward = false;
}

void UImageAnimateScript::setImageByIndex(int i) {
    engine::Image* image = mImage.get();
    if (image == nullptr || i < 0 || i >= static_cast<int>(Sprites.size())) {
        return;
    }
    if (image->sprite() != Sprites[static_cast<std::size_t>(i)]) {
        image->setSprite(Sprites[static_cast<std::size_t>(i)]);
    }
}

engine::Routine UImageAnimateScript::test() {
    co_await engine::waitSeconds(3.5f);
    playForward();
}

}  // namespace Assets::Scripts::UUtility::UI
