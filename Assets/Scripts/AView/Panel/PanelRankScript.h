#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Cloneable.h"
#include "engine/core/Ref.h"

namespace engine {
class SceneNode;
}

namespace Assets::Scripts::AView::Panel {

// The ranking: the best scores kept by the platform's leaderboard, highest first, on rows
// "Row1" to "Row5" (each with a "TextRank" and a "TextScore"), "TextEmpty" when there is none.
// Shown with its object; the close button or Escape hides it and gives the keyboard to the menu's
// play button, or on another screen back to the control that opened it.
class PanelRankScript : public engine::Behaviour {
    ENGINE_CLONEABLE(PanelRankScript)
public:
    static constexpr int kRows = 5;

    PanelRankScript() = default;
    PanelRankScript(const PanelRankScript& other) = default;

    // The panel over the screen that shows (shown or not), else the first in the loaded scenes;
    // null when there is none.
    static PanelRankScript* find();

    // Shows the panel with the first kRows scores (the caller sorts them).
    void show(const std::vector<std::int64_t>& pScores);
    void onClickButton_Close();

protected:
    void onUpdate() override;

private:
    engine::Ref<engine::SceneNode> mSelectedBefore;
};

}  // namespace Assets::Scripts::AView::Panel
