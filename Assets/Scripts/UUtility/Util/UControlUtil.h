#pragma once

namespace engine {
class Button;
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
};

}  // namespace Assets::Scripts::UUtility::Util
