#pragma once

#include "engine/math/Vector3.h"

namespace Assets::Scripts::AView::Item {

// Awards points for something on the field: the floating "+N" text at the position, then N more
// on the score (which counts only while score counting is on).
class ItemAwardUtil {
public:
    ItemAwardUtil() = delete;

    static void award(int pScore, const engine::Vector3& pPosition);
};

}  // namespace Assets::Scripts::AView::Item
