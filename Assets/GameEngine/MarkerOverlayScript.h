#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Cloneable.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
class RectTransform;
class SpriteRenderer;
}  // namespace engine

// Draws the off-screen markers once more on the interface, over the driving controls at the
// screen's bottom edge, where the police behind the car are marked: after the markers have been
// placed each frame (it sits after FollowIcons on the same object), every shown marker gets an image
// of the same picture at the same place, size and turn on P_Layer.
class MarkerOverlayScript : public engine::Behaviour {
    ENGINE_CLONEABLE(MarkerOverlayScript)
public:
    MarkerOverlayScript() = default;
    // The copy keeps the layer and makes images of its own.
    MarkerOverlayScript(const MarkerOverlayScript& other)
        : engine::Behaviour(other), P_Layer(other.P_Layer) {}

    // A full-screen rectangle of the in-game display, above the controls; set up in the scene.
    engine::Ref<engine::RectTransform> P_Layer;

    struct Copy {
        engine::Ref<engine::SpriteRenderer> marker;
        engine::Ref<engine::Image> image;
    };
    // One image per marker, made as markers appear, in FollowIcons' order: point, missile, bonus,
    // boss, then the police markers.
    const std::vector<Copy>& copies() const { return mCopies; }

protected:
    void onLateUpdate() override;

private:
    void follow(std::size_t pIndex, engine::SpriteRenderer* pMarker);

    std::vector<Copy> mCopies;
};
