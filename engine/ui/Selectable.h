#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerHandlers.h"

namespace engine {

// A control: interactable or not (its own flag and every enclosing CanvasGroup's), tinting its
// target graphic (the node's first Graphic unless set) for its state — disabled, else pressed, else
// highlighted (the pointer over it), else selected, else normal — selected when pressed, reachable
// by keyboard and controller navigation.
class Selectable : public Behaviour,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler {
public:
    struct ColorBlock {
        Color normalColor = Color::white();
        Color highlightedColor{245.0f / 255.0f, 245.0f / 255.0f, 245.0f / 255.0f, 1.0f};
        Color pressedColor{200.0f / 255.0f, 200.0f / 255.0f, 200.0f / 255.0f, 1.0f};
        Color selectedColor{245.0f / 255.0f, 245.0f / 255.0f, 245.0f / 255.0f, 1.0f};
        Color disabledColor{200.0f / 255.0f, 200.0f / 255.0f, 200.0f / 255.0f, 0.5f};
        float colorMultiplier = 1.0f;
    };

    bool interactable() const { return mInteractable; }
    void setInteractable(bool interactable);
    // Its own flag and the enclosing groups'.
    bool isInteractable() const;
    bool isPressed() const { return mPressed; }
    bool isHighlighted() const { return mHovered; }
    // Whether it is the current event system's selection.
    bool isSelected() const;
    // Makes this control the current event system's selection (when there is one).
    void select();

    Graphic* targetGraphic() const { return mTargetGraphic.get(); }
    void setTargetGraphic(Graphic* graphic);
    const ColorBlock& colors() const { return mColors; }
    void setColors(const ColorBlock& colors);

    // The interactable, reachable control nearest in that direction (screen space, from this one's
    // centre); null when none.
    Selectable* findSelectable(Vector2 direction) const;
    Selectable* findSelectableOnUp() const { return findSelectable(Vector2::up()); }
    Selectable* findSelectableOnDown() const { return findSelectable(Vector2::down()); }
    Selectable* findSelectableOnLeft() const { return findSelectable(Vector2::left()); }
    Selectable* findSelectableOnRight() const { return findSelectable(Vector2::right()); }
    // False when another graphic (a panel, a list's blocker) covers its centre: navigation passes
    // such controls over.
    bool isReachable() const;
    // Active, enabled controls in tree order.
    static std::vector<Selectable*> allSelectables();

    void onPointerDown(const PointerEventData& event) override;
    void onPointerUp(const PointerEventData& event) override;
    void onPointerEnter(const PointerEventData& event) override;
    void onPointerExit(const PointerEventData& event) override;

protected:
    Selectable() = default;
    Selectable(const Selectable&) = default;

    void onCreate() override;
    void remapReferences(const CloneMap& map) override;
    void onEnable() override;
    void onDisable() override;
    void onUpdate() override;

    // The tint for the current state, applied to the target graphic.
    void applyTint();

private:
    bool screenCenter(Vector2& out) const;

    bool mInteractable = true;
    bool mPressed = false;
    bool mHovered = false;
    Ref<Graphic> mTargetGraphic;
    ColorBlock mColors;
};

}  // namespace engine
