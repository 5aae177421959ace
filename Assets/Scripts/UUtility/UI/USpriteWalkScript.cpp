/*
 * Shows a two-picture walk for the current direction, choosing the picture from the gathered time.
 * A change of direction does not reset that time, so the new direction continues in the same
 * phase.
 */
#include "Assets/Scripts/UUtility/UI/USpriteWalkScript.h"

#include "Assets/Scripts/UUtility/UI/UAnimateFrameUtil.h"
#include "engine/core/SceneNode.h"
#include "engine/core/Time.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"

namespace Assets::Scripts::UUtility::UI {

using CUtility::Enum::CEnumDirection;

void USpriteWalkScript::onStart() {
    mSpriteRenderer = getComponent<engine::SpriteRenderer>();
}

void USpriteWalkScript::onUpdate() {
    engine::SpriteRenderer* renderer = mSpriteRenderer.get();
    if (renderer == nullptr || !renderer->enabled() || !mIsAnimate) {
        return;
    }
    mAccSeconds += engine::Time::deltaTime();
    // With a duration of 0.3 and 0.7 seconds gathered, two full durations have passed, so the
    // phase is 0 and picture 1 is shown.
    const int phase = UAnimateFrameUtil::loopFrameIndex(mAccSeconds, PFrameDuration, 2);
    if (phase < 0) {
        return;
    }
    const bool first = phase == 0;
    const std::shared_ptr<engine::Sprite>* sprite = nullptr;
    switch (mCEnumDirection) {
        case CEnumDirection::Up:
            sprite = first ? &PSpriteUp1 : &PSpriteUp2;
            break;
        case CEnumDirection::Down:
            sprite = first ? &PSpriteDown1 : &PSpriteDown2;
            break;
        case CEnumDirection::Left:
            sprite = first ? &PSpriteLeft1 : &PSpriteLeft2;
            break;
        case CEnumDirection::Right:
            sprite = first ? &PSpriteRight1 : &PSpriteRight2;
            break;
        // The time above was already added, so the phase keeps moving while there is no direction.
        case CEnumDirection::None:
            return;
    }
    // The pointer stays null only for a value outside the listed directions.
    if (sprite != nullptr && renderer->sprite() != *sprite) {
        renderer->setSprite(*sprite);
    }
}

}  // namespace Assets::Scripts::UUtility::UI
