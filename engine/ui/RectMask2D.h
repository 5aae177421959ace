#pragma once

#include <optional>

#include "engine/core/Behaviour.h"
#include "engine/core/Cloneable.h"
#include "engine/math/Rect.h"

namespace engine {

class SceneNode;

// Clips the graphics below its node to its node's rectangle, for drawing and for the pointer (a
// scroll view's viewport). The mask's own graphic is not clipped by it.
class RectMask2D : public Behaviour {
    ENGINE_CLONEABLE(RectMask2D)
public:
    RectMask2D() = default;
    RectMask2D(const RectMask2D&) = default;

    // The screen rectangle (pixels, origin lower left) that the node's graphics are clipped to:
    // the intersection of the rectangles of every active, enabled mask above it (axis-aligned
    // bounds of their corners); empty when nothing clips it. A clip of zero area hides everything.
    static std::optional<Rect> clipFor(const SceneNode& node);
};

}  // namespace engine
