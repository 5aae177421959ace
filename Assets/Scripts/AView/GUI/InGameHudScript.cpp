/*
 * Copies the score and the special points from the score handler into two text controls, and
 * rewrites a control only when its number differs from the last one seen or when the display is
 * enabled.
 */
#include "Assets/Scripts/AView/GUI/InGameHudScript.h"

#include <string>

#include "Assets/Scripts/VeltraBaseProject/ScoreHandler.h"
#include "engine/ui/Text.h"

namespace Assets::Scripts::AView::GUI {

void InGameHudScript::onEnable() {
    refresh(true);
}

void InGameHudScript::onUpdate() {
    refresh(false);
}

void InGameHudScript::refresh(bool always) {
    const ScoreHandler* score = ScoreHandler::instance.get();
    // Without a score handler both numbers read 0, so the controls show 0.
    const std::int64_t points = score != nullptr ? score->score : 0;
    const std::int64_t special = score != nullptr ? score->specialPoints : 0;
    if (engine::Text* t = mTextScore.get(); t != nullptr && (always || points != mShownScore)) {
        t->setText(std::to_string(points));
    }
    if (engine::Text* t = mTextSpecialPoints.get();
        t != nullptr && (always || special != mShownSpecialPoints)) {
        t->setText(std::to_string(special));
    }
    mShownScore = points;
    mShownSpecialPoints = special;
}

}  // namespace Assets::Scripts::AView::GUI
