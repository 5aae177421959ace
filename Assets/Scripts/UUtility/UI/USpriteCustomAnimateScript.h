#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Assets/Scripts/CUtility/Collections/CDictionary.h"
#include "Assets/Scripts/UUtility/UI/AParam.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Cloneable.h"
#include "engine/core/Ref.h"

namespace engine {
class Sprite;
class SpriteRenderer;
}  // namespace engine

namespace Assets::Scripts::UUtility::UI {

// Plays named frame sequences (animate types) on the object's own sprite renderer: each type has
// its frame duration, a play runs a number of passes or loops endlessly, and actions may run
// before a frame is shown (front) or after it has been left (back). Frames, front actions and back
// actions are keyed by the frame key: type + "_" + index ("Normal_0"). Runs on game time.
class USpriteCustomAnimateScript : public engine::Behaviour {
    ENGINE_CLONEABLE(USpriteCustomAnimateScript)
public:
    using Action = std::function<void()>;

    USpriteCustomAnimateScript() = default;
    // The copy keeps the settings; it takes its own renderer and tables when it is enabled.
    USpriteCustomAnimateScript(const USpriteCustomAnimateScript& other)
        : Behaviour(other), mIsDebugLog(other.mIsDebugLog), PListAParam(other.PListAParam) {}

    // The frame key of a type and a frame index ("Normal_0"); no type gives "_0".
    static std::string frameKey(std::optional<std::string_view> pAnimateType, int pFrameIndex);

    // Every play sets the passes, the type, the time and the index 0, shows frame 0 (no front
    // action runs for it) and switches the animation on.
    void playAnimateLoop(std::optional<std::string_view> pAnimateType);
    void playAnimateOnce(std::optional<std::string_view> pAnimateType);
    // pPlayTimes passes; -1 plays endlessly.
    void playAnimate(std::optional<std::string_view> pAnimateType, int pPlayTimes);
    virtual void subPlayAnimate(std::optional<std::string_view> pAnimateType, int pPlayTimes);
    // Nothing when the type is the one playing; otherwise plays it endlessly from frame 0, leaving
    // mIsAnimate as it is.
    void continuePlayAnimateLoop(std::optional<std::string_view> pNewAnimateType);

    // Shows that frame's sprite now; the frame duration and the play state stay.
    void setSpriteBy(std::optional<std::string_view> pAnimateType, int pFrameIndex);
    void addActionToFrameFront(std::optional<std::string_view> pAnimateType, int pFrameIndex, Action pAction);
    void addActionToFrameBack(std::optional<std::string_view> pAnimateType, int pFrameIndex, Action pAction);
    // The back action of the type's last frame as it is now (-1, never played, for an unknown type).
    void addActionToTypeLast(std::optional<std::string_view> pAnimateType, Action pAction);
    // Puts the sprite into the frame table; the next enable puts the lists' sprites back.
    void replaceSprite(std::optional<std::string_view> pKey, int pIndex,
                       std::shared_ptr<engine::Sprite> pSprite, bool pIsChangeSpriteRightNow = false);
    // Sprite count - 1 of the first sequence of PListAParam with that type name; -1 without one.
    int getMaxFrameIndex(std::optional<std::string_view> pAnimateType) const;
    // Shows a frame and takes its type's frame duration; false (with a warning line) when the
    // frame has no sprite.
    bool changeSpriteByAnimateTypeFrameIndex_B(std::optional<std::string_view> pAnimateType, int pFrameIndex);
    // Runs the back action of the frame before the current one (the last frame before frame 0).
    virtual void subCheckActionBack();

    void setIsAnimate(bool b) { mIsAnimate = b; }
    bool getIsAnimate() const { return mIsAnimate; }
    const std::optional<std::string>& getAnimateType() const { return mAnimateType; }
    int getPlayRemainTimes() const { return mPlayTypeRemainTimes; }
    int getFrameIndex() const { return mFrameIndex; }

    bool mIsDebugLog = false;
    std::vector<AParam> PListAParam;
    CUtility::Collections::CDictionary<std::string, Action> mCDictStringActionFront;
    CUtility::Collections::CDictionary<std::string, Action> mCDictStringActionBack;
    CUtility::Collections::CDictionary<std::string, std::shared_ptr<engine::Sprite>> mCDictStringSprite;
    CUtility::Collections::CDictionary<std::string, AParam> mCDictAnimateType_AParam;
    engine::Ref<engine::SpriteRenderer> mSpriteRenderer;
    bool mIsAnimate = true;
    float mAccSeconds = 0.0f;
    std::optional<std::string> mAnimateType;
    int mPlayTypeRemainTimes = 0;
    float mFrameDuration = 0.0f;
    int mFrameIndex = 0;

protected:
    void onEnable() override;
    void onUpdate() override;

private:
    // Runs the action registered under the key, if any (a copy, so it may replace itself).
    static void runAction(const CUtility::Collections::CDictionary<std::string, Action>& pActions,
                          const std::string& pKey);
    void showSprite(const std::shared_ptr<engine::Sprite>& pSprite);
};

}  // namespace Assets::Scripts::UUtility::UI
