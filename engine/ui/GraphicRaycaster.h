#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Cloneable.h"

namespace engine {

class Canvas;

// Hit-testing of its canvas's graphics. A canvas takes pointer events unless its node holds a
// GraphicRaycaster that is switched off (or inactive): switching it off makes the whole canvas
// transparent to the pointer while it is still drawn.
class GraphicRaycaster : public Behaviour {
    ENGINE_CLONEABLE(GraphicRaycaster)
public:
    GraphicRaycaster() = default;
    GraphicRaycaster(const GraphicRaycaster&) = default;

    // Whether the canvas's graphics can be hit.
    static bool canvasTakesPointer(const Canvas& canvas);
};

}  // namespace engine
