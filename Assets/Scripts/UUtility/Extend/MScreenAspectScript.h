#pragma once

#include "engine/core/Behaviour.h"
#include "engine/math/Rect.h"

namespace engine {
class Camera;
class CanvasScaler;
}  // namespace engine

namespace Assets::Scripts::UUtility::Extend {

// The cycle shared by the screen-adapting components. On the first frame: measure the aspect, store
// it and adapt. On each interface pass while IsRejustedOnGUI is set: measure again and, when it
// differs from the stored aspect, store it and adapt again (once per change of shape; turning back
// to an earlier shape adapts to it again).
class MScreenAspectScript : public engine::Behaviour {
public:
    // Width over height for the landscape designs, height over width for the portrait ones.
    enum class Measure { WidthByHeight, HeightByWidth };

    // Checks the screen again on each interface pass.
    bool IsRejustedOnGUI;
    // The last aspect adapted to.
    float mOldScreenAspect = 0.0f;

    // The current screen's aspect, in floats from the pixel sizes.
    static float measureScreenAspect(Measure pMeasure);

protected:
    MScreenAspectScript(Measure pMeasure, bool pIsRejustedOnGUI)
        : IsRejustedOnGUI(pIsRejustedOnGUI), mMeasure(pMeasure) {}
    MScreenAspectScript(const MScreenAspectScript& other) = default;

    virtual void adapt(float pAspect) = 0;
    // Runs on an interface pass that found a changed aspect, before adapt.
    virtual void onScreenAspectChanged() {}

    // The main camera; null with a warning line when there is none.
    engine::Camera* mainCamera() const;
    // The interface scaler of this object; null with a warning line when there is none.
    engine::CanvasScaler* ownCanvasScaler() const;
    // A viewport keeping the centred column of pWidth of the screen (bars left and right).
    static engine::Rect pillarboxViewport(float pWidth);
    // A viewport keeping the centred row of pHeight of the screen (bars above and below).
    static engine::Rect letterboxViewport(float pHeight);

    void onStart() override;
    void onGui() override;

private:
    Measure mMeasure;
};

}  // namespace Assets::Scripts::UUtility::Extend
