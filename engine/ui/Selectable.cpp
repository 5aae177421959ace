/*
 * Turns pointer events into pressed and hovered flags, and those flags, the selection and the
 * interactable state into one tint on the target graphic. Each handler that changes a flag calls
 * applyTint() itself, and the update repeats it for changes made elsewhere. Navigation works apart
 * from this, comparing the screen centres of the active controls and casting at each candidate's
 * centre to see whether it is covered.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/CloneMap.h"
#include "engine/core/SceneNode.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void Selectable::remapReferences(const CloneMap& map) {
    map.remap(mTargetGraphic);
}

void Selectable::setInteractable(bool interactable) {
    mInteractable = interactable;
    if (!interactable) {
        // A press does not survive being switched off, so the control does not come back pressed.
        // The hover flag stays, as the pointer may still be over it.
        mPressed = false;
    }
    applyTint();
}

bool Selectable::isInteractable() const {
    return mInteractable && isAttached() && CanvasGroup::effectiveInteractable(node());
}

void Selectable::select() {
    if (EventSystem* es = EventSystem::current(); es != nullptr && isAttached()) {
        es->setSelectedGameObject(&node());
    }
}

bool Selectable::isSelected() const {
    const EventSystem* es = EventSystem::current();
    return es != nullptr && isAttached() && es->currentSelectedGameObject() == &node();
}

void Selectable::setTargetGraphic(Graphic* graphic) {
    mTargetGraphic = graphic;
    applyTint();
}

void Selectable::setColors(const ColorBlock& colors) {
    mColors = colors;
    applyTint();
}

void Selectable::onCreate() {
    // A graphic that is already set is kept; the lookup only fills an empty reference.
    if (!mTargetGraphic) {
        mTargetGraphic = getComponent<Graphic>();
    }
}

void Selectable::onEnable() {
    applyTint();
}

void Selectable::onDisable() {
    // Both flags are dropped so that the control does not return pressed or highlighted when
    // enabled again.
    mPressed = false;
    mHovered = false;
    applyTint();
}

void Selectable::onUpdate() {
    // Enclosing groups may change at any time.
    applyTint();
}

void Selectable::applyTint() {
    Graphic* g = mTargetGraphic.get();
    if (g == nullptr) {
        return;
    }
    Color tint = mColors.normalColor;
    // The first match wins, so a hovered control that is also selected shows the highlighted
    // colour.
    if (!isInteractable()) {
        tint = mColors.disabledColor;
    } else if (mPressed) {
        tint = mColors.pressedColor;
    } else if (mHovered) {
        tint = mColors.highlightedColor;
    } else if (isSelected()) {
        tint = mColors.selectedColor;
    }
    g->setTint(tint * mColors.colorMultiplier);
}

void Selectable::onPointerDown(const PointerEventData& /*event*/) {
    if (!isInteractable()) {
        return;
    }
    mPressed = true;
    select();
    applyTint();
}

void Selectable::onPointerUp(const PointerEventData& /*event*/) {
    // Cleared without asking isInteractable(), so a control disabled in the middle of a press
    // still lets go.
    mPressed = false;
    applyTint();
}

void Selectable::onPointerEnter(const PointerEventData& /*event*/) {
    mHovered = true;
    applyTint();
}

void Selectable::onPointerExit(const PointerEventData& /*event*/) {
    mHovered = false;
    applyTint();
}

bool Selectable::screenCenter(Vector2& out) const {
    const RectTransform* r = getComponent<RectTransform>();
    // Uses the middle of the rectangle, not the pivot, which may lie on an edge. Fails when the
    // node is not under a canvas.
    return r != nullptr && r->localToScreen(r->rect().center(), out);
}

bool Selectable::isReachable() const {
    Vector2 centre;
    if (!screenCenter(centre)) {
        return false;
    }
    const std::vector<Graphic*> hits = EventSystem::raycastAll(centre);
    // Nothing at the centre means nothing covers it, so a control without a graphic to hit still
    // counts.
    if (hits.empty()) {
        return true;
    }
    // Only the front hit matters. It may be the control's own graphic or one below it, such as a
    // label, so the walk goes up from the hit looking for this node.
    for (const SceneNode* n = &hits.front()->node(); n != nullptr; n = n->parent()) {
        if (n == &node()) {
            return true;
        }
    }
    return false;
}

std::vector<Selectable*> Selectable::allSelectables() {
    std::vector<Selectable*> out;
    for (Selectable* s : SceneNode::findObjectsOfType<Selectable>()) {
        if (s->isActiveAndEnabled()) {
            out.push_back(s);
        }
    }
    return out;
}

Selectable* Selectable::findSelectable(Vector2 direction) const {
    const Vector2 dir = direction.normalized();
    Vector2 from;
    if (dir == Vector2::zero() || !screenCenter(from)) {
        return nullptr;
    }
    Selectable* best = nullptr;
    float bestScore = 0.0f;
    for (Selectable* s : allSelectables()) {
        Vector2 to;
        // The reachability test comes last because it casts at the screen for each candidate.
        if (s == this || !s->isInteractable() || !s->screenCenter(to) || !s->isReachable()) {
            continue;
        }
        const Vector2 v = to - from;
        const float along = Vector2::dot(dir, v);
        // Drops controls behind or exactly sideways, and with them any at the same centre, so the
        // division below never meets a zero length.
        if (along <= 0.0f) {
            continue;
        }
        // Favours the near and the straight ahead.
        const float score = along / v.sqrMagnitude();
        if (score > bestScore) {
            bestScore = score;
            best = s;
        }
    }
    return best;
}

}  // namespace engine
