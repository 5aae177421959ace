#pragma once

#include "engine/math/Color.h"

namespace engine {
class SpriteRenderer;
}

namespace Assets::Scripts::UUtility::Util {

// Colour changes that keep the other channels. A null renderer is ignored.
class UColorUtil {
public:
    UColorUtil() = delete;

    static void setAlpha(engine::SpriteRenderer* pSpriteRenderer, float pAlpha);
    static void setColor(engine::SpriteRenderer* pSpriteRenderer, float pFace_Red, float pFace_Green,
                         float pFace_Blue);
    static engine::Color getNewColor(const engine::Color& pOldColor, float pAlpha);
    // Red, green and blue drawn in that order from the shared random source; alpha 1.
    static engine::Color getRandomColor();
};

}  // namespace Assets::Scripts::UUtility::Util
