#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Cloneable.h"
#include "engine/math/Vector2.h"

namespace engine {
class RectTransform;
class SceneNode;
}  // namespace engine

namespace Assets::Scripts::AView::GUI {

// Lays the rectangle of its object out by the screen's shape. In portrait (the screen taller than
// wide) it keeps the placement the scene built; in landscape it either keeps to the phone-shaped
// column in the middle of its parent (P_IsKeptInColumn: what portrait puts at the parent's left
// and right edges sits at the column's), or takes P_Landscape. Checked when enabled and each frame.
class LandscapeLayoutScript : public engine::Behaviour {
    ENGINE_CLONEABLE(LandscapeLayoutScript)
public:
    // Where a rectangle sits in its parent.
    struct Placement {
        engine::Vector2 anchorMin{0.5f, 0.5f};
        engine::Vector2 anchorMax{0.5f, 0.5f};
        engine::Vector2 pivot{0.5f, 0.5f};
        engine::Vector2 anchoredPosition;
        engine::Vector2 sizeDelta;

        bool operator==(const Placement&) const = default;
    };
    // The column's width in canvas units: the phone's.
    static constexpr float kColumnWidth = 540.0f;

    LandscapeLayoutScript() = default;
    LandscapeLayoutScript(const LandscapeLayoutScript& other) = default;

    // The placement in portrait: the one the scene built.
    Placement P_Portrait;
    bool P_IsKeptInColumn = false;
    // The placement in landscape, unless kept in the column.
    Placement P_Landscape;

    // Adds the component to the rectangle on pNode, its portrait placement the rectangle's present
    // one: kept in the column in landscape, or placed at pAnchor of the parent, its pivot at
    // pPosition from there, pSize units.
    static LandscapeLayoutScript* keepInColumn(engine::SceneNode* pNode);
    static LandscapeLayoutScript* placeInLandscape(engine::SceneNode* pNode, engine::Vector2 pAnchor,
                                                   engine::Vector2 pPosition, engine::Vector2 pSize);

    // Whether the screen is wider than tall.
    static bool isLandscape();
    static Placement placementOf(const engine::RectTransform& pRect);
    static void place(engine::RectTransform& pRect, const Placement& pPlacement);
    // The placement that puts pPortrait's rectangle inside a column of kColumnWidth in the middle
    // of its parent, as it was in a parent that wide; heights are kept.
    static Placement inColumn(const Placement& pPortrait);
    // The placement for the current screen, at once.
    void layout();

protected:
    void onEnable() override;
    void onUpdate() override;

private:
    // Set by the factories once the portrait placement is known.
    bool mIsSetUp = false;
    // The shape last laid out for: -1 none yet, 0 portrait, 1 landscape.
    int mLaidOut = -1;
};

}  // namespace Assets::Scripts::AView::GUI
