#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Cloneable.h"

namespace Assets::Scripts::AView::Panel {

// The ranking: the best scores kept by the platform's leaderboard, highest first, on rows
// "Row1" to "Row5" (each with a "TextRank" and a "TextScore"), "TextEmpty" when there is none.
// Shown with its object; the close button or Escape hides it.
class PanelRankScript : public engine::Behaviour {
    ENGINE_CLONEABLE(PanelRankScript)
public:
    static constexpr int kRows = 5;

    PanelRankScript() = default;
    PanelRankScript(const PanelRankScript& other) = default;

    // The panel in the loaded scenes (shown or not); null when there is none.
    static PanelRankScript* find();

    // Shows the panel with the first kRows scores (the caller sorts them).
    void show(const std::vector<std::int64_t>& pScores);
    void onClickButton_Close();

protected:
    void onUpdate() override;
};

}  // namespace Assets::Scripts::AView::Panel
