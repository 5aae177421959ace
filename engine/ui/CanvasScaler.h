#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Cloneable.h"
#include "engine/math/Vector2.h"

namespace engine {

// Scales its canvas to the screen. ScaleWithScreenSize: by the screen match mode, the reference
// resolution blended in logarithmic space between matching the width (match 0) and the height
// (match 1), or expanded (the canvas grows along one axis so that the whole reference fits), or
// shrunk (the canvas shrinks along one axis so that it lies inside the reference);
// ConstantPixelSize: the fixed scaleFactor.
class CanvasScaler : public Behaviour {
    ENGINE_CLONEABLE(CanvasScaler)
public:
    enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };
    enum class ScreenMatchMode { MatchWidthOrHeight, Expand, Shrink };

    CanvasScaler() = default;
    CanvasScaler(const CanvasScaler&) = default;

    ScaleMode uiScaleMode() const { return mMode; }
    void setUiScaleMode(ScaleMode mode) { mMode = mode; }
    Vector2 referenceResolution() const { return mReference; }
    // Components below 1 are refused (nothing changes).
    void setReferenceResolution(Vector2 size);
    ScreenMatchMode screenMatchMode() const { return mMatchMode; }
    void setScreenMatchMode(ScreenMatchMode mode) { mMatchMode = mode; }
    float matchWidthOrHeight() const { return mMatch; }
    void setMatchWidthOrHeight(float match);
    // The factor of ConstantPixelSize; values not positive are refused.
    void setConstantScaleFactor(float factor);

    // The current factor for the screen's size; always positive.
    float scaleFactor() const;

private:
    ScaleMode mMode = ScaleMode::ScaleWithScreenSize;
    ScreenMatchMode mMatchMode = ScreenMatchMode::MatchWidthOrHeight;
    Vector2 mReference{800.0f, 600.0f};
    float mMatch = 0.0f;
    float mConstant = 1.0f;
    // The last blended factor and what it was made from.
    struct Blend {
        int width = 0;
        int height = 0;
        Vector2 reference;
        float match = 0.0f;
        float factor = 1.0f;
    };
    mutable Blend mBlend;
};

}  // namespace engine
