#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Cloneable.h"
#include "engine/core/Ref.h"

// Measures the finger's horizontal movement for the shop's strip and keeps a scroll power that a
// release carries on and that shrinks by 3 pixels a frame. Enabled only while the shop shows; a
// disabled handler holds no movement.
class ScrollHandler : public engine::Behaviour {
    ENGINE_CLONEABLE(ScrollHandler)
public:
    static inline engine::Ref<ScrollHandler> instance;

    ScrollHandler() = default;
    ScrollHandler(const ScrollHandler& other) = default;

    // The finger's x in pixels in the previous frame and in this one.
    float previousMousePosition = 0.0f;
    float newMousePosition = 0.0f;
    // The finger's x movement in pixels during the last frame; 0 in the frame it touches down.
    float positionVariation = 0.0f;
    // The finger was down in the previous frame.
    bool isScrolling = false;
    // The remaining scroll speed in pixels per frame.
    float scrollPower = 0.0f;

protected:
    void onCreate() override;
    void onUpdate() override;
    void onDisable() override;
};
