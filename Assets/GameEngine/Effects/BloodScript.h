#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Cloneable.h"
#include "engine/core/Ref.h"

namespace engine {
class SceneNode;
}

// A health bar: its child "BloodScale" is scaled across to the share of blood left.
class BloodScript : public engine::Behaviour {
    ENGINE_CLONEABLE(BloodScript)
public:
    BloodScript() = default;
    BloodScript(const BloodScript& other) = default;

    // The child named "BloodScale", found on creation.
    engine::Ref<engine::SceneNode> mGameBloodScale;

    // Full at 1, empty at 0; values outside are clamped.
    void setBloodPercentage(float pPercentage);
    // Makes the bar's object inactive / active.
    void hide();
    void show();

protected:
    void onCreate() override;
};
