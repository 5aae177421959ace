#pragma once

#include "engine/math/Color.h"

namespace engine {
class Graphic;
class SpriteRenderer;
}  // namespace engine

namespace Assets::Scripts::UUtility::Util {

// Colour changes of interface graphics and sprite renderers that keep the other channels. A null
// graphic or renderer is ignored.
class UColorUtil {
public:
    UColorUtil() = delete;

    static void setAlpha(engine::SpriteRenderer* pSpriteRenderer, float pAlpha);
    static void setColor(engine::SpriteRenderer* pSpriteRenderer, float pFace_Red, float pFace_Green,
                         float pFace_Blue);
    static void setAlpha(engine::Graphic* pGraphic, float pAlpha);
    static void setColor(engine::Graphic* pGraphic, float pFace_Red, float pFace_Green, float pFace_Blue);
    // Grey: all three channels pRGB.
    static void setColor(engine::Graphic* pGraphic, float pRGB);
    static engine::Color getNewColor(const engine::Color& pOldColor, float pAlpha);
    // Red, green and blue drawn in that order from the shared random source; alpha 1.
    static engine::Color getRandomColor();
};

}  // namespace Assets::Scripts::UUtility::Util
