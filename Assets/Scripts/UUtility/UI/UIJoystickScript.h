#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Cloneable.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/ui/IDragHandler.h"
#include "engine/ui/IPointerDownHandler.h"
#include "engine/ui/IPointerUpHandler.h"

namespace engine {
class Camera;
class CloneMap;
class Image;
}  // namespace engine

namespace Assets::Scripts::UUtility::UI {

// An on-screen joystick on an interface element (the base, ImgBg, or a node above the graphic the
// pointer presses). A press and every drag move the knob (ImgJoystick, a child of the base) to the
// pointer, held within radius of the base's centre, and set the reading to the knob's offset over
// radius. Letting go changes nothing: the knob and the reading stay where they were.
class UIJoystickScript : public engine::Behaviour,
                         public engine::IPointerDownHandler,
                         public engine::IDragHandler,
                         public engine::IPointerUpHandler {
    ENGINE_CLONEABLE(UIJoystickScript)
public:
    UIJoystickScript() = default;
    UIJoystickScript(const UIJoystickScript&) = default;

    const engine::Vector3& InputVector() const { return _inputVector; }
    // -atan2(x, y) of the reading in degrees: 0 pushed up, -90 right, 90 left, +-180 down.
    float getAngleDegree() const;

    void onPointerDown(const engine::PointerEventData& event) override;
    void onDrag(const engine::PointerEventData& event) override;
    void onPointerUp(const engine::PointerEventData& event) override;
    // A copied joystick moves its own base and knob.
    void remapReferences(const engine::CloneMap& map) override;

    // The drag step for a pointer at screenPosition (pixels) pressed through camera.
    void dragTo(engine::Vector2 screenPosition, const engine::Camera* camera);

    // How far the knob may leave the centre, in the base's local units. A radius below 1 holds the
    // knob at the centre and the reading at zero.
    int radius = 50;
    // The base: pointer positions are measured in its rectangle.
    engine::Ref<engine::Image> ImgBg;
    // The knob that follows the pointer.
    engine::Ref<engine::Image> ImgJoystick;
    engine::Vector3 _inputVector;
};

}  // namespace Assets::Scripts::UUtility::UI
