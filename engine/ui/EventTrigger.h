/*
 * Lets code attach callbacks to a node without writing a handler class. Each handler override
 * passes its event to raise(), which invokes the entries in mTriggers of the matching type.
 * Because the class implements every handler interface, the event system's search up the parents
 * stops at its node while it is enabled, so presses and drags do not reach handlers further up,
 * even when no entry listens for them.
 */
#pragma once

#include <deque>
#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/core/Cloneable.h"
#include "engine/core/Event.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/PointerHandlers.h"

namespace engine {

// Each value pairs with one handler override below; raise() only compares them for equality.
enum class EventTriggerType {
    PointerDown,
    PointerUp,
    PointerClick,
    BeginDrag,
    Drag,
    EndDrag,
    Submit,
    PointerEnter,
    PointerExit,
    Cancel,
};

// Callbacks by event type for its node: it takes every pointer event, submit and cancel, and raises
// the entries of that type in order (submit and cancel with a default event).
class EventTrigger : public Behaviour,
                     public IPointerDownHandler,
                     public IPointerUpHandler,
                     public IPointerClickHandler,
                     public IBeginDragHandler,
                     public IDragHandler,
                     public IEndDragHandler,
                     public IPointerEnterHandler,
                     public IPointerExitHandler,
                     public ISubmitHandler,
                     public ICancelHandler {
    ENGINE_CLONEABLE(EventTrigger)
public:
    struct Entry {
        // An entry added without setting a type answers clicks.
        EventTriggerType eventID = EventTriggerType::PointerClick;
        Event<const PointerEventData&> callback;
    };

    EventTrigger() = default;
    EventTrigger(const EventTrigger&) = default;

    // Entries can be edited in place. raise() walks them by index, so erasing one from inside a
    // callback shifts those not yet reached.
    std::deque<Entry>& triggers() { return mTriggers; }
    // Adds an entry of that type with one listener.
    void addListener(EventTriggerType type, std::function<void(const PointerEventData&)> listener);

    void onPointerDown(const PointerEventData& event) override {
        raise(EventTriggerType::PointerDown, event);
    }
    void onPointerUp(const PointerEventData& event) override { raise(EventTriggerType::PointerUp, event); }
    void onPointerClick(const PointerEventData& event) override {
        raise(EventTriggerType::PointerClick, event);
    }
    void onBeginDrag(const PointerEventData& event) override { raise(EventTriggerType::BeginDrag, event); }
    void onDrag(const PointerEventData& event) override { raise(EventTriggerType::Drag, event); }
    void onEndDrag(const PointerEventData& event) override { raise(EventTriggerType::EndDrag, event); }
    void onPointerEnter(const PointerEventData& event) override {
        raise(EventTriggerType::PointerEnter, event);
    }
    void onPointerExit(const PointerEventData& event) override {
        raise(EventTriggerType::PointerExit, event);
    }
    void onSubmit() override { raise(EventTriggerType::Submit, PointerEventData{}); }
    void onCancel() override { raise(EventTriggerType::Cancel, PointerEventData{}); }

private:
    void raise(EventTriggerType type, const PointerEventData& event);

    // A vector could reallocate when a callback adds an entry, moving the callback that is still
    // running.
    std::deque<Entry> mTriggers;
};

}  // namespace engine
