#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

namespace engine {
class SceneNode;
class Text;
}  // namespace engine

namespace Assets::Scripts::UUtility::Panel {

// What the panel components share: a missing part is a scene fault, written once on creation as an
// error line, after which the operations pass that part over.
class UPanelParts {
public:
    UPanelParts() = delete;

    // One error line per part that was not found: "<component>: no part <name> below <node>".
    static void reportMissing(std::string_view pComponent, const engine::SceneNode& pOwner,
                              std::initializer_list<std::pair<std::string_view, const void*>> pParts);
    static void setText(engine::Text* pText, std::string pValue);
    static void setFontSize(engine::Text* pText, int pFontSize);
    static void setActive(engine::SceneNode* pSceneNode, bool pIsActive);
    // Runs a copy of the action, so that the action may replace the one kept (by showing again).
    static void run(const std::function<void()>& pAction);
};

}  // namespace Assets::Scripts::UUtility::Panel
