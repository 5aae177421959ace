#pragma once

namespace engine {

struct PointerEventData;

// The pointer left its node's graphics (and its children's).
class IPointerExitHandler {
public:
    virtual void onPointerExit(const PointerEventData& event) = 0;

protected:
    ~IPointerExitHandler() = default;
};

}  // namespace engine
