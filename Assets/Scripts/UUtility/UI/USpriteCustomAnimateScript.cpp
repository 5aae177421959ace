/*
 * Steps through sprite sequences frame by frame on game time and runs registered actions around
 * the steps. Enabling copies the sequences into look-up tables, so it has to come before a play
 * for sprites and durations to be found. A play resets the shared state (type, frame index,
 * gathered seconds, remaining passes) and shows frame 0; the update then moves that state on by at
 * most one frame per call. The tables share one key format, which is what ties an action to its
 * sprite.
 */
#include "Assets/Scripts/UUtility/UI/USpriteCustomAnimateScript.h"

#include <utility>

#include "engine/core/Debug.h"
#include "engine/core/SceneNode.h"
#include "engine/core/Time.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"

namespace Assets::Scripts::UUtility::UI {

// An absent type counts as empty text, so the index alone decides the key; it is never an error
// here.
std::string USpriteCustomAnimateScript::frameKey(std::optional<std::string_view> pAnimateType,
                                                 int pFrameIndex) {
    std::string key(pAnimateType.value_or(std::string_view()));
    key += '_';
    key += std::to_string(pFrameIndex);
    return key;
}

// The tables are filled but not cleared, so registered actions, and sprites put under indices
// beyond the lists, survive being enabled again.
void USpriteCustomAnimateScript::onEnable() {
    mSpriteRenderer = getComponent<engine::SpriteRenderer>();
    for (const AParam& aParam : PListAParam) {
        // A dictionary key cannot be missing: such a sequence is a scene fault and is left out.
        if (!aParam.AnimateType) {
            engine::Debug::logWarning(
                "USpriteCustomAnimateScript: an AParam without AnimateType is skipped on " + node().name());
            continue;
        }
        for (std::size_t i = 0; i < aParam.PListSprite.size(); ++i) {
            mCDictStringSprite.put(frameKey(aParam.AnimateType, static_cast<int>(i)), aParam.PListSprite[i]);
        }
        // The table holds its own copy of the sequence: a FrameDuration edited later in
        // PListAParam takes effect only after the next enable.
        mCDictAnimateType_AParam.put(*aParam.AnimateType, aParam);
    }
}

void USpriteCustomAnimateScript::onUpdate() {
    if (!mAnimateType || !mSpriteRenderer || !mIsAnimate) {
        return;
    }
    // -1 marks an endless play and must pass this check; 0 means the passes are used up, so the
    // last picture simply stays while mIsAnimate remains true.
    if (mPlayTypeRemainTimes != -1 && mPlayTypeRemainTimes < 1) {
        return;
    }
    mAccSeconds += engine::Time::deltaTime();
    // With a frame duration of 0.1 and a delta of 0.25, this update moves one frame and keeps
    // 0.15, so the next update moves again even if its own delta is tiny.
    if (mAccSeconds < mFrameDuration) {
        return;
    }
    // One frame at most per engine frame; the surplus carries over.
    mAccSeconds -= mFrameDuration;
    ++mFrameIndex;
    // Only a wrap ends a pass. With three sprites the index runs 0, 1, 2; the step to 3 exceeds
    // the maximum of 2 and returns to 0. The endless value -1 is not counted down.
    if (mFrameIndex > getMaxFrameIndex(mAnimateType)) {
        mFrameIndex = 0;
        if (mPlayTypeRemainTimes > 0) {
            --mPlayTypeRemainTimes;
        }
        // The last pass ends without showing frame 0 again: the last frame's picture stays. The
        // index is already 0 here, which makes the back check pick the last frame, so its action
        // still runs.
        if (mPlayTypeRemainTimes == 0) {
            subCheckActionBack();
            return;
        }
    }
    // The order is front action, new picture, back action of the frame just left. A front action
    // therefore still sees the old picture on the renderer.
    runAction(mCDictStringActionFront, frameKey(mAnimateType, mFrameIndex));
    changeSpriteByAnimateTypeFrameIndex_B(mAnimateType, mFrameIndex);
    subCheckActionBack();
}

void USpriteCustomAnimateScript::playAnimateLoop(std::optional<std::string_view> pAnimateType) {
    subPlayAnimate(pAnimateType, -1);
}

void USpriteCustomAnimateScript::playAnimateOnce(std::optional<std::string_view> pAnimateType) {
    subPlayAnimate(pAnimateType, 1);
}

void USpriteCustomAnimateScript::playAnimate(std::optional<std::string_view> pAnimateType, int pPlayTimes) {
    subPlayAnimate(pAnimateType, pPlayTimes);
}

// All plays end up here. The passes are stored unchecked: with 0 the first frame is shown and the
// update then goes no further.
void USpriteCustomAnimateScript::subPlayAnimate(std::optional<std::string_view> pAnimateType,
                                                int pPlayTimes) {
    mPlayTypeRemainTimes = pPlayTimes;
    // The text is copied into a new string before the old one is replaced, so the argument may be
    // a view of mAnimateType itself. After this line such a view may dangle, which is why the
    // member is used below.
    mAnimateType = pAnimateType ? std::optional<std::string>(*pAnimateType) : std::nullopt;
    mAccSeconds = 0.0f;
    mFrameIndex = 0;
    // Needs the type and the index set above. It also takes over the frame duration; if the frame
    // has no sprite, the earlier duration stays in force.
    changeSpriteByAnimateTypeFrameIndex_B(mAnimateType, mFrameIndex);
    mIsAnimate = true;
}

// Only the type is compared, not the remaining passes: a counted play of the same type is neither
// turned into a loop nor restarted once it has finished.
void USpriteCustomAnimateScript::continuePlayAnimateLoop(std::optional<std::string_view> pNewAnimateType) {
    if (pNewAnimateType == mAnimateType) {
        return;
    }
    // subPlayAnimate switches the animation on, so the flag is saved and put back; a paused
    // animation changes to the new type's first frame and stays paused.
    const bool isAnimate = mIsAnimate;
    subPlayAnimate(pNewAnimateType, -1);
    mIsAnimate = isAnimate;
}

// A frame without a sprite is ignored silently here. mFrameIndex is untouched, so a running
// animation replaces this picture at its next step.
void USpriteCustomAnimateScript::setSpriteBy(std::optional<std::string_view> pAnimateType, int pFrameIndex) {
    const std::shared_ptr<engine::Sprite> sprite =
        mCDictStringSprite.get(frameKey(pAnimateType, pFrameIndex));
    if (sprite == nullptr) {
        return;
    }
    showSprite(sprite);
    if (mIsDebugLog) {
        engine::Debug::log("setSpriteBy " + std::string(pAnimateType.value_or(std::string_view())) + " " +
                           std::to_string(pFrameIndex));
    }
}

// For index 0 the action runs when a further pass begins, not at the start of the play.
void USpriteCustomAnimateScript::addActionToFrameFront(std::optional<std::string_view> pAnimateType,
                                                       int pFrameIndex, Action pAction) {
    mCDictStringActionFront.put(frameKey(pAnimateType, pFrameIndex), std::move(pAction));
}

void USpriteCustomAnimateScript::addActionToFrameBack(std::optional<std::string_view> pAnimateType,
                                                      int pFrameIndex, Action pAction) {
    mCDictStringActionBack.put(frameKey(pAnimateType, pFrameIndex), std::move(pAction));
}

void USpriteCustomAnimateScript::addActionToTypeLast(std::optional<std::string_view> pAnimateType,
                                                     Action pAction) {
    // The index is worked out from PListAParam, not from the tables, so this also works before the
    // first enable. Three sprites under "Normal" give the key "Normal_2".
    addActionToFrameBack(pAnimateType, getMaxFrameIndex(pAnimateType), std::move(pAction));
}

// PListAParam and thus the frame count stay as they are: a sprite put beyond the last index is not
// reached by playing, only by asking for that frame directly.
void USpriteCustomAnimateScript::replaceSprite(std::optional<std::string_view> pKey, int pIndex,
                                               std::shared_ptr<engine::Sprite> pSprite,
                                               bool pIsChangeSpriteRightNow) {
    mCDictStringSprite.put(frameKey(pKey, pIndex), pSprite);
    if (pIsChangeSpriteRightNow) {
        showSprite(pSprite);
    }
}

// A sequence with an empty sprite list also gives -1.
int USpriteCustomAnimateScript::getMaxFrameIndex(std::optional<std::string_view> pAnimateType) const {
    for (const AParam& aParam : PListAParam) {
        if (aParam.AnimateType == pAnimateType) {
            return static_cast<int>(aParam.PListSprite.size()) - 1;
        }
    }
    return -1;
}

bool USpriteCustomAnimateScript::changeSpriteByAnimateTypeFrameIndex_B(
    std::optional<std::string_view> pAnimateType, int pFrameIndex) {
    const std::string key = frameKey(pAnimateType, pFrameIndex);
    const std::shared_ptr<engine::Sprite> aSprite = mCDictStringSprite.get(key);
    if (aSprite == nullptr) {
        engine::Debug::logWarning("changeSpriteByAnimateTypeFrameIndex_B  aSprite == null");
        return false;
    }
    // The duration is taken again with every frame shown, and only after the sprite was found, so
    // a failed change leaves both picture and timing alone.
    if (pAnimateType) {
        const auto found = mCDictAnimateType_AParam.find(std::string(*pAnimateType));
        if (found != mCDictAnimateType_AParam.end()) {
            mFrameDuration = found->second.FrameDuration;
        }
    }
    showSprite(aSprite);
    if (mIsDebugLog) {
        engine::Debug::log("changeSprite " + key);
    }
    return true;
}

void USpriteCustomAnimateScript::subCheckActionBack() {
    // The index has already moved on when this runs. With three frames, index 2 means frame 1 was
    // left, and index 0 means frame 2 was left.
    const int previousIndex = mFrameIndex == 0 ? getMaxFrameIndex(mAnimateType) : mFrameIndex - 1;
    const std::string key = frameKey(mAnimateType, previousIndex);
    if (mCDictStringActionBack.find(key) == mCDictStringActionBack.end()) {
        return;
    }
    // The key was built beforehand, so the log line names the right frame even if the action
    // starts another play.
    runAction(mCDictStringActionBack, key);
    if (mIsDebugLog) {
        engine::Debug::log("subCheckActionBack " + key);
    }
}

void USpriteCustomAnimateScript::runAction(
    const CUtility::Collections::CDictionary<std::string, Action>& pActions, const std::string& pKey) {
    const Action action = pActions.get(pKey);
    // An empty std::function would throw when called, so it is skipped.
    if (action) {
        action();
    }
}

void USpriteCustomAnimateScript::showSprite(const std::shared_ptr<engine::Sprite>& pSprite) {
    engine::SpriteRenderer* renderer = mSpriteRenderer.get();
    // Setting is skipped when the renderer already shows this very sprite object.
    if (renderer != nullptr && renderer->sprite() != pSprite) {
        renderer->setSprite(pSprite);
    }
}

}  // namespace Assets::Scripts::UUtility::UI
