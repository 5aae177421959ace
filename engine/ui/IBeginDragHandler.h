#pragma once

namespace engine {

struct PointerEventData;

// Told when the pointer moved past the drag threshold during a press on its node.
class IBeginDragHandler {
public:
    virtual void onBeginDrag(const PointerEventData& event) = 0;

protected:
    ~IBeginDragHandler() = default;
};

}  // namespace engine
