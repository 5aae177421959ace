#pragma once

#include <memory>

#include "Assets/Scripts/AView/Boss/BaseBossScript.h"
#include "engine/core/Cloneable.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector3.h"

namespace engine {
class Prefab;
class SceneNode;
class SpriteRenderer;
}  // namespace engine

namespace Assets::Scripts::AView::Boss {

// The boss of stage 3: a helicopter that hovers at a wobbling offset ahead of and beside the car
// and launches a homing missile at it every 5 s. Its searchlight sweeps after the car.
class HelicopterScript : public BaseBossScript {
    ENGINE_CLONEABLE(HelicopterScript)
public:
    static constexpr float kTargetSeconds = 1.0f;
    static constexpr float kShowSeconds = 1.5f;
    static constexpr float kFireFirstSeconds = 5.0f;
    static constexpr float kFireEverySeconds = 5.0f;
    // The wobble goes to kWobbleEnd and back, kWobbleSeconds each way.
    static constexpr float kWobbleSeconds = 3.0f;
    // The missile's heading in degrees: from the hover point back at the car.
    static constexpr float kMissileHeading = -145.0f;
    // The hover point from the car, before the wobble.
    static inline const engine::Vector3 kHoverOffset{9.5f, 0.0f, 14.0f};
    static inline const engine::Vector3 kWobbleEnd{0.5f, 0.0f, 2.0f};

    HelicopterScript() = default;
    // The copy keeps the settings; it makes its own searchlight.
    HelicopterScript(const HelicopterScript& other);

    // The car; set kTargetSeconds after the first frame.
    engine::Ref<engine::SceneNode> mGameTarget;
    // The child "Sprite"; hidden on creation, shown kShowSeconds after the first frame.
    engine::Ref<engine::SpriteRenderer> mChild_SpriteRenderer;
    // The missile launched every kFireEverySeconds.
    std::shared_ptr<const engine::Prefab> P_Missile_Prefab;
    // The searchlight that follows the car once the helicopter shows; none without it.
    std::shared_ptr<const engine::Prefab> P_Searchlight_Prefab;
    // The wobble added to the hover point.
    engine::Vector3 mVectorDiff{-1.0f, 0.0f, -0.5f};

    // Launches one missile from the helicopter toward the car and adds it to the missile list.
    void fireMissile();

    void remapReferences(const engine::CloneMap& map) override;

protected:
    void onCreate() override;
    void onStart() override;
    void onUpdate() override;
    void onDestroy() override;

private:
    engine::Routine takeTarget();
    engine::Routine showLater();

    engine::Ref<engine::SceneNode> mGameSearchlight;
};

}  // namespace Assets::Scripts::AView::Boss
