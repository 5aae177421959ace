#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Cloneable.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
}

namespace Assets::Scripts::AView::GUI {

// A glowing frame around the control the keyboard or the controller has selected, so that a player
// who moves with the arrow keys sees where Enter goes. Shown while the player moves by keys
// (from the first arrow key on, until the pointer is pressed), and only for a selected control inside this
// object's parent (its screen). The object's rectangle must lie over its whole parent.
class SelectionFrameScript : public engine::Behaviour {
    ENGINE_CLONEABLE(SelectionFrameScript)
public:
    SelectionFrameScript() = default;
    SelectionFrameScript(const SelectionFrameScript& other)
        : engine::Behaviour(other), P_Padding(other.P_Padding) {}

    // Canvas units around the control on each side.
    float P_Padding = 8.0f;

protected:
    void onCreate() override;
    void onLateUpdate() override;

private:
    engine::Ref<engine::Image> mImage;
};

}  // namespace Assets::Scripts::AView::GUI
