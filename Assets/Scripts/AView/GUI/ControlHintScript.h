#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Cloneable.h"
#include "engine/core/Ref.h"
#include "engine/input/InputDevice.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace Assets::Scripts::AView::GUI {

// A steering hint that names what turns the car on the device the player used last: the tap
// picture (the child "Image") for a finger or the mouse, else the child text "Key" with the arrow
// key, or the controller's trigger by the names its family prints on it.
class ControlHintScript : public engine::Behaviour {
    ENGINE_CLONEABLE(ControlHintScript)
public:
    ControlHintScript() = default;
    // The copy keeps the side and finds its own children.
    ControlHintScript(const ControlHintScript& other) : engine::Behaviour(other), P_Side(other.P_Side) {}

    // -1: the hint for turning left; 1: for turning right. Set up in the scene.
    int P_Side = -1;

    // What the hint shows for pDevice (of the family pFamily, for a controller) on pSide; empty for
    // the pointer, whose hint is the tap picture.
    static std::string label(engine::InputDevice pDevice, engine::ControllerType pFamily, int pSide);

protected:
    void onStart() override;
    void onUpdate() override;

private:
    engine::Ref<engine::Image> mTap;
    engine::Ref<engine::Text> mKey;
};

}  // namespace Assets::Scripts::AView::GUI
