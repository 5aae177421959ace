/*
 * Turns each frame's input state into events on scene nodes. The frame hook calls process(), which
 * raycasts at the mouse position, updates hover, runs press, move or release, and ends with key
 * navigation. The press state lives in mPointer from press() to release(), with mPressed telling
 * whether it is live; handlers are given copies of it. Nodes are kept through Refs and fetched
 * again after handlers have run, since a handler may change the scene. Several event systems can
 * be enabled, but sCurrent picks the one that delivers.
 */
#include "engine/ui/EventSystem.h"

#include "engine/core/Runtime.h"
#include "engine/input/InputState.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"

namespace engine {

namespace {

// Set by the latest onEnable() and passed on in onDisable(); current() still checks that it is
// active.
Ref<EventSystem> sCurrent;

}  // namespace

EventSystem* EventSystem::current() {
    EventSystem* e = sCurrent.get();
    return e != nullptr && e->isActiveAndEnabled() ? e : nullptr;
}

// Becoming current comes before the early return, so it happens even without a Runtime or when the
// hook is already in place. mHooked prevents a second hook, which would run process() twice a
// frame.
void EventSystem::onEnable() {
    sCurrent = this;
    Runtime* runtime = Runtime::current();
    if (runtime == nullptr || mHooked) {
        return;
    }
    // The input state hooks itself when first made: make it first so this hook runs after it.
    InputState::instance();
    Ref<EventSystem> self(this);
    mHook = runtime->addFrameHook(FramePoint::Input, [self](float) {
        // Only the current one acts, so two live event systems never deliver twice.
        if (EventSystem* e = self.get(); e != nullptr && e == current()) {
            e->process();
        }
    });
    mHooked = true;
}

// A press under way is dropped without an up, click or end-drag event; only the hovered nodes are
// told, by exitAll().
void EventSystem::onDisable() {
    if (Runtime* runtime = Runtime::current(); runtime != nullptr && mHooked) {
        runtime->removeFrameHook(mHook);
    }
    mHooked = false;
    mPressed = false;
    exitAll();
    if (sCurrent == this) {
        sCurrent.reset();
        // The loop has no break, so the last active system found takes over. With none found,
        // sCurrent stays empty from the reset above.
        for (EventSystem* other : SceneNode::findObjectsOfType<EventSystem>()) {
            if (other != this && other->isActiveAndEnabled()) {
                sCurrent = other;
            }
        }
    }
}

namespace {

// No enclosing mask means no limit, so the point passes.
bool insideClip(const SceneNode& node, Vector2 screenPoint) {
    const std::optional<Rect> clip = RectMask2D::clipFor(node);
    return !clip || clip->contains(screenPoint);
}

}  // namespace

// Walks canvases and their graphics in reverse draw order, so what is drawn last comes first and
// callers take front() as the hit.
std::vector<Graphic*> EventSystem::raycastAll(Vector2 screenPoint) {
    std::vector<Graphic*> hits;
    const std::vector<Canvas*> canvases = Canvas::canvasesInDrawOrder();
    for (auto c = canvases.rbegin(); c != canvases.rend(); ++c) {
        if (!GraphicRaycaster::canvasTakesPointer(**c)) {
            continue;
        }
        const std::vector<Graphic*> graphics = (*c)->graphicsInDrawOrder();
        for (auto it = graphics.rbegin(); it != graphics.rend(); ++it) {
            Graphic* g = *it;
            const RectTransform* r = g->rectTransform();
            if (g->raycastTarget() && r != nullptr &&
                RectTransform::rectangleContainsScreenPoint(*r, screenPoint) &&
                insideClip(g->node(), screenPoint) && CanvasGroup::effectiveBlocksRaycasts(g->node())) {
                hits.push_back(g);
            }
        }
    }
    return hits;
}

// Raycasts anew at the stored position, so it reflects the scene as it is now, not as it was
// during the last process().
bool EventSystem::isPointerOverGameObject() const {
    return !raycastAll(mLastPosition).empty();
}

void EventSystem::process() {
    InputState* input = InputState::find();
    if (input == nullptr) {
        return;
    }
    const Vector2 position = input->mousePosition();
    mLastPosition = position;
    const std::vector<Graphic*> over = raycastAll(position);
    // Hover runs before the press, so a node gets its enter before its down.
    hover(over.empty() ? nullptr : &over.front()->node());
    const bool down = input->getMouseButtonDown(0);
    if (down) {
        press(position);
    } else if (mPressed) {
        move(position);
    }
    // Not an else: a press and release within one frame still gives down, up and click. Testing
    // the held state as well ends the press if the up edge was missed.
    if (mPressed && (input->getMouseButtonUp(0) || !input->getMouseButton(0))) {
        release(position);
    }
    navigate();
}

void EventSystem::press(Vector2 position) {
    mPointer = PointerEventData{};
    mPointer.position = mPointer.pressPosition = position;
    mPointer.eligibleForClick = true;
    // Raycast again rather than reusing the result from process(), because hover handlers ran in
    // between and may have changed what lies here.
    const std::vector<Graphic*> hits = raycastAll(position);
    SceneNode* hit = hits.empty() ? nullptr : &hits.front()->node();
    mPointer.rawPointerPress = hit;
    mPressed = true;

    // A press away from the selection (or on nothing selectable) clears it; the Selectable pressed
    // selects itself.
    Selectable* selectable = hit != nullptr ? hit->getComponentInParent<Selectable>() : nullptr;
    // Must come before the down event is delivered, or it would undo a selection made by the
    // handler.
    if (selectable == nullptr || &selectable->node() != mSelected.get()) {
        mSelected.reset();
    }

    SceneNode* pressNode = findHandler<IPointerDownHandler>(hit);
    // With no down handler up the chain, the nearest click handler becomes the press node, so
    // release() has a node to match the click against.
    if (pressNode == nullptr) {
        pressNode = findHandler<IPointerClickHandler>(hit);
    }
    mPointer.pointerPress = pressNode;
    mPointer.pointerDrag = findHandler<IDragHandler>(hit);
    const PointerEventData event = mPointer;
    execute<IPointerDownHandler>(pressNode, [&event](IPointerDownHandler& h) { h.onPointerDown(event); });
}

// Updates the position and delta on each frame of a press, but sends events only when the press
// found a drag handler.
void EventSystem::move(Vector2 position) {
    mPointer.delta = position - mPointer.position;
    mPointer.position = position;
    SceneNode* drag = mPointer.pointerDrag.get();
    if (drag == nullptr) {
        return;
    }
    // The distance is measured from the press point, not the last frame, so slow moves add up.
    // With a threshold of 10, a press at (100, 100) moved to (106, 108) is exactly 10 away and
    // starts the drag.
    if (!mPointer.dragging && (position - mPointer.pressPosition).magnitude() >= mDragThreshold) {
        mPointer.dragging = true;
        const PointerEventData begin = mPointer;
        execute<IBeginDragHandler>(drag, [&begin](IBeginDragHandler& h) { h.onBeginDrag(begin); });
        SceneNode* press = mPointer.pointerPress.get();
        if (press != nullptr && press != drag) {
            // Dragging something else (a scrolled area) ends the press without a click.
            const PointerEventData up = mPointer;
            execute<IPointerUpHandler>(press, [&up](IPointerUpHandler& h) { h.onPointerUp(up); });
            mPointer.eligibleForClick = false;
            // With the press node cleared, release() sends it no second up event.
            mPointer.pointerPress.reset();
        }
    }
    // The frame that starts the drag also sends its first onDrag; frames without movement send
    // none.
    if (mPointer.dragging && mPointer.delta.sqrMagnitude() > 0.0f) {
        const PointerEventData event = mPointer;
        if (SceneNode* d = mPointer.pointerDrag.get()) {
            execute<IDragHandler>(d, [&event](IDragHandler& h) { h.onDrag(event); });
        }
    }
}

// Sends up, then click, then end drag. The click needs the nearest click handler under the pointer
// to be the press node: if a child took the down and only its parent handles clicks, no click
// follows. A drag handled by the press node itself does not cancel the click.
void EventSystem::release(Vector2 position) {
    if (position != mPointer.position) {
        move(position);
    }
    mPressed = false;
    const PointerEventData event = mPointer;
    SceneNode* press = mPointer.pointerPress.get();
    execute<IPointerUpHandler>(press, [&event](IPointerUpHandler& h) { h.onPointerUp(event); });
    const std::vector<Graphic*> hits = raycastAll(position);
    SceneNode* clickNode = findHandler<IPointerClickHandler>(hits.empty() ? nullptr : &hits.front()->node());
    // The press node is read again after the up handlers. Should both sides be null by then,
    // execute() ignores the null node.
    if (press != nullptr && mPointer.eligibleForClick && clickNode == mPointer.pointerPress.get()) {
        execute<IPointerClickHandler>(clickNode,
                                      [&event](IPointerClickHandler& h) { h.onPointerClick(event); });
    }
    if (mPointer.dragging) {
        if (SceneNode* d = mPointer.pointerDrag.get()) {
            execute<IEndDragHandler>(d, [&event](IEndDragHandler& h) { h.onEndDrag(event); });
        }
    }
    mPointer = PointerEventData{};
}

// Compares the ancestor chain of the hit with last frame's. Moving from one child to its sibling
// exits the first and enters the second, while the shared parent hears nothing. Exits go from the
// innermost node outwards, enters from the root inwards. A null hit exits everything.
void EventSystem::hover(SceneNode* hit) {
    std::vector<Ref<SceneNode>> now;
    for (SceneNode* n = hit; n != nullptr; n = n->parent()) {
        now.emplace_back(n);
    }
    auto contains = [](const std::vector<Ref<SceneNode>>& list, const SceneNode* node) {
        for (const Ref<SceneNode>& r : list) {
            if (r.get() == node) {
                return true;
            }
        }
        return false;
    };
    PointerEventData event = mPointer;
    // mPointer.position follows the pointer only during a press, so hover events take the last
    // position instead.
    event.position = mLastPosition;
    for (const Ref<SceneNode>& old : mHovered) {
        if (SceneNode* n = old.get(); n != nullptr && !contains(now, n)) {
            execute<IPointerExitHandler>(n, [&event](IPointerExitHandler& h) { h.onPointerExit(event); });
        }
    }
    const std::vector<Ref<SceneNode>> before = std::move(mHovered);
    // Stored before the enter events; the loop below uses local lists, so an exitAll() caused by
    // an enter handler does not disturb it.
    mHovered = now;
    for (auto it = now.rbegin(); it != now.rend(); ++it) {
        if (SceneNode* n = it->get(); n != nullptr && !contains(before, n)) {
            execute<IPointerEnterHandler>(n, [&event](IPointerEnterHandler& h) { h.onPointerEnter(event); });
        }
    }
}

void EventSystem::exitAll() {
    // The list is emptied before handlers run, so a nested call finds nothing to exit twice.
    const std::vector<Ref<SceneNode>> before = std::move(mHovered);
    mHovered.clear();
    PointerEventData event = mPointer;
    event.position = mLastPosition;
    for (const Ref<SceneNode>& old : before) {
        if (SceneNode* n = old.get()) {
            execute<IPointerExitHandler>(n, [&event](IPointerExitHandler& h) { h.onPointerExit(event); });
        }
    }
}

// Moves the selection first, so a submit or cancel in the same frame goes to the newly selected
// node. Both reach only that node's own components; unlike pointer events, they do not climb to a
// parent.
void EventSystem::navigate() {
    const InputState* input = InputState::find();
    if (input == nullptr) {
        return;
    }
    const Vector2 direction = input->navigationDown();
    const bool submit = input->getButtonDown("Submit");
    const bool cancel = input->getButtonDown("Cancel");
    if (direction != Vector2::zero()) {
        SceneNode* selectedNode = mSelected.get();
        Selectable* from = selectedNode != nullptr ? selectedNode->getComponent<Selectable>() : nullptr;
        Selectable* next = nullptr;
        // A selected node whose Selectable is missing or inactive counts as no selection and falls
        // through to the search.
        if (from != nullptr && from->isActiveAndEnabled()) {
            next = from->findSelectable(direction);
        } else {
            // Nothing selected: the first control that can be selected.
            for (Selectable* s : Selectable::allSelectables()) {
                if (s->isInteractable() && s->isReachable()) {
                    next = s;
                    break;
                }
            }
        }
        // When nothing lies in that direction, the selection stays where it is.
        if (next != nullptr) {
            mSelected = &next->node();
        }
    }
    if (submit) {
        execute<ISubmitHandler>(mSelected.get(), [](ISubmitHandler& h) { h.onSubmit(); });
    }
    if (cancel) {
        // Reads the selection again, as a submit handler may have changed it.
        execute<ICancelHandler>(mSelected.get(), [](ICancelHandler& h) { h.onCancel(); });
    }
}

}  // namespace engine
