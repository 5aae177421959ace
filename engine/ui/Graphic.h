#pragma once

#include <cstdint>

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
    // The opacity of the graphic's renderer (as effects fade it), 0..1, apart from the colour.
    float rendererAlpha() const { return mRendererAlpha; }
    void setRendererAlpha(float alpha);
    bool raycastTarget() const { return mRaycastTarget; }
    void setRaycastTarget(bool target) { mRaycastTarget = target; }

    // The colour to draw: colour x tint, alpha times the renderer's alpha and the enclosing
    // CanvasGroups' alpha.
    Color drawColor() const;
    RectTransform* rectTransform() const;

protected:
    Graphic() = default;
    Graphic(const Graphic&) = default;

private:
    // The RectTransform on the node, found again when the node's tree changed; not copied.
    struct RectLink {
        RectLink() = default;
        RectLink(const RectLink&) {}
        RectLink& operator=(const RectLink&) {
            rect = nullptr;
            stamp = 0;
            return *this;
        }
        RectTransform* rect = nullptr;
        std::uint64_t stamp = 0;
    };

    Color mColor = Color::white();
    Color mTint = Color::white();
    float mRendererAlpha = 1.0f;
    bool mRaycastTarget = true;
    mutable RectLink mRectLink;
};

}  // namespace engine
