#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Cloneable.h"

namespace Assets::Scripts::AView::GUI {

// The fill of the stage progress bar: its rectangle spans the progress of the in-game display's
// stage data (0 to 100 %) of its parent's width. Applied after each frame.
class StageProgressBarScript : public engine::Behaviour {
    ENGINE_CLONEABLE(StageProgressBarScript)
public:
    StageProgressBarScript() = default;
    StageProgressBarScript(const StageProgressBarScript& other) = default;

protected:
    void onLateUpdate() override;
};

}  // namespace Assets::Scripts::AView::GUI
