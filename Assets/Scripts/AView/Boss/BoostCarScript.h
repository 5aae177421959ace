#pragma once

#include "Assets/Scripts/AView/Boss/BaseBossScript.h"
#include "engine/core/Cloneable.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

class SketchFadeEffect;

namespace engine {
class SceneNode;
class SpriteRenderer;
}  // namespace engine

namespace Assets::Scripts::UUtility::UI {
class USpriteCustomAnimateScript;
}

namespace Assets::Scripts::AView::Boss {

// The boss of stage 1: a car that follows the player's car and, every 5 s, dashes straight along
// the line it had to the car for 4 s, fast enough to catch it, leaving a trail of fading copies.
class BoostCarScript : public BaseBossScript {
    ENGINE_CLONEABLE(BoostCarScript)
public:
    static constexpr float kTargetSeconds = 1.25f;
    static constexpr float kDashEverySeconds = 5.0f;
    static constexpr float kDashSeconds = 4.0f;
    static constexpr float kFollowSpeed = 5.5f;
    // While dashing the speed grows by kDashAcceleration a second until it passes kDashTopSpeed.
    static constexpr float kDashTopSpeed = 16.0f;
    static constexpr float kDashAcceleration = 30.0f;
    // Seconds each copy of the dash trail keeps its colour before it fades.
    static constexpr float kTrailHoldSeconds = 0.15f;

    BoostCarScript() = default;
    BoostCarScript(const BoostCarScript& other) = default;

    // The car; set kTargetSeconds after the first frame.
    engine::Ref<engine::SceneNode> mGameTarget;
    // Units per second; kFollowSpeed whenever it is not dashing.
    float mSpeed = 6.0f;
    // The child "Sprite", with the animations "Normal" and "Fast".
    engine::Ref<Assets::Scripts::UUtility::UI::USpriteCustomAnimateScript> mChild_USpriteCustomAnimateScript;
    // Time since the last dash began.
    float mAccSeconds_SetTarget = 0.0f;
    bool mIsBoostUp = false;

    void remapReferences(const engine::CloneMap& map) override;

protected:
    void onCreate() override;
    void onStart() override;
    void onUpdate() override;

private:
    engine::Routine takeTarget();
    engine::Routine endDash();
    void startDash();
    void setTrail(bool pIsOn);

    // The picture the dash trail copies (the child "Ghost"), and the trail while it runs.
    engine::Ref<engine::SpriteRenderer> mGhost;
    engine::Ref<SketchFadeEffect> mTrail;
};

}  // namespace Assets::Scripts::AView::Boss
