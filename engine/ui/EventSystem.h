#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneNode.h"
#include "engine/math/Vector2.h"
#include "engine/ui/PointerEventData.h"

namespace engine {

class Graphic;

// Turns the pointer and the navigation keys into interface events. While enabled it runs at the
// frame's input point, after the input state was updated: it raycasts the pointer against the
// graphics that are raycast targets (canvases by sortingOrder, inside one the later in tree order on
// top; graphics under a CanvasGroup that does not block raycasts are passed over) and delivers
// pointer down, up, click and drag (see PointerHandlers.h). Arrow keys, the left stick or the
// d-pad move the selection between Selectables; Enter or A submits the selected one, Escape or B
// cancels it. The pointer's hover (enter, exit) follows the pointer's last position.
// The last one enabled is current(); when it is disabled, another enabled one takes over.
class EventSystem : public Behaviour {
public:
    static constexpr float kDefaultDragThreshold = 10.0f;

    EventSystem() = default;
    // A copy keeps the settings, not the pointer's state or the selection.
    EventSystem(const EventSystem& other) : Behaviour(other), mDragThreshold(other.mDragThreshold) {}
    std::unique_ptr<Component> clone() const override { return std::make_unique<EventSystem>(*this); }

    static EventSystem* current();

    SceneNode* currentSelectedGameObject() const { return mSelected.get(); }
    void setSelectedGameObject(SceneNode* node) { mSelected = node; }
    float pixelDragThreshold() const { return mDragThreshold; }
    void setPixelDragThreshold(float pixels) { mDragThreshold = pixels < 0.0f ? 0.0f : pixels; }
    // True while the last pointer position is over a raycast target.
    bool isPointerOverGameObject() const;

    // The graphics under a screen point, topmost first.
    static std::vector<Graphic*> raycastAll(Vector2 screenPoint);

    // The nearest node from `from` up the parent chain with an active, enabled component
    // implementing H; null when none.
    template <class H>
    static SceneNode* findHandler(SceneNode* from) {
        for (SceneNode* n = from; n != nullptr; n = n->parent()) {
            if (hasHandler<H>(*n)) {
                return n;
            }
        }
        return nullptr;
    }
    // Calls f on each active, enabled H of the node; false when it has none.
    template <class H, class F>
    static bool execute(SceneNode* node, F&& f) {
        if (node == nullptr) {
            return false;
        }
        bool any = false;
        for (std::size_t i = 0; i < node->componentCount(); ++i) {
            Component* c = node->component(i);
            if (H* h = dynamic_cast<H*>(c); h != nullptr && c->isActiveAndEnabled()) {
                any = true;
                f(*h);
            }
        }
        return any;
    }

protected:
    void onEnable() override;
    void onDisable() override;

private:
    template <class H>
    static bool hasHandler(const SceneNode& n) {
        for (std::size_t i = 0; i < n.componentCount(); ++i) {
            Component* c = n.component(i);
            if (dynamic_cast<H*>(c) != nullptr && c->isActiveAndEnabled()) {
                return true;
            }
        }
        return false;
    }

    void process();
    void press(Vector2 position);
    void move(Vector2 position);
    void release(Vector2 position);
    void navigate();
    void hover(SceneNode* hit);
    void exitAll();

    std::uint64_t mHook = 0;
    bool mHooked = false;
    PointerEventData mPointer;
    bool mPressed = false;
    Vector2 mLastPosition;
    Ref<SceneNode> mSelected;
    float mDragThreshold = kDefaultDragThreshold;
    // The hit node and its ancestors, nearest first, as the pointer is over them.
    std::vector<Ref<SceneNode>> mHovered;
};

}  // namespace engine
