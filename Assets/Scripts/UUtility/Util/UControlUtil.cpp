#include "Assets/Scripts/UUtility/Util/UControlUtil.h"

#include "Assets/Scripts/UUtility/Util/UGetChildUtil.h"
#include "engine/core/SceneNode.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace Assets::Scripts::UUtility::Util {

engine::Text* UControlUtil::getButtonText(const engine::SceneNode* pGameButton) {
    return UGetChildUtil::getChildComponent<engine::Text>(pGameButton, "Text");
}

engine::Text* UControlUtil::getButtonText(const engine::Button* pButton) {
    return pButton == nullptr ? nullptr : getButtonText(&pButton->node());
}

engine::Button* UControlUtil::getButton(const engine::SceneNode* pGameButton) {
    return UGetChildUtil::getComponent<engine::Button>(pGameButton);
}

engine::Text* UControlUtil::getText(const engine::SceneNode* pSceneNode) {
    return UGetChildUtil::getComponent<engine::Text>(pSceneNode);
}

}  // namespace Assets::Scripts::UUtility::Util
