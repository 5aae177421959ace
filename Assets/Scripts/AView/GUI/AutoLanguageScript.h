#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Cloneable.h"

namespace Assets::Scripts::AView::GUI {

// Translates the tagged texts below its object once, on its first frame, with the table the main
// menu loaded.
class AutoLanguageScript : public engine::Behaviour {
    ENGINE_CLONEABLE(AutoLanguageScript)
public:
    AutoLanguageScript() = default;
    AutoLanguageScript(const AutoLanguageScript&) = default;

protected:
    void onStart() override;
};

}  // namespace Assets::Scripts::AView::GUI
