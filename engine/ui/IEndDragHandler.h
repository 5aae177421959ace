#pragma once

namespace engine {

struct PointerEventData;

// Told when the pointer lifts after a drag.
class IEndDragHandler {
public:
    virtual void onEndDrag(const PointerEventData& event) = 0;

protected:
    ~IEndDragHandler() = default;
};

}  // namespace engine
