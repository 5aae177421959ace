/*
 * Copies a target graphic's visibility and opacity onto a list of images gathered once at start.
 * Images added below the node later are not picked up.
 */
#include "Assets/Scripts/AView/GUI/GraphicFollowScript.h"

#include "engine/core/SceneNode.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"

namespace Assets::Scripts::AView::GUI {

void GraphicFollowScript::onStart() {
    for (engine::Image* image : getComponentsInChildren<engine::Image>(true)) {
        mImages.emplace_back(image);
    }
    // Applies the state at once, so the images do not wait for the first late update.
    onLateUpdate();
}

void GraphicFollowScript::onLateUpdate() {
    const engine::Graphic* target = P_Target.get();
    const bool shown = target != nullptr && target->enabled() && target->node().activeInHierarchy();
    // With a floor of 0.4 and a target alpha of 0.5, the images get 0.4 + 0.6 * 0.5 = 0.7.
    const float alpha = shown ? P_AlphaFloor + (1.0f - P_AlphaFloor) * target->color().a : 0.0f;
    for (const engine::Ref<engine::Image>& ref : mImages) {
        if (engine::Image* image = ref.get()) {
            image->setEnabled(shown);
            image->setRendererAlpha(alpha);
        }
    }
}

}  // namespace Assets::Scripts::AView::GUI
