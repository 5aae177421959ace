/*
 * Finds the screen area left visible to a node by intersecting the bounds of the active masks
 * above it.
 */
#include "engine/ui/RectMask2D.h"

#include <algorithm>
#include <array>

#include "engine/core/SceneNode.h"
#include "engine/math/Vector3.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

// Gives the axis-aligned box around the four corners, so a rotated mask clips to its enclosing
// box. Without a canvas it fails and the mask is skipped.
bool screenBounds(const RectTransform& rect, Rect& out) {
    if (rect.canvas() == nullptr) {
        return false;
    }
    const std::array<Vector3, 4> corners = rect.getWorldCorners();
    float xMin = corners[0].x;
    float xMax = corners[0].x;
    float yMin = corners[0].y;
    float yMax = corners[0].y;
    for (const Vector3& c : corners) {
        xMin = std::min(xMin, c.x);
        xMax = std::max(xMax, c.x);
        yMin = std::min(yMin, c.y);
        yMax = std::max(yMax, c.y);
    }
    out = Rect::minMaxRect(xMin, yMin, xMax, yMax);
    return true;
}

}  // namespace

std::optional<Rect> RectMask2D::clipFor(const SceneNode& node) {
    std::optional<Rect> clip;
    // Starts at the parent, so a mask does not clip its own node.
    for (const SceneNode* n = node.parent(); n != nullptr; n = n->parent()) {
        const auto* mask = n->getComponent<RectMask2D>();
        const auto* rect = n->getComponent<RectTransform>();
        Rect r;
        if (mask == nullptr || !mask->isActiveAndEnabled() || rect == nullptr || !screenBounds(*rect, r)) {
            continue;
        }
        if (!clip) {
            clip = r;
            continue;
        }
        const float xMin = std::max(clip->xMin(), r.xMin());
        const float yMin = std::max(clip->yMin(), r.yMin());
        // Keeps the size from going negative when masks do not overlap: x ranges 0..10 and 20..30
        // give xMin 20 and xMax 20, a zero width.
        const float xMax = std::max(xMin, std::min(clip->xMax(), r.xMax()));
        const float yMax = std::max(yMin, std::min(clip->yMax(), r.yMax()));
        clip = Rect::minMaxRect(xMin, yMin, xMax, yMax);
    }
    return clip;
}

}  // namespace engine
