#pragma once

namespace engine {

struct PointerEventData;

// The pointer came over its node's graphics (or a child's).
class IPointerEnterHandler {
public:
    virtual void onPointerEnter(const PointerEventData& event) = 0;

protected:
    ~IPointerEnterHandler() = default;
};

}  // namespace engine
