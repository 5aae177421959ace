#pragma once

#include <functional>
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

// Plays its list of sprites once on the object's own sprite renderer, then runs the end action;
// the last sprite stays. The renderer and the sprite count are taken on the first frame.
class USpriteAnimateScript : public engine::Behaviour {
    ENGINE_CLONEABLE(USpriteAnimateScript)
public:
    USpriteAnimateScript() = default;
    // The copy keeps the settings; it takes its own renderer on its first frame.
    USpriteAnimateScript(const USpriteAnimateScript& other)
        : Behaviour(other), PFrameDuration(other.PFrameDuration), PSprites(other.PSprites) {}

    // From sprite 0, at time 0.
    void playAnimate();
    // Indexes outside the list are ignored.
    void setSpriteByIndex(int i);
    void setFrameDuration(float d) { PFrameDuration = d; }
    void setActionAnimateEnd(std::function<void()> action) { mActionAnimateEnd = std::move(action); }

    float PFrameDuration = 0.5f;
    std::vector<std::shared_ptr<engine::Sprite>> PSprites;
    engine::Ref<engine::SpriteRenderer> mSpriteRenderer;
    float mAccSeconds = 0.0f;
    int mSpriteCount = 0;
    bool mIsPlaying = false;
    int mCurrentSpriteIndex = 0;
    std::function<void()> mActionAnimateEnd;

protected:
    void onStart() override;
    void onUpdate() override;
};

}  // namespace Assets::Scripts::UUtility::UI
