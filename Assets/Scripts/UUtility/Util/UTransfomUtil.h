#pragma once

namespace engine {
class SceneNode;
}

namespace Assets::Scripts::UUtility::Util {

// Flat (x, y) placement of an object: rotation about the view axis z, uniform scale in x and y.
// A null object is ignored (0 for the rotation).
class UTransfomUtil {
public:
    UTransfomUtil() = delete;

    // The local rotation about z in degrees, 0 to 360.
    static float getRotaion(const engine::SceneNode* pSceneNode);
    // Local rotation (0, 0, pAngleDegree).
    static void setRotaion(engine::SceneNode* pSceneNode, float pAngleDegree);
    // Local scale (pScale, pScale, 1).
    static void setScale(engine::SceneNode* pSceneNode, float pScale);
    // Local position (pX, pY, 0).
    static void setLocalPosition(engine::SceneNode* pSceneNode, float pX, float pY);
};

}  // namespace Assets::Scripts::UUtility::Util
