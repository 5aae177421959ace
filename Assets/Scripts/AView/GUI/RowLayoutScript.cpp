/*
 * Keeps a bit mask of the active items and places them again when it changes. onLateUpdate()
 * builds a new mask and compares it with the one arrange() stored, so both must set their bits by
 * the same rule.
 */
#include "Assets/Scripts/AView/GUI/RowLayoutScript.h"

#include "engine/core/CloneMap.h"
#include "engine/core/SceneNode.h"

namespace Assets::Scripts::AView::GUI {

void RowLayoutScript::remapReferences(const engine::CloneMap& map) {
    for (auto& item : P_Items) {
        map.remap(item);
    }
}

void RowLayoutScript::onEnable() {
    arrange();
}

void RowLayoutScript::onLateUpdate() {
    std::uint64_t shown = 0;
    // The mask holds 64 bits and a shift by 64 or more is undefined, so later items get none.
    for (std::size_t i = 0; i < P_Items.size() && i < 64; ++i) {
        if (const engine::RectTransform* item = P_Items[i].get();
            item != nullptr && item->node().activeSelf()) {
            shown |= std::uint64_t{1} << i;
        }
    }
    if (shown != mShown) {
        arrange();
    }
}

void RowLayoutScript::arrange() {
    std::vector<engine::RectTransform*> shown;
    mShown = 0;
    for (std::size_t i = 0; i < P_Items.size(); ++i) {
        if (engine::RectTransform* item = P_Items[i].get(); item != nullptr && item->node().activeSelf()) {
            shown.push_back(item);
            if (i < 64) {
                mShown |= std::uint64_t{1} << i;
            }
        }
    }
    if (shown.empty()) {
        return;
    }
    const float spacing = P_Width / static_cast<float>(shown.size());
    for (std::size_t i = 0; i < shown.size(); ++i) {
        // Each item sits in the middle of its own slot: with a width of 500 and two items, the
        // slots are 250 wide and x is -125 and 125.
        shown[i]->setAnchoredPosition({-P_Width * 0.5f + spacing * (static_cast<float>(i) + 0.5f), P_Y});
    }
}

}  // namespace Assets::Scripts::AView::GUI
