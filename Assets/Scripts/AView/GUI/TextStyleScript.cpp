/*
 * Gives the interface drawer a hook that adjusts a text's style from the component on the same
 * object. installStyleHook() registers applyTo(), which fills in the bold font's path and the face
 * of the chosen language.
 */
#include "Assets/Scripts/AView/GUI/TextStyleScript.h"

#include <filesystem>
#include <string>

#include "engine/core/SceneNode.h"
#include "engine/sdl/text/FontLibrary.h"
#include "engine/sdl/text/TextStyle.h"
#include "engine/sdl/ui/InterfaceDrawer.h"
#include "engine/ui/Text.h"

namespace Assets::Scripts::AView::GUI {

const std::string& TextStyleScript::boldFontPath() {
    static std::filesystem::path sRegular;
    static std::string sBold;
    const engine::FontLibrary* fonts = engine::FontLibrary::instance();
    const std::filesystem::path regular = fonts != nullptr
                                              ? fonts->defaultFontPath()
                                              : std::filesystem::path(engine::FontLibrary::kDefaultFontPath);
    // The file system is asked again only when the regular font's path has changed; otherwise the
    // stored answer is returned, even an empty one that means no bold file was found.
    if (regular != sRegular || sRegular.empty()) {
        sRegular = regular;
        sBold.clear();
        std::string name = regular.filename().string();
        if (const std::size_t at = name.find("Regular"); at != std::string::npos) {
            name.replace(at, 7, "Bold");
            const std::filesystem::path bold = regular.parent_path() / name;
            std::error_code error;
            // The overload with an error code doesn't throw for a file system error; a failed
            // check counts as no bold file.
            if (std::filesystem::exists(bold, error)) {
                sBold = bold.string();
            }
        }
    }
    return sBold;
}

void TextStyleScript::installStyleHook() {
    engine::InterfaceDrawer::setTextStyleHook(&TextStyleScript::applyTo);
}

void TextStyleScript::applyTo(const engine::Text& pText, engine::TextStyle& pStyle) {
    const TextStyleScript* style = pText.getComponent<TextStyleScript>();
    if (style == nullptr) {
        return;
    }
    // A font already set in the style wins over the bold one.
    if (style->P_IsBold && pStyle.font.empty()) {
        pStyle.font = boldFontPath();
    }
    if (style->P_FaceLanguage) {
        pStyle.face = engine::FontLibrary::faceFor(*style->P_FaceLanguage);
    }
}

}  // namespace Assets::Scripts::AView::GUI
