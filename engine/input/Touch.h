#pragma once

#include "engine/input/TouchPhase.h"
#include "engine/math/Vector2.h"

namespace engine {

// One finger this frame: position in screen pixels (origin at the lower left, y up).
struct Touch {
    int fingerId = 0;
    Vector2 position;
    Vector2 deltaPosition;
    TouchPhase phase = TouchPhase::Began;
};

}  // namespace engine
