#pragma once

#include "Assets/Scripts/AView/Boss/BaseBossScript.h"
#include "engine/core/Cloneable.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class SceneNode;
class SpriteRenderer;
}  // namespace engine

namespace Assets::Scripts::UUtility::UI {
class USpriteChangeScript;
}

namespace Assets::Scripts::AView::Boss {

// The boss of stage 5: a laser from the sky that chases the car, rushing while it is far, then
// calm, growing angry and faster every 7 s of calm until it touches something.
class SkyLaserScript : public BaseBossScript {
    ENGINE_CLONEABLE(SkyLaserScript)
public:
    static constexpr float kTargetSeconds = 1.0f;
    static constexpr float kTraceSeconds = 3.0f;
    // The rush checks the distance this often, and goes on while it is at least kRushDistance.
    static constexpr float kCheckSeconds = 1.5f;
    static constexpr float kRushDistance = 16.0f;
    static constexpr float kRushSpeed = 15.0f;
    static constexpr float kCalmSpeed = 5.5f;
    static constexpr float kAngrySeconds = 7.0f;
    static constexpr float kAngrySpeed = 10.0f;
    // The pictures of the child "Sprite".
    static constexpr int kCalmPicture = 0;
    static constexpr int kFastPicture = 1;

    SkyLaserScript() = default;
    SkyLaserScript(const SkyLaserScript& other) = default;

    // The car; set kTargetSeconds after the first frame.
    engine::Ref<engine::SceneNode> mGameTarget;
    float mSpeed = kCalmSpeed;
    // The child "Sprite": picture 0 calm, picture 1 fast or angry.
    engine::Ref<Assets::Scripts::UUtility::UI::USpriteChangeScript> mChild_USpriteChangeScript;
    engine::Ref<engine::SpriteRenderer> mChild_SpriteRenderer;
    bool mIsStartTrace = false;
    bool mIsStartBoost = true;
    float mAccSeconds_CheckDistance = 0.0f;
    // The distance to the car at the last check.
    float mDist = 100.0f;
    // Time since the laser last calmed down.
    float mAccSeconds_Angry = 0.0f;

    void remapReferences(const engine::CloneMap& map) override;

protected:
    void onCreate() override;
    void onStart() override;
    void onUpdate() override;
    void onTriggerEnter(const engine::TriggerContact& other) override;

private:
    engine::Routine takeTarget();
    engine::Routine startTrace();
    // Speed and picture; the hum rises with the speed.
    void setMood(float pSpeed, int pPicture);
};

}  // namespace Assets::Scripts::AView::Boss
