/*
 * Small helpers for interface controls: they fetch a control's component or label, choose a
 * dropdown entry by its text and name the selected object.
 */
#include "Assets/Scripts/UUtility/Util/UControlUtil.h"

#include <cstddef>

#include "Assets/Scripts/UUtility/Util/UGetChildUtil.h"
#include "engine/core/SceneNode.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"

namespace Assets::Scripts::UUtility::Util {

// The label is looked up as a child named "Text", so renaming that child breaks the look-up.
engine::Text* UControlUtil::getButtonText(const engine::SceneNode* pGameButton) {
    return UGetChildUtil::getChildComponent<engine::Text>(pGameButton, "Text");
}

engine::Text* UControlUtil::getButtonText(const engine::Button* pButton) {
    // The null test comes before node(), which needs an existing button to form the reference.
    return pButton == nullptr ? nullptr : getButtonText(&pButton->node());
}

engine::Button* UControlUtil::getButton(const engine::SceneNode* pGameButton) {
    return UGetChildUtil::getComponent<engine::Button>(pGameButton);
}

engine::Text* UControlUtil::getText(const engine::SceneNode* pSceneNode) {
    return UGetChildUtil::getComponent<engine::Text>(pSceneNode);
}

void UControlUtil::selectDropdownByText(engine::Dropdown* pDropdown, std::string_view pText) {
    if (pDropdown == nullptr) {
        return;
    }
    // A listener may change the options: the walk reads them afresh at each step.
    for (std::size_t i = 0; i < pDropdown->options().size(); ++i) {
        if (pDropdown->options()[i].text == pText) {
            // The walk goes on after a match: for options A, B, A and the text A, the value is set
            // to 0 and then to 2. Without a match the value is untouched.
            pDropdown->setValue(static_cast<int>(i));
        }
    }
}

// An empty result covers both no current event system and nothing selected; callers cannot tell
// the two apart.
std::string UControlUtil::getSelectedControlName() {
    const engine::EventSystem* events = engine::EventSystem::current();
    const engine::SceneNode* selected = events != nullptr ? events->currentSelectedGameObject() : nullptr;
    return selected != nullptr ? selected->name() : std::string();
}

}  // namespace Assets::Scripts::UUtility::Util
