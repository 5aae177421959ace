#include "engine/ui/EventTrigger.h"

#include <utility>

namespace engine {

void EventTrigger::addListener(EventTriggerType type, std::function<void(const PointerEventData&)> listener) {
    Entry entry;
    entry.eventID = type;
    entry.callback.add(std::move(listener));
    mTriggers.push_back(std::move(entry));
}

void EventTrigger::raise(EventTriggerType type, const PointerEventData& event) {
    // By index: a callback may add entries (a deque keeps them in place).
    for (std::size_t i = 0; i < mTriggers.size(); ++i) {
        if (mTriggers[i].eventID == type) {
            mTriggers[i].callback.invoke(event);
        }
    }
}

}  // namespace engine
