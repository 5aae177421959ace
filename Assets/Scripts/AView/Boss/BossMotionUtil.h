#pragma once

namespace engine {
class SceneNode;
class Transform;
}  // namespace engine

namespace Assets::Scripts::AView::Boss {

// The movement steps the bosses that move share: facing a target, chasing it, flying along the
// own heading.
class BossMotionUtil {
public:
    BossMotionUtil() = delete;

    // The local rotation becomes the one with only the heading of the line to the target. Nothing
    // without a target, or with the target straight above or below.
    static void faceTarget(engine::Transform& pSelf, const engine::SceneNode* pTarget);
    // Straight toward the target by pStep, landing exactly on it when it is nearer. Nothing without
    // a target.
    static void chase(engine::Transform& pSelf, const engine::SceneNode* pTarget, float pStep);
    // Along the own forward direction by pStep (a negative step flies back).
    static void flyAhead(engine::Transform& pSelf, float pStep);
    // Degrees about the vertical of a line across the ground (0 along +z, 90 along +x).
    static float headingDegrees(float pDeltaX, float pDeltaZ);
};

}  // namespace Assets::Scripts::AView::Boss
