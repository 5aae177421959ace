#pragma once

#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Cloneable.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
class Sprite;
}  // namespace engine

namespace Assets::Scripts::UUtility::UI {

// Loops its list of pictures on the object's own image control by the game time gathered while it
// animates and the image is enabled: picture floor(time / FrameDuration) modulo the count. The
// image and the count are taken on the first frame. An empty list (or a duration that is not
// positive) shows nothing.
class UImageRepeatAnimateScript : public engine::Behaviour {
    ENGINE_CLONEABLE(UImageRepeatAnimateScript)
public:
    UImageRepeatAnimateScript() = default;
    // The copy keeps the settings; it takes its own image on its first frame.
    UImageRepeatAnimateScript(const UImageRepeatAnimateScript& other)
        : Behaviour(other), FrameDuration(other.FrameDuration), Sprites(other.Sprites) {}

    void setIsAnimate(bool b) { mIsAnimate = b; }
    bool getIsAnimate() const { return mIsAnimate; }
    void setFrameDuration(float d) { FrameDuration = d; }

    float FrameDuration = 0.5f;
    std::vector<std::shared_ptr<engine::Sprite>> Sprites;
    engine::Ref<engine::Image> mImage;
    float mAccSeconds = 0.0f;
    int mSpriteCount = 0;
    bool mIsAnimate = true;

protected:
    void onStart() override;
    void onUpdate() override;
};

}  // namespace Assets::Scripts::UUtility::UI
