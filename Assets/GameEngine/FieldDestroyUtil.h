#pragma once

namespace engine {
class Component;
}

// Ends a field object that explodes on a contact. The engine hands a contact to neither side once
// one side is being destroyed, so the object stays until the end of the frame: the other side of
// the same contact (the car hit by a missile, the second of two police cars) still hears of it.
class FieldDestroyUtil {
public:
    FieldDestroyUtil() = delete;

    // Destroys pComponent's node at the end of this frame (at once when the node is inactive).
    static void destroyAtEndOfFrame(engine::Component& pComponent);
};
