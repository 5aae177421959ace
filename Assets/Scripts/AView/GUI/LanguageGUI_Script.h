#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Cloneable.h"
#include "engine/core/Ref.h"

namespace Assets::Scripts::AView::Panel {
class PanelSelectLanguageScript;
}

namespace Assets::Scripts::AView::GUI {

// The language screen: shows its language list on its first frame; leaving it reloads the scene,
// so that every screen starts again in the chosen language.
class LanguageGUI_Script : public engine::Behaviour {
    ENGINE_CLONEABLE(LanguageGUI_Script)
public:
    LanguageGUI_Script() = default;
    // The copy finds its own panel.
    LanguageGUI_Script(const LanguageGUI_Script& other) : engine::Behaviour(other) {}

    // The child "PanelSelectLanguage".
    engine::Ref<Panel::PanelSelectLanguageScript> mPanelSelectLanguageScript;

    // The screen off and the scene reloaded.
    void onReturnToMenu();

protected:
    void onCreate() override;
    void onStart() override;
};

}  // namespace Assets::Scripts::AView::GUI
