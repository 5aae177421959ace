/*
 * Changes colours by reading the current one, replacing some channels and setting the whole colour
 * again. Alpha changes keep red, green and blue; colour changes keep alpha, so a half-faded
 * picture stays half faded.
 */
#include "Assets/Scripts/UUtility/Util/UColorUtil.h"

#include "Assets/Scripts/CUtility/Util/CRandomUtil.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Graphic.h"

namespace Assets::Scripts::UUtility::Util {

// The colour is written back through the setter, since changing the value that was read need not
// reach the renderer.
void UColorUtil::setAlpha(engine::SpriteRenderer* pSpriteRenderer, float pAlpha) {
    if (pSpriteRenderer != nullptr) {
        pSpriteRenderer->setColor(getNewColor(pSpriteRenderer->color(), pAlpha));
    }
}

void UColorUtil::setColor(engine::SpriteRenderer* pSpriteRenderer, float pFace_Red, float pFace_Green,
                          float pFace_Blue) {
    if (pSpriteRenderer != nullptr) {
        pSpriteRenderer->setColor(
            engine::Color(pFace_Red, pFace_Green, pFace_Blue, pSpriteRenderer->color().a));
    }
}

void UColorUtil::setAlpha(engine::Graphic* pGraphic, float pAlpha) {
    if (pGraphic != nullptr) {
        pGraphic->setColor(getNewColor(pGraphic->color(), pAlpha));
    }
}

void UColorUtil::setColor(engine::Graphic* pGraphic, float pFace_Red, float pFace_Green, float pFace_Blue) {
    if (pGraphic != nullptr) {
        pGraphic->setColor(engine::Color(pFace_Red, pFace_Green, pFace_Blue, pGraphic->color().a));
    }
}

void UColorUtil::setColor(engine::Graphic* pGraphic, float pRGB) {
    setColor(pGraphic, pRGB, pRGB, pRGB);
}

// The alpha is taken as given, without clamping.
engine::Color UColorUtil::getNewColor(const engine::Color& pOldColor, float pAlpha) {
    return engine::Color(pOldColor.r, pOldColor.g, pOldColor.b, pAlpha);
}

engine::Color UColorUtil::getRandomColor() {
    using CUtility::Util::CRandomUtil;
    // The draws are separate statements because C++ leaves the evaluation order of function
    // arguments open; drawing inside the constructor call could swap the channels for the same
    // random sequence.
    const float red = CRandomUtil::getFloat(0.0f, 1.0f);
    const float green = CRandomUtil::getFloat(0.0f, 1.0f);
    const float blue = CRandomUtil::getFloat(0.0f, 1.0f);
    return engine::Color(red, green, blue, 1.0f);
}

}  // namespace Assets::Scripts::UUtility::Util
