#pragma once

namespace engine {

struct PointerEventData;

// Takes each move of the pointer while it drags; its node is the drag target.
class IDragHandler {
public:
    virtual void onDrag(const PointerEventData& event) = 0;

protected:
    ~IDragHandler() = default;
};

}  // namespace engine
