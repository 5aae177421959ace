#pragma once

#include "engine/math/Vector3.h"

namespace engine {
class SceneNode;
}

namespace Assets::Scripts::UUtility::Util {

class CRectFrameUtil {
public:
    CRectFrameUtil() = delete;

    // The pointer's current screen position as a point of the object's interface rectangle (z 0);
    // with pIsPlusLocalInitial the object's local position (its pivot in the parent's rectangle) is added.
    // The zero vector when the object has no rectangle under a canvas.
    static engine::Vector3 getLocalPointFromScreenPoint(const engine::SceneNode* pSceneNode,
                                                        bool pIsPlusLocalInitial);
};

}  // namespace Assets::Scripts::UUtility::Util
