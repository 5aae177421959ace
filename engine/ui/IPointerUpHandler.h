#pragma once

namespace engine {

struct PointerEventData;

// Takes the release of a press it took.
class IPointerUpHandler {
public:
    virtual void onPointerUp(const PointerEventData& event) = 0;

protected:
    ~IPointerUpHandler() = default;
};

}  // namespace engine
