#pragma once

#include "engine/core/Ref.h"
#include "engine/core/SceneNode.h"
#include "engine/math/Vector2.h"

namespace engine {

class Camera;

// The state of the pointer (mouse button 0 or the first finger) handed to the handlers. Positions
// are screen pixels, origin at the lower left.
struct PointerEventData {
    Vector2 position;
    Vector2 delta;                   // since the previous event of this press
    Vector2 pressPosition;           // where the press began
    Ref<SceneNode> pointerPress;     // the node that took the press (down or click handler)
    Ref<SceneNode> pointerDrag;      // the node that handles dragging
    Ref<SceneNode> rawPointerPress;  // the graphic's node under the press
    // The camera of the press: null, as every canvas is a screen-space overlay.
    const Camera* pressEventCamera = nullptr;
    bool dragging = false;
    bool eligibleForClick = false;
};

}  // namespace engine
