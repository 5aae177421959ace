/*
 * Converts the current pointer position into a node's own rectangle coordinates, optionally
 * shifted into those of its parent.
 */
#include "Assets/Scripts/UUtility/Util/CRectFrameUtil.h"

#include "engine/core/SceneNode.h"
#include "engine/input/Input.h"
#include "engine/math/Vector2.h"
#include "engine/ui/RectTransform.h"

namespace Assets::Scripts::UUtility::Util {

engine::Vector3 CRectFrameUtil::getLocalPointFromScreenPoint(const engine::SceneNode* pSceneNode,
                                                             bool pIsPlusLocalInitial) {
    const engine::RectTransform* rect =
        pSceneNode == nullptr ? nullptr : pSceneNode->getComponent<engine::RectTransform>();
    engine::Vector2 local;
    // The null test must come first because the conversion dereferences the rectangle. The local
    // point is used only if the conversion succeeds.
    if (rect == nullptr || !engine::RectTransform::screenPointToLocalPointInRectangle(
                               *rect, engine::Input::mousePosition(), local)) {
        return engine::Vector3::zero();
    }
    engine::Vector3 point(local.x, local.y, 0.0f);
    // A local point (10, 5) in a node whose pivot lies at (100, 50) becomes (110, 55, 0).
    if (pIsPlusLocalInitial) {
        // A laid-out node's local position is its pivot in the parent's rectangle.
        const engine::Vector2 position = rect->localPivotPosition();
        point.x += position.x;
        point.y += position.y;
    }
    return point;
}

}  // namespace Assets::Scripts::UUtility::Util
