#pragma once

namespace engine {

struct PointerEventData;

// Takes the press of the pointer on its node (or a node under it).
class IPointerDownHandler {
public:
    virtual void onPointerDown(const PointerEventData& event) = 0;

protected:
    ~IPointerDownHandler() = default;
};

}  // namespace engine
