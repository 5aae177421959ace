#pragma once

#include "Assets/Scripts/UUtility/Behaviour/FadeDestroyScript.h"
#include "engine/core/Cloneable.h"
#include "engine/core/Ref.h"

namespace engine {
class Rigidbody;
}

namespace Assets::Scripts::AView::Item {

// A ball on the road, kicked away by the cars that hit it.
class BallScript : public ::Assets::Scripts::UUtility::Behaviour::FadeDestroyScript {
    ENGINE_CLONEABLE(BallScript)
public:
    BallScript() = default;
    BallScript(const BallScript& other) : FadeDestroyScript(other) {}

    engine::Ref<engine::Rigidbody> mRigidbody;

protected:
    void onCreate() override;
    void onStart() override;
    void onCollisionEnter(const engine::Collision& collision) override;
};

}  // namespace Assets::Scripts::AView::Item
