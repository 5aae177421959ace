#pragma once

#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Cloneable.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class Image;
class Sprite;
}  // namespace engine

namespace Assets::Scripts::UUtility::UI {

// Plays its list of pictures once on the object's own image control, forward or backward, and
// stops as soon as the last (forward) or the first (backward) picture is shown. The image and the
// picture count are taken on the first frame.
class UImageAnimateScript : public engine::Behaviour {
    ENGINE_CLONEABLE(UImageAnimateScript)
public:
    UImageAnimateScript() = default;
    // The copy keeps the settings; it takes its own image on its first frame.
    UImageAnimateScript(const UImageAnimateScript& other)
        : Behaviour(other), FrameDuration(other.FrameDuration), Sprites(other.Sprites) {}

    // From picture 0, at time 0.
    void playForward();
    // From the last picture, at time 0.
    void playBackward();
    // Indexes outside the list are ignored.
    void setImageByIndex(int i);
    // A debugging aid: waits 3.5 s of game time, then plays forward (startRoutine(test())).
    engine::Routine test();

    float FrameDuration = 0.5f;
    std::vector<std::shared_ptr<engine::Sprite>> Sprites;
    engine::Ref<engine::Image> mImage;
    float mAccSeconds = 0.0f;
    int mSpriteCount = 0;
    bool mIsPlaying = false;
    bool mIsForward = true;
    int mCurrentSpriteIndex = 0;

protected:
    void onStart() override;
    void onUpdate() override;
};

}  // namespace Assets::Scripts::UUtility::UI
