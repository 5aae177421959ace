/*
 * Switches a rectangle between a stored portrait placement and a landscape one as the screen
 * changes shape. The two factories attach the component to a node, store the rectangle's present
 * placement and lay it out at once; from then on onEnable() and onUpdate() call layout(), which
 * picks a placement and writes it with place(). A factory must run while the rectangle still has
 * its portrait placement, since that is what gets stored.
 */
#include "Assets/Scripts/AView/GUI/LandscapeLayoutScript.h"

#include "engine/core/SceneNode.h"
#include "engine/render/Screen.h"
#include "engine/ui/RectTransform.h"

namespace Assets::Scripts::AView::GUI {

bool LandscapeLayoutScript::isLandscape() {
    return engine::Screen::width() > engine::Screen::height();
}

LandscapeLayoutScript::Placement LandscapeLayoutScript::placementOf(const engine::RectTransform& pRect) {
    return {pRect.anchorMin(), pRect.anchorMax(), pRect.pivot(), pRect.anchoredPosition(), pRect.sizeDelta()};
}

void LandscapeLayoutScript::place(engine::RectTransform& pRect, const Placement& pPlacement) {
    pRect.setAnchorMin(pPlacement.anchorMin);
    pRect.setAnchorMax(pPlacement.anchorMax);
    pRect.setPivot(pPlacement.pivot);
    pRect.setSizeDelta(pPlacement.sizeDelta);
    pRect.setAnchoredPosition(pPlacement.anchoredPosition);
}

LandscapeLayoutScript::Placement LandscapeLayoutScript::inColumn(const Placement& pPortrait) {
    // The left edge in a parent W wide is W * min + x - pivot * sizeDelta (the same in the column,
    // with the column's width and its left edge): with both anchors in the middle, the width fixed
    // at what the column gives, and x moved to match, the edges fall where the column's would.
    Placement p = pPortrait;
    const float spread = pPortrait.anchorMax.x - pPortrait.anchorMin.x;
    p.anchorMin.x = 0.5f;
    p.anchorMax.x = 0.5f;
    p.sizeDelta.x = pPortrait.sizeDelta.x + spread * kColumnWidth;
    // A rectangle at the parent's left edge, with anchors and pivot at 0 and x 20, gets 20 + 540 *
    // (0 - 0.5) = -250: still 20 units from the column's left edge, which lies at -270.
    p.anchoredPosition.x = pPortrait.anchoredPosition.x +
                           kColumnWidth * (pPortrait.anchorMin.x + pPortrait.pivot.x * spread - 0.5f);
    return p;
}

LandscapeLayoutScript* LandscapeLayoutScript::keepInColumn(engine::SceneNode* pNode) {
    const auto* rect = pNode != nullptr ? pNode->getComponent<engine::RectTransform>() : nullptr;
    if (rect == nullptr) {
        return nullptr;
    }
    const Placement portrait = placementOf(*rect);
    auto* layout = pNode->addComponent<LandscapeLayoutScript>();
    layout->P_Portrait = portrait;
    layout->P_IsKeptInColumn = true;
    // Until this is set layout() returns early, so a call made before the placement is stored
    // can't overwrite the rectangle with default values.
    layout->mIsSetUp = true;
    layout->layout();
    return layout;
}

LandscapeLayoutScript* LandscapeLayoutScript::placeInLandscape(engine::SceneNode* pNode,
                                                               engine::Vector2 pAnchor,
                                                               engine::Vector2 pPosition,
                                                               engine::Vector2 pSize) {
    LandscapeLayoutScript* layout = keepInColumn(pNode);
    if (layout != nullptr) {
        layout->P_IsKeptInColumn = false;
        // Both anchors are the same point, so pSize is the rectangle's full size and not a
        // difference from the parent's.
        layout->P_Landscape = {pAnchor, pAnchor, layout->P_Portrait.pivot, pPosition, pSize};
        layout->layout();
    }
    return layout;
}

void LandscapeLayoutScript::onEnable() {
    layout();
}

void LandscapeLayoutScript::onUpdate() {
    // The starting value -1 matches neither shape, so the first frame after set-up lays out if
    // nothing has done so yet.
    if (mLaidOut != (isLandscape() ? 1 : 0)) {
        layout();
    }
}

void LandscapeLayoutScript::layout() {
    auto* rect = getComponent<engine::RectTransform>();
    if (rect == nullptr || !mIsSetUp) {
        return;
    }
    const bool landscape = isLandscape();
    mLaidOut = landscape ? 1 : 0;
    if (!landscape) {
        place(*rect, P_Portrait);
    } else {
        place(*rect, P_IsKeptInColumn ? inColumn(P_Portrait) : P_Landscape);
    }
}

}  // namespace Assets::Scripts::AView::GUI
