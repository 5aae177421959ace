/*
 * Stateless movement steps that change only the transform passed in. Callers scale the step by
 * frame time themselves and usually turn with faceTarget before they move.
 */
#include "Assets/Scripts/AView/Boss/BossMotionUtil.h"

#include <cmath>
#include <numbers>

#include "engine/core/SceneNode.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace Assets::Scripts::AView::Boss {

namespace {

constexpr float kRadToDeg = 180.0f / std::numbers::pi_v<float>;

}  // namespace

float BossMotionUtil::headingDegrees(float pDeltaX, float pDeltaZ) {
    // x goes first because the angle is measured from +z: (0, 1) gives 0, (1, 0) gives 90 and (-1,
    // -1) gives -135.
    return std::atan2(pDeltaX, pDeltaZ) * kRadToDeg;
}

void BossMotionUtil::faceTarget(engine::Transform& pSelf, const engine::SceneNode* pTarget) {
    if (pTarget == nullptr) {
        return;
    }
    const engine::Vector3 line = pTarget->transform().position() - pSelf.position();
    // Within about a millionth of a unit on the ground there is no usable direction, so the old
    // heading stays.
    if (line.x * line.x + line.z * line.z <= 1e-12f) {
        return;
    }
    pSelf.setLocalRotation(engine::Quaternion::euler(0.0f, headingDegrees(line.x, line.z), 0.0f));
}

void BossMotionUtil::chase(engine::Transform& pSelf, const engine::SceneNode* pTarget, float pStep) {
    if (pTarget == nullptr) {
        return;
    }
    // Works in all three axes, so a difference in height is closed too.
    pSelf.setPosition(engine::Vector3::moveTowards(pSelf.position(), pTarget->transform().position(), pStep));
}

void BossMotionUtil::flyAhead(engine::Transform& pSelf, float pStep) {
    pSelf.setPosition(pSelf.position() + pSelf.forward() * pStep);
}

}  // namespace Assets::Scripts::AView::Boss
