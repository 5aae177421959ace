/*
 * Converts a screen position to a world position at the depth of a target object. The depth is
 * measured along the camera's view direction and replaces the caller's pMousePos.z, which is not
 * used.
 */
#include "Assets/Scripts/UUtility/Util/UPointConvertUtil.h"

#include <cmath>

#include "engine/core/Debug.h"
#include "engine/core/SceneNode.h"
#include "engine/render/Camera.h"

namespace Assets::Scripts::UUtility::Util {

engine::Vector3 UPointConvertUtil::ScreenToWorldPoint(const engine::Vector3& pMousePos,
                                                      const engine::SceneNode* pTarget) {
    engine::Camera* camera = engine::Camera::main();
    if (camera == nullptr || pTarget == nullptr) {
        engine::Debug::logError("UPointConvertUtil.ScreenToWorldPoint: no main camera or no target");
        return engine::Vector3::zero();
    }
    const engine::Transform& view = camera->node().transform();
    const engine::Vector3 forward = view.forward();
    const float length = forward.magnitude();
    float depth = 0.0f;
    // A zero forward vector would mean dividing by zero, so the depth then stays 0.
    if (length > 0.0f) {
        // With the camera at (0, 0, -10) looking along (0, 0, 1) and the target at (3, 0, 5), the
        // offset (3, 0, 15) gives depth 15; the sideways 3 does not count.
        depth = std::abs(engine::Vector3::dot(pTarget->transform().position() - view.position(), forward)) /
                length;
    }
    return camera->screenToWorldPoint(engine::Vector3(pMousePos.x, pMousePos.y, depth));
}

}  // namespace Assets::Scripts::UUtility::Util
