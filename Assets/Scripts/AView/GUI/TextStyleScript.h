#pragma once

#include <optional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Cloneable.h"
#include "engine/platform/SystemLanguage.h"

namespace engine {
class Text;
struct TextStyle;
}  // namespace engine

namespace Assets::Scripts::AView::GUI {

// How the text control of its object is drawn apart from the interface's defaults: in the bold cut
// of the interface font, and in the face of a given language (a language's own name in the
// language list) instead of the interface language's face. installStyleHook() makes the interface
// drawing honour it.
class TextStyleScript : public engine::Behaviour {
    ENGINE_CLONEABLE(TextStyleScript)
public:
    TextStyleScript() = default;
    TextStyleScript(const TextStyleScript&) = default;

    bool P_IsBold = true;
    std::optional<engine::SystemLanguage> P_FaceLanguage;

    // Once per process: the interface drawing asks each text's TextStyleScript (applyTo).
    static void installStyleHook();
    // The style of the text as its object's TextStyleScript changes it; unchanged without one.
    static void applyTo(const engine::Text& pText, engine::TextStyle& pStyle);
    // The bold cut beside the runtime's interface font ("...-Regular..." -> "...-Bold..."); empty
    // when there is none, which draws the regular one.
    static const std::string& boldFontPath();
};

}  // namespace Assets::Scripts::AView::GUI
