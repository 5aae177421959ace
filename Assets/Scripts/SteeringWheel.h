#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Cloneable.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/tween/Tween.h"

namespace engine {
class Graphic;
class RectTransform;
struct PointerEventData;
}  // namespace engine

// The on-screen steering wheel: its angle, in degrees, is the steering of the car. Positive angles
// turn right (clockwise seen from above) and turn the picture clockwise.
class SteeringWheel : public engine::Behaviour {
    ENGINE_CLONEABLE(SteeringWheel)
public:
    static inline engine::Ref<SteeringWheel> instance;
    // The wheel picture: it receives the touches and is rotated.
    engine::Ref<engine::Graphic> UI_Element;
    // The picture's rectangle.
    engine::Ref<engine::RectTransform> rectT;
    // Centre of the picture on the screen, pixels.
    engine::Vector2 centerPoint;
    // Speed at which a released wheel returns to 0, degrees per second.
    float wheelReleasedSpeed = 200.0f;
    // The steering angle; not bounded while dragged.
    float wheelAngle = 0.0f;
    // Pointer angle at the previous touch event.
    float wheelPrevAngle = 0.0f;
    // A finger (or a button) holds the wheel; a held wheel does not return to 0.
    bool wheelBeingHeld = false;

    // Drags closer than this to the centre do not turn the wheel, pixels.
    static constexpr float kDeadZone = 20.0f;

    SteeringWheel() = default;
    SteeringWheel(const SteeringWheel& other);

    // Spins the wheel for pSeconds (a banana).
    void skid(float pSeconds);
    float GetAngle() const { return wheelAngle; }
    float GetClampedValue() const { return wheelAngle; }

    void PressEvent(const engine::PointerEventData& eventData);
    void DragEvent(const engine::PointerEventData& eventData);
    void ReleaseEvent(const engine::PointerEventData& eventData);
    // Registers the three touch handlers on the picture.
    void InitEventsSystem();

    // The unsigned angle, degrees, between the screen's up direction and pPosition - centerPoint.
    float pointerAngle(engine::Vector2 pPosition) const;

    void remapReferences(const engine::CloneMap& map) override;

protected:
    void onCreate() override;
    void onStart() override;
    void onUpdate() override;

private:
    void computeCenterPoint();

    engine::Tween mSkidTween;
};
