/*
 * Takes the text and the material of its object on creation; showFadeOut then writes the caption
 * and builds a tween sequence that waits and lowers the material's alpha.
 */
#include "Assets/Scripts/UUtility/Extend_Kinetra/CaptionFadeOutScript.h"

#include "engine/core/Debug.h"
#include "engine/core/SceneNode.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"

namespace Assets::Scripts::UUtility::Extend_Kinetra {

void CaptionFadeOutScript::onCreate() {
    mCaption = getComponent<engine::TextMesh>();
    if (auto* renderer = getComponent<engine::MeshRenderer>()) {
        mMaterial = renderer->material();
    }
}

void CaptionFadeOutScript::showFadeOut(std::string pText, float pWaitSeconds, float pFadeOutSeconds) {
    if (engine::TextMesh* caption = mCaption.get()) {
        caption->setText(std::move(pText));
    } else {
        // A missing text is logged but does not stop the fade, while a missing material ends the
        // call.
        engine::Debug::logError("CaptionFadeOutScript.showFadeOut: no 3D text on " + node().name());
    }
    if (!mMaterial) {
        engine::Debug::logError("CaptionFadeOutScript.showFadeOut: no mesh renderer to fade on " +
                                node().name());
        return;
    }
    // The tween's lambdas share ownership of the material, so it stays valid for them even if this
    // component is gone.
    const std::shared_ptr<engine::Material> material = mMaterial;
    const engine::Ref<CaptionFadeOutScript> self(this);
    // The starting alpha is read from the material, and the colour's other parts are kept.
    engine::Tween fade = engine::Tween::to(
        [material] { return material->color().a; },
        [material](float a) { material->setColor(material->color().withAlpha(a)); }, 0.0f, pFadeOutSeconds);
    // The link lets the sequence ask whether this component still exists.
    engine::Sequence::create().appendInterval(pWaitSeconds).append(fade).setLink([self] {
        return static_cast<bool>(self);
    });
}

}  // namespace Assets::Scripts::UUtility::Extend_Kinetra
