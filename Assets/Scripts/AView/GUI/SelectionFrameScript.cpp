/*
 * Fits an image around the selected control in each late update and disables it when there is
 * nothing to frame. The event system names the selected node, whose corners are turned from pixels
 * into canvas units and written to this object's own rectangle. The position is counted from the
 * parent's lower left corner, which therefore has to be the canvas's corner as well.
 */
#include "Assets/Scripts/AView/GUI/SelectionFrameScript.h"

#include <algorithm>

#include "engine/core/SceneNode.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"

namespace Assets::Scripts::AView::GUI {

namespace {

// Climbs from pNode through its parents. A node counts as inside itself, and a null on either side
// gives false.
bool isInside(const engine::SceneNode* pNode, const engine::SceneNode* pRoot) {
    for (const engine::SceneNode* n = pNode; n != nullptr; n = n->parent()) {
        if (n == pRoot) {
            return true;
        }
    }
    return false;
}

}  // namespace

void SelectionFrameScript::onCreate() {
    mImage = getComponent<engine::Image>();
}

void SelectionFrameScript::onLateUpdate() {
    engine::Image* image = mImage.get();
    auto* own = getComponent<engine::RectTransform>();
    if (image == nullptr || own == nullptr) {
        return;
    }
    const engine::EventSystem* events = engine::EventSystem::current();
    engine::SceneNode* selected = events != nullptr ? events->currentSelectedGameObject() : nullptr;
    const engine::Selectable* control =
        selected != nullptr ? selected->getComponent<engine::Selectable>() : nullptr;
    const auto* rect = selected != nullptr ? selected->getComponent<engine::RectTransform>() : nullptr;
    const auto* canvas = getComponentInParent<engine::Canvas>();
    const bool show = engine::Input::isKeyNavigation() && control != nullptr &&
                      control->isActiveAndEnabled() && rect != nullptr && canvas != nullptr &&
                      isInside(selected, node().parent());
    // Only the image is switched off, not the node, so this update keeps running and can bring the
    // frame back.
    image->setEnabled(show);
    if (!show) {
        return;
    }
    // The control's corners are screen pixels; this object's parent spans the whole canvas.
    const float scale = std::max(canvas->scaleFactor(), 0.0001f);
    const auto corners = rect->getWorldCorners();
    const float left = std::min(corners[0].x, corners[2].x) / scale;
    const float right = std::max(corners[0].x, corners[2].x) / scale;
    const float bottom = std::min(corners[0].y, corners[2].y) / scale;
    const float top = std::max(corners[0].y, corners[2].y) / scale;
    own->setAnchorMin({0.0f, 0.0f});
    own->setAnchorMax({0.0f, 0.0f});
    own->setPivot({0.5f, 0.5f});
    // With scale 2, padding 8 and corners (100, 40) and (300, 120), the edges are 50, 150, 20 and
    // 60 units, which gives a frame of 116 by 56 centred on (100, 40).
    own->setSizeDelta({right - left + 2.0f * P_Padding, top - bottom + 2.0f * P_Padding});
    own->setAnchoredPosition({(left + right) * 0.5f, (bottom + top) * 0.5f});
}

}  // namespace Assets::Scripts::AView::GUI
