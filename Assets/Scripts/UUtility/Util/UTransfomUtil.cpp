/*
 * Reads and writes an object's transform as if it were flat, always relative to its parent. The
 * setters replace whole values, not single components, so any x or y rotation, z scale or z
 * position set elsewhere is lost.
 */
#include "Assets/Scripts/UUtility/Util/UTransfomUtil.h"

#include "engine/core/SceneNode.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace Assets::Scripts::UUtility::Util {

float UTransfomUtil::getRotaion(const engine::SceneNode* pSceneNode) {
    // Because the range is 0 to 360, an angle set as -90 reads back as about 270; allow for that
    // when comparing.
    return pSceneNode == nullptr ? 0.0f : pSceneNode->transform().localEulerAngles().z;
}

void UTransfomUtil::setRotaion(engine::SceneNode* pSceneNode, float pAngleDegree) {
    if (pSceneNode != nullptr) {
        pSceneNode->transform().setLocalRotation(engine::Quaternion::euler(0.0f, 0.0f, pAngleDegree));
    }
}

void UTransfomUtil::setScale(engine::SceneNode* pSceneNode, float pScale) {
    if (pSceneNode != nullptr) {
        pSceneNode->transform().setLocalScale(engine::Vector3(pScale, pScale, 1.0f));
    }
}

void UTransfomUtil::setLocalPosition(engine::SceneNode* pSceneNode, float pX, float pY) {
    if (pSceneNode != nullptr) {
        pSceneNode->transform().setLocalPosition(engine::Vector3(pX, pY, 0.0f));
    }
}

}  // namespace Assets::Scripts::UUtility::Util
