/*
 * Pulses the button's text, passes a click on to the like component and hides the button once the
 * page is liked. Enabling records the resting scale and starts the pulse routine, which runs
 * beside onUpdate until the text is gone.
 */
#include "Assets/Scripts/VeltraBaseProject/LikeUsButton.h"

#include "Assets/GameEngine/SoundsManager.h"
#include "Assets/Scripts/VeltraBaseProject/FBLikeToUnlock.h"
#include "Assets/Scripts/VeltraBaseProject/OutsidePageUtil.h"
#include "engine/core/Debug.h"
#include "engine/core/EndOfFrame.h"
#include "engine/core/NextFrame.h"
#include "engine/core/SceneNode.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"

void LikeUsButton::onEnable() {
    engine::Text* text = descriptionText.get();
    if (text == nullptr) {
        engine::Debug::logWarning("LikeUsButton on " + node().name() +
                                  " has no descriptionText: it does not pulse");
        return;
    }
    // Zero means not recorded yet. Recording again on a later enable could take a half-shrunk
    // scale as the resting one.
    if (initialScale == engine::Vector3::zero()) {
        initialScale = text->transform().localScale();
    }
    startRoutine(pulse());
}

void LikeUsButton::onUpdate() {
    if (FBLikeToUnlock::isPageLiked() && node().activeSelf()) {
        node().setActive(false);
    }
}

void LikeUsButton::onClickButton_Like() {
    if (SoundsManager* sounds = SoundsManager::instance.get()) {
        sounds->PlayMenuButtonSound();
    }
    if (FBLikeToUnlock* like = FBLikeToUnlock::instance.get()) {
        like->LikePage();
    } else {
        OutsidePageUtil::showMessage(OutsidePageUtil::kTextPageNotAvailable);
    }
}

engine::Routine LikeUsButton::pulse() {
    // From a scale of 1 this is 0.9 on each axis, a vector distance of about 0.173, so at 0.25 per
    // second each way takes about 0.7 s.
    const engine::Vector3 low = initialScale - engine::Vector3(kPulseDepth, kPulseDepth, kPulseDepth);
    while (true) {
        for (const engine::Vector3& target : {low, initialScale}) {
            while (true) {
                engine::Text* text = descriptionText.get();
                if (text == nullptr) {
                    co_return;
                }
                engine::Transform& transform = text->transform();
                // The exact comparison can be met because moveTowards ends on the target instead
                // of stepping past it.
                if (transform.localScale() == target) {
                    break;
                }
                co_await engine::endOfFrame();
                // The text may have gone during the wait, so the pointer is fetched again.
                if ((text = descriptionText.get()) == nullptr) {
                    co_return;
                }
                text->transform().setLocalScale(
                    engine::Vector3::moveTowards(text->transform().localScale(), target,
                                                 animationVelocity * engine::Time::unscaledDeltaTime()));
            }
        }
        // Gives up the frame once per round even if neither target needed a move, as with a depth
        // of 0; otherwise the outer loop would never yield.
        co_await engine::nextFrame();
    }
}
