#pragma once

#include "Assets/Scripts/AView/Boss/BaseBossScript.h"
#include "engine/core/Cloneable.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class SceneNode;
class SpriteRenderer;
}  // namespace engine

namespace Assets::Scripts::AView::Boss {

// The boss of stage 7: a bomber that, every 5 s, appears 23 to 24 units from the car, facing it,
// and flies a 4.5 s pass over it, dropping a pair of falling bombs from under its wings every
// 0.3 s.
class BomberScript : public BaseBossScript {
    ENGINE_CLONEABLE(BomberScript)
public:
    static constexpr float kTargetSeconds = 1.0f;
    static constexpr float kPassEverySeconds = 5.0f;
    static constexpr float kPassSeconds = 4.5f;
    static constexpr float kDropEverySeconds = 0.3f;
    // Each bomb of a pair falls after a random delay up to this.
    static constexpr float kDropDelayMax = 0.15f;
    // A pass starts between these distances from the car.
    static constexpr float kNearest = 23.0f;
    static constexpr float kFarthest = 24.0f;

    BomberScript() = default;
    BomberScript(const BomberScript& other) = default;

    // The car; set kTargetSeconds after the first frame.
    engine::Ref<engine::SceneNode> mGameTarget;
    // The child "Sprite"; shown only during a pass.
    engine::Ref<engine::SpriteRenderer> mChild_SpriteRenderer;
    // Units per second.
    float mSpeed = 16.0f;
    // The children "DropLeftPos" and "DropRightPos", where the bombs are released.
    engine::Ref<engine::SceneNode> mGameDropLeftPos;
    engine::Ref<engine::SceneNode> mGameDropRightPos;
    float mAccSeconds_SetTarget = 0.0f;
    bool mIsForwardToTarget = false;
    float mAccSeconds_DropBomb = 0.0f;
    bool mIsAllowDropBomb = false;

    // Places the bomber kNearest to kFarthest units from the target along the line it faces, as
    // flying ahead (or back) by steps of mSpeed x pFrameSeconds would, in a bounded number of
    // steps: at once when the step is 0 or too long, or when the target is out of reach in height.
    void bringNear(float pFrameSeconds);

    void remapReferences(const engine::CloneMap& map) override;

protected:
    void onStart() override;
    void onUpdate() override;

private:
    engine::Routine takeTarget();
    engine::Routine endPass();
    engine::Routine dropLater(float pDelaySeconds, bool pIsLeft);
    void startPass();
    void dropBomb(bool pIsLeft);
};

}  // namespace Assets::Scripts::AView::Boss
