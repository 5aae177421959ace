/*
 * Gives the panels operations that accept a null part, so callers need no checks of their own.
 * Only reportMissing makes a null visible; the setters skip it silently.
 */
#include "Assets/Scripts/UUtility/Panel/UPanelParts.h"

#include "engine/core/Debug.h"
#include "engine/core/SceneNode.h"
#include "engine/ui/Text.h"

namespace Assets::Scripts::UUtility::Panel {

void UPanelParts::reportMissing(std::string_view pComponent, const engine::SceneNode& pOwner,
                                std::initializer_list<std::pair<std::string_view, const void*>> pParts) {
    // Parts are only compared with null, which is why nodes and Text controls can share one list
    // of untyped pointers.
    for (const auto& [name, part] : pParts) {
        if (part == nullptr) {
            engine::Debug::logError(std::string(pComponent) + ": no part " + std::string(name) + " below " +
                                    pOwner.name());
        }
    }
}

void UPanelParts::setText(engine::Text* pText, std::string pValue) {
    if (pText != nullptr) {
        pText->setText(std::move(pValue));
    }
}

void UPanelParts::setFontSize(engine::Text* pText, int pFontSize) {
    if (pText != nullptr) {
        pText->setFontSize(pFontSize);
    }
}

void UPanelParts::setActive(engine::SceneNode* pSceneNode, bool pIsActive) {
    if (pSceneNode != nullptr) {
        pSceneNode->setActive(pIsActive);
    }
}

void UPanelParts::run(const std::function<void()>& pAction) {
    // Calling an empty std::function would throw std::bad_function_call, so a panel without an
    // action just does nothing here.
    if (pAction) {
        const std::function<void()> action = pAction;
        action();
    }
}

}  // namespace Assets::Scripts::UUtility::Panel
