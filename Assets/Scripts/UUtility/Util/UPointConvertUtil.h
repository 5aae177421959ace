#pragma once

#include "engine/math/Vector3.h"

namespace engine {
class SceneNode;
}

namespace Assets::Scripts::UUtility::Util {

class UPointConvertUtil {
public:
    UPointConvertUtil() = delete;

    // The main camera's screen-to-world conversion of (pMousePos x, y) at the depth of the target:
    // the length of (target - camera) projected on the camera's forward direction. Without a main
    // camera or a target: the zero vector and an error line.
    static engine::Vector3 ScreenToWorldPoint(const engine::Vector3& pMousePos,
                                              const engine::SceneNode* pTarget);
};

}  // namespace Assets::Scripts::UUtility::Util
