#pragma once

namespace engine {

struct PointerEventData;

// Takes a press and a release on the same node.
class IPointerClickHandler {
public:
    virtual void onPointerClick(const PointerEventData& event) = 0;

protected:
    ~IPointerClickHandler() = default;
};

}  // namespace engine
