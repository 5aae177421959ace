#pragma once

#include "Assets/Scripts/UUtility/Behaviour/FadeDestroyScript.h"
#include "engine/core/Cloneable.h"
#include "engine/core/Ref.h"

namespace engine {
class SceneNode;
}

namespace Assets::Scripts::AView::Bullet {

// A boss's straight shot: flies along its forward direction at 6 units a second, fades after 15 s
// and explodes on any trigger contact except with the boss that fired it.
class BulletScript : public ::Assets::Scripts::UUtility::Behaviour::FadeDestroyScript {
    ENGINE_CLONEABLE(BulletScript)
public:
    static constexpr float kSpeed = 6.0f;
    static constexpr float kLifeSeconds = 15.0f;
    static constexpr float kFadeSeconds = 1.0f;

    BulletScript() = default;
    BulletScript(const BulletScript& other)
        : FadeDestroyScript(other), mGameFireOwner(other.mGameFireOwner) {}

    // The boss that fired it.
    engine::Ref<engine::SceneNode> mGameFireOwner;

    void setFireOwner(engine::SceneNode* pGameFireOwner);
    // The explosion effect here, then the bullet is destroyed. Once only.
    void Explode();

protected:
    void onCreate() override;
    void onStart() override;
    void onTriggerEnter(const engine::TriggerContact& other) override;

private:
    bool mIsExploded = false;
};

}  // namespace Assets::Scripts::AView::Bullet
