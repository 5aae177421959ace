#pragma once

#include "engine/core/Behaviour.h"
#include "engine/math/Color.h"

namespace engine {

class RectTransform;

// The base of the interface's drawn parts: a colour, a tint set by controls (multiplied in) and
// whether it catches the pointer. Its area is the node's RectTransform.
class Graphic : public Behaviour {
public:
    const Color& color() const { return mColor; }
    void setColor(const Color& color) { mColor = color; }
    // The tint a Selectable applies for its state; white by default.
    const Color& tint() const { return mTint; }
    void setTint(const Color& tint) { mTint = tint; }
    bool raycastTarget() const { return mRaycastTarget; }
    void setRaycastTarget(bool target) { mRaycastTarget = target; }

    // The colour to draw: colour x tint, alpha times the enclosing CanvasGroups' alpha.
    Color drawColor() const;
    RectTransform* rectTransform() const;

protected:
    Graphic() = default;
    Graphic(const Graphic&) = default;

private:
    Color mColor = Color::white();
    Color mTint = Color::white();
    bool mRaycastTarget = true;
};

}  // namespace engine
