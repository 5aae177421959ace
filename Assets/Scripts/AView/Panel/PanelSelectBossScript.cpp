/*
 * Runs the boss selection panel: it locks the buttons of uncleared stages, moves the keyboard
 * selection in and out, and turns the selected button's name into a stage for MainMenuGUI.
 * onCreate finds the nodes, and onStart reads the cleared stage that the locking compares against.
 * show() locks again before it looks for a button to select, since that search relies on the
 * interactable state. Both ways out of the panel, returning and starting a fight, go through
 * hide().
 */
#include "Assets/Scripts/AView/Panel/PanelSelectBossScript.h"

#include <string>
#include <string_view>

#include "Assets/Scripts/AView/Pref/PreferencesUser.h"
#include "Assets/Scripts/AView/Pref/SingletonData.h"
#include "Assets/Scripts/UUtility/Util/UGetChildUtil.h"
#include "Assets/Scripts/VeltraBaseProject/GUIScripts/MainMenuGUI.h"
#include "Assets/Scripts/VeltraBaseProject/GUIScripts/ScreenUtil.h"
#include "engine/core/SceneNode.h"
#include "engine/math/Color.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"

namespace Assets::Scripts::AView::Panel {

using UUtility::Util::UGetChildUtil;

namespace {

// The stage of a button's name "Button1" to "Button8"; 0 for any other name.
int stageOf(std::string_view pName) {
    constexpr std::string_view kPrefix = "Button";
    // The exact length leaves room for one digit, so "Button10" and "Button" give 0.
    if (pName.size() != kPrefix.size() + 1 || !pName.starts_with(kPrefix)) {
        return 0;
    }
    // A character other than a digit gives a number below 0 or above 9, which the range check
    // turns into 0, as it does for "Button9" and "Button0".
    const int digit = pName.back() - '0';
    return digit >= 1 && digit <= PanelSelectBossScript::kButtons ? digit : 0;
}

}  // namespace

void PanelSelectBossScript::onCreate() {
    mGroupBack = UGetChildUtil::getChildSceneNode(&node(), "GroupBack");
    // The lookup starts from mGroupBack, so that has to be found first.
    mGameImageBlack = UGetChildUtil::getChildSceneNode(mGroupBack.get(), "ImageBlack");
}

void PanelSelectBossScript::onStart() {
    // The value is copied once; a stage cleared later doesn't change the locks of this object.
    mClearBigLevel = Data::SingletonData::getLoadedInstance()->PPreferencesUser->ClearBigLevel;
    lockStagesToClear();
}

void PanelSelectBossScript::lockStagesToClear() {
    const engine::Color grey(0.5f, 0.5f, 0.5f, 1.0f);
    for (int stage = 1; stage <= kButtons; ++stage) {
        // With mClearBigLevel at 3, stages 1 to 3 are skipped and 4 to 8 locked; at 0 all eight
        // are locked. The loop only locks and never makes a button respond again.
        if (stage <= mClearBigLevel) {
            continue;
        }
        engine::SceneNode* button =
            UGetChildUtil::getChildSceneNode(mGameImageBlack.get(), "Button" + std::to_string(stage));
        if (auto* control = UGetChildUtil::getComponent<engine::Button>(button)) {
            control->setInteractable(false);
        }
        if (auto* text = UGetChildUtil::getChildComponent<engine::Text>(button, "Text")) {
            text->setColor(grey);
        }
        // The lock over a stage still to clear.
        if (engine::SceneNode* lock = UGetChildUtil::getChildSceneNode(button, "ImageLock")) {
            lock->setActive(true);
        }
    }
}

void PanelSelectBossScript::onUpdate() {
    // The activeSelf() test comes before the back press, so a hidden panel doesn't react to it.
    if (mGroupBack && mGroupBack->activeSelf() && ScreenUtil::isBackPressed()) {
        onClickButton_Return();
    }
}

void PanelSelectBossScript::show() {
    const engine::EventSystem* events = engine::EventSystem::current();
    // Taken before a stage button is selected below, so that hide() can give the selection back to
    // the control outside the panel.
    mSelectedBefore = events != nullptr ? events->currentSelectedGameObject() : nullptr;
    if (engine::SceneNode* group = mGroupBack.get()) {
        group->setActive(true);
    }
    // The panel's entry makes every button respond again.
    lockStagesToClear();
    // Counting down finds the highest open stage first: with 3 cleared, 8 to 4 are passed over and
    // button 3 is selected.
    for (int stage = kButtons; stage >= 1; --stage) {
        auto* button = UGetChildUtil::getChildComponent<engine::Button>(mGameImageBlack.get(),
                                                                        "Button" + std::to_string(stage));
        if (button != nullptr && button->isInteractable()) {
            button->select();
            return;
        }
    }
    // Reached when no stage button responds, as before the first stage is cleared; the keyboard
    // then still has a control to work with.
    ScreenUtil::selectButton(node(), "GroupBack/ImageBlack/ButtonReturn");
}

void PanelSelectBossScript::hide() {
    if (engine::SceneNode* group = mGroupBack.get()) {
        group->setActive(false);
    }
    engine::EventSystem* events = engine::EventSystem::current();
    if (engine::SceneNode* before = mSelectedBefore.get(); events != nullptr && before != nullptr) {
        events->setSelectedGameObject(before);
    }
}

void PanelSelectBossScript::onClickButton_Return() {
    hide();
}

void PanelSelectBossScript::onClickButton_GenericByName() {
    ScreenUtil::playMenuButtonSound();
    const engine::EventSystem* events = engine::EventSystem::current();
    const engine::SceneNode* selected = events != nullptr ? events->currentSelectedGameObject() : nullptr;
    // The stage is worked out before hide(), which moves the selection back to the earlier
    // control.
    const int stage = selected != nullptr ? stageOf(selected->name()) : 0;
    MainMenuGUI* menu = MainMenuGUI::instance.get();
    // Checked before hiding, so the panel stays open when there is no valid stage or no menu to
    // start the fight.
    if (stage == 0 || menu == nullptr) {
        return;
    }
    hide();
    menu->jumpFightBoss(stage);
}

}  // namespace Assets::Scripts::AView::Panel
