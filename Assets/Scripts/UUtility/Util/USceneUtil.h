#pragma once

#include <string_view>

#include "engine/math/Vector3.h"

namespace Assets::Scripts::UUtility::Util {

class USceneUtil {
public:
    USceneUtil() = delete;

    // Loads the named scene in place of the current one.
    static void loadScene(std::string_view pSceneName);
    // The main camera's conversion of a screen point (x, y in pixels, z the distance from the
    // camera) to a world position. Without a main camera: the zero vector and an error line.
    static engine::Vector3 ScreenToWorldPoint(const engine::Vector3& pVector3);
};

}  // namespace Assets::Scripts::UUtility::Util
