#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Cloneable.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
}

namespace Assets::Scripts::UUtility::UI {

// Spins the object's own image control about the view axis, PRotateSpeed x 60 degrees a second of
// game time, clockwise for a positive speed. The image is taken on creation.
class UImageRotateScript : public engine::Behaviour {
    ENGINE_CLONEABLE(UImageRotateScript)
public:
    UImageRotateScript() = default;
    // The copy keeps the settings; it takes its own image when it is created.
    UImageRotateScript(const UImageRotateScript& other)
        : Behaviour(other), PRotateSpeed(other.PRotateSpeed) {}

    engine::Ref<engine::Image> mImage;
    float PRotateSpeed = 5.0f;

protected:
    void onCreate() override;
    void onUpdate() override;
};

}  // namespace Assets::Scripts::UUtility::UI
