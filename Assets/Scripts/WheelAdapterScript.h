#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Cloneable.h"
#include "engine/core/Ref.h"
#include "engine/core/RoutineHandle.h"

namespace engine {
struct PointerEventData;
}

// The left and right steering buttons (and the arrow keys): hold the wheel at a fixed turn. A
// controller holds it in proportion, as a finger drags it.
class WheelAdapterScript : public engine::Behaviour {
    ENGINE_CLONEABLE(WheelAdapterScript)
public:
    static inline engine::Ref<WheelAdapterScript> instance;
    bool mIsLeftDown = false;
    bool mIsRightDown = false;
    // The buttons and keys act.
    bool mIsControllable = true;

    // The angle a button or key holds the wheel at, degrees.
    static constexpr float kHeldAngle = 199.0f;

    WheelAdapterScript() = default;
    WheelAdapterScript(const WheelAdapterScript& other) = default;

    // The strongest steering of the connected controllers, -1 (left) to 1: the left stick sideways,
    // the right trigger less the left one, the shoulder buttons held.
    static float controllerSteering();

    // The buttons and keys stop acting for pSeconds of game time.
    void noControl(float pSeconds);
    void setIsControllable(bool pIsControllable);
    // Ends the controls for good: wheel at 0 and released, the button images hidden.
    void gameOverNoMoreControl();

    void OnPointerDown_Left(const engine::PointerEventData& eventData);
    void OnPointerUp_Left(const engine::PointerEventData& eventData);
    void OnPointerDown_Right(const engine::PointerEventData& eventData);
    void OnPointerUp_Right(const engine::PointerEventData& eventData);

protected:
    void onCreate() override;
    void onUpdate() override;

private:
    // The buttons or keys held the wheel in the last frame.
    bool mIsHoldingWheel = false;
    engine::RoutineHandle mControlHandle;
};
