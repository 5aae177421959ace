#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Cloneable.h"

namespace engine {
class RectTransform;
}

// Sizes the rectangle of the image on its object to the whole screen on the first frame: the
// screen's width and height in pixels, converted to canvas units so that it covers the screen at
// any canvas scale; again whenever the screen's size changes (a window resized or switched to full
// screen).
class ImageFitScreenScript : public engine::Behaviour {
    ENGINE_CLONEABLE(ImageFitScreenScript)
public:
    ImageFitScreenScript() = default;
    ImageFitScreenScript(const ImageFitScreenScript& other) = default;

protected:
    void onStart() override;
    void onUpdate() override;

private:
    void fit(engine::RectTransform& pRect);

    int mFittedWidth = 0;
    int mFittedHeight = 0;
};
