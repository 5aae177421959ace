/*
 * Turns the level data's percentage into the rectangle's right anchor, held between 0 and 1, so 25
 * % puts it at 0.25. The anchor is written only when it differs, and its height is kept.
 */
#include "Assets/Scripts/AView/GUI/StageProgressBarScript.h"

#include <algorithm>

#include "Assets/Scripts/VeltraBaseProject/GUIScripts/InGameGUI.h"
#include "engine/ui/RectTransform.h"

namespace Assets::Scripts::AView::GUI {

void StageProgressBarScript::onLateUpdate() {
    const InGameGUI* display = InGameGUI::instance.get();
    auto* rect = getComponent<engine::RectTransform>();
    if (display == nullptr || rect == nullptr) {
        return;
    }
    const float fraction = std::clamp(display->mLevelData.getPercent() / 100.0f, 0.0f, 1.0f);
    if (rect->anchorMax().x != fraction) {
        rect->setAnchorMax(engine::Vector2(fraction, rect->anchorMax().y));
    }
}

}  // namespace Assets::Scripts::AView::GUI
