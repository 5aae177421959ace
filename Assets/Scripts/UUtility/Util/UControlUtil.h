#pragma once

#include <string>
#include <string_view>

namespace engine {
class Button;
class Dropdown;
class SceneNode;
class Text;
}  // namespace engine

namespace Assets::Scripts::UUtility::Util {

// Parts of interface controls; null when the object or the part is missing.
class UControlUtil {
public:
    UControlUtil() = delete;

    // The text control of the button object's child named "Text".
    static engine::Text* getButtonText(const engine::SceneNode* pGameButton);
    static engine::Text* getButtonText(const engine::Button* pButton);
    // The object's button component.
    static engine::Button* getButton(const engine::SceneNode* pGameButton);
    // The object's text control.
    static engine::Text* getText(const engine::SceneNode* pSceneNode);
    // Selects, in order, every option whose text is pText (each change notifies), so the last
    // match ends up selected; nothing changes when none matches or the drop-down is null.
    static void selectDropdownByText(engine::Dropdown* pDropdown, std::string_view pText);
    // The name of the control selected in the interface now; empty when nothing is selected (or
    // there is no event system), which matches no control's name.
    static std::string getSelectedControlName();
};

}  // namespace Assets::Scripts::UUtility::Util
