/*
 * Fills the ranking panel from a list of scores and moves the keyboard selection into the panel
 * and out again. A caller gets the panel from find() and calls show(), which remembers the current
 * selection before selecting the close button. Closing by button or by the "Cancel" input runs the
 * same handler, which hides the panel and then picks the control to select next.
 */
#include "Assets/Scripts/AView/Panel/PanelRankScript.h"

#include <string>

#include "Assets/GameEngine/SoundsManager.h"
#include "engine/core/SceneNode.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"

namespace Assets::Scripts::AView::Panel {

PanelRankScript* PanelRankScript::find() {
    const auto panels = engine::SceneNode::findObjectsOfType<PanelRankScript>(true);
    // The one over the screen that shows, else the first.
    for (PanelRankScript* panel : panels) {
        const engine::SceneNode* screen = panel->node().parent();
        // A panel may itself be hidden, so the test is on its parent: the parent being active
        // means that its screen is the one in view.
        if (screen != nullptr && screen->activeInHierarchy()) {
            return panel;
        }
    }
    return panels.empty() ? nullptr : panels.front();
}

void PanelRankScript::show(const std::vector<std::int64_t>& pScores) {
    const engine::EventSystem* events = engine::EventSystem::current();
    // This has to be read before button->select() below, or the panel would remember its own close
    // button.
    mSelectedBefore = events != nullptr ? events->currentSelectedGameObject() : nullptr;
    node().setActive(true);
    for (int i = 0; i < kRows; ++i) {
        engine::SceneNode* row = node().findChild("ImageBlack/Row" + std::to_string(i + 1));
        if (row == nullptr) {
            continue;
        }
        // With three scores, rows 1 to 3 are shown and rows 4 and 5 hidden; with seven, the last
        // two are ignored. Hiding matters because a row may still be showing from an earlier call
        // with more scores.
        const bool has = static_cast<std::size_t>(i) < pScores.size();
        row->setActive(has);
        // The check of has also guards the index into pScores below.
        if (auto* score = row->findChild("TextScore"); has && score != nullptr) {
            if (auto* text = score->getComponent<engine::Text>()) {
                text->setText(std::to_string(pScores[static_cast<std::size_t>(i)]));
            }
        }
    }
    if (engine::SceneNode* empty = node().findChild("ImageBlack/TextEmpty")) {
        empty->setActive(pScores.empty());
    }
    if (engine::SceneNode* close = node().findChild("ImageBlack/ButtonClose")) {
        if (auto* button = close->getComponent<engine::Button>()) {
            button->select();
        }
    }
}

void PanelRankScript::onClickButton_Close() {
    if (SoundsManager* sounds = SoundsManager::instance.get()) {
        sounds->PlayMenuButtonSound();
    }
    node().setActive(false);
    // Back to the menu's play button for the keyboard; elsewhere to the control that opened it.
    if (engine::SceneNode* parent = node().parent()) {
        if (engine::SceneNode* start = parent->findChild("StartButton")) {
            if (auto* button = start->getComponent<engine::Button>()) {
                button->select();
                // The return keeps the remembered selection from replacing the start button. A
                // "StartButton" without a Button component falls through to that selection
                // instead.
                return;
            }
        }
    }
    engine::EventSystem* events = engine::EventSystem::current();
    if (engine::SceneNode* before = mSelectedBefore.get(); events != nullptr && before != nullptr) {
        events->setSelectedGameObject(before);
    }
}

void PanelRankScript::onUpdate() {
    if (engine::Input::getButtonDown("Cancel")) {
        onClickButton_Close();
    }
}

}  // namespace Assets::Scripts::AView::Panel
