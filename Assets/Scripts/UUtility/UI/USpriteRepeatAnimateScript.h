#pragma once

#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Cloneable.h"
#include "engine/core/Ref.h"

namespace engine {
class Sprite;
class SpriteRenderer;
}  // namespace engine

namespace Assets::Scripts::UUtility::UI {

// Loops its list of sprites on the object's own sprite renderer by the game time gathered while it
// animates: sprite floor(time / FrameDuration) modulo the count. The renderer and the count are
// taken on the first frame. An empty list (or a duration that is not positive) shows nothing.
class USpriteRepeatAnimateScript : public engine::Behaviour {
    ENGINE_CLONEABLE(USpriteRepeatAnimateScript)
public:
    USpriteRepeatAnimateScript() = default;
    // The copy keeps the settings; it takes its own renderer on its first frame.
    USpriteRepeatAnimateScript(const USpriteRepeatAnimateScript& other)
        : Behaviour(other), FrameDuration(other.FrameDuration), Sprites(other.Sprites) {}

    // Paused, the time stands still, so the loop resumes where it stopped.
    void setIsAnimate(bool b) { mIsAnimate = b; }
    bool getIsAnimate() const { return mIsAnimate; }
    void setFrameDuration(float d) { FrameDuration = d; }
    // Switch the renderer on and off (which also runs and stops the loop).
    void show();
    void hide();

    float FrameDuration = 0.5f;
    std::vector<std::shared_ptr<engine::Sprite>> Sprites;
    engine::Ref<engine::SpriteRenderer> mSpriteRenderer;
    float mAccSeconds = 0.0f;
    int mSpriteCount = 0;
    bool mIsAnimate = true;

protected:
    void onStart() override;
    void onUpdate() override;
};

}  // namespace Assets::Scripts::UUtility::UI
