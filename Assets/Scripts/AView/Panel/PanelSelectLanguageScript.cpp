/*
 * Shows the stored language as a toggle and stores a new choice as soon as it is made. onCreate
 * finds the nodes, then onStart takes the loaded settings and switches on the matching toggle.
 * Toggles and buttons both pass the number in their name to chooseLanguage(), which ignores a
 * number out of range and saves only the language field. Returning hides the list and hands over
 * to the enclosing language screen.
 */
#include "Assets/Scripts/AView/Panel/PanelSelectLanguageScript.h"

#include <string>
#include <string_view>

#include "Assets/GameEngine/SoundsManager.h"
#include "Assets/Scripts/AView/GUI/LanguageGUI_Script.h"
#include "Assets/Scripts/AView/Pref/EnumLanguage.h"
#include "Assets/Scripts/AView/Pref/PreferencesGameOptions.h"
#include "Assets/Scripts/AView/Pref/SingletonData.h"
#include "Assets/Scripts/UUtility/Log/UDebug.h"
#include "Assets/Scripts/UUtility/Util/UGetChildUtil.h"
#include "engine/core/SceneNode.h"
#include "engine/input/Input.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Toggle.h"

namespace Assets::Scripts::AView::Panel {

using Pref::EnumLanguage;
using UUtility::Util::UGetChildUtil;

namespace {

// The number n of a name pPrefix + n for n of 1 to 4; 0 for any other name.
int numberOf(std::string_view pName, std::string_view pPrefix) {
    // One character may follow the prefix, so with the prefix "Toggle" the name "Toggle3" passes
    // and "Toggle12" gives 0.
    if (pName.size() != pPrefix.size() + 1 || !pName.starts_with(pPrefix)) {
        return 0;
    }
    const char digit = pName.back();
    return digit >= '1' && digit <= '4' ? digit - '0' : 0;
}

}  // namespace

void PanelSelectLanguageScript::onCreate() {
    mGroupBack = UGetChildUtil::getChildSceneNode(&node(), "GroupBack");
    // This searches below mGroupBack, so the order of the two lookups matters.
    mGameImageBlack = UGetChildUtil::getChildSceneNode(mGroupBack.get(), "ImageBlack");
}

void PanelSelectLanguageScript::onStart() {
    mSingletonData = Data::SingletonData::getLoadedInstance();
    loadToggleFromData();
}

void PanelSelectLanguageScript::onUpdate() {
    if (engine::Input::getButtonDown("Cancel")) {
        onClickButton_Return();
    }
}

void PanelSelectLanguageScript::show() {
    if (engine::SceneNode* group = mGroupBack.get()) {
        group->setActive(true);
    }
}

void PanelSelectLanguageScript::hide() {
    if (engine::SceneNode* group = mGroupBack.get()) {
        group->setActive(false);
    }
}

void PanelSelectLanguageScript::loadToggleFromData() {
    // Before onStart has set the member, the shared instance is used, so the method also works
    // when called early. The reference avoids copying the pointer.
    const auto& data = mSingletonData ? mSingletonData : Data::SingletonData::getLoadedInstance();
    auto number = static_cast<int>(data->PPreferencesGameOptions->PEnumLanguage);
    // EnumLanguage::None is 0 and has no toggle, so it falls back to 1, as does an unknown stored
    // number. Only the local number changes here, not the stored field.
    if (number < 1 || number > 4) {
        number = 1;
    }
    const std::string name = "Toggle" + std::to_string(number);
    engine::Toggle* toggle = UGetChildUtil::getChildComponent<engine::Toggle>(
        UGetChildUtil::getChildSceneNode(mGameImageBlack.get(), "ToggleGroup"), name);
    if (toggle == nullptr) {
        // A missing toggle is logged and the stored language stays as it is.
        UUtility::Log::UDebug::LogError("PanelSelectLanguageScript: no " + name);
        return;
    }
    toggle->setIsOn(true);
    toggle->select();
}

void PanelSelectLanguageScript::onToggleValueChanged(engine::Toggle* pToggle) {
    if (pToggle == nullptr) {
        return;
    }
    UUtility::Log::UDebug::Log(pToggle->node().name() + " " + (pToggle->isOn() ? "True" : "False"));
    // Switching from one toggle to another can report both; only the one now on names the choice,
    // so a toggle going off stores nothing.
    if (pToggle->isOn()) {
        chooseLanguage(numberOf(pToggle->node().name(), "Toggle"));
    }
}

void PanelSelectLanguageScript::onClickButton_GenericByName() {
    if (SoundsManager* sounds = SoundsManager::instance.get()) {
        sounds->PlayMenuButtonSound();
    }
    const engine::EventSystem* events = engine::EventSystem::current();
    const engine::SceneNode* selected = events != nullptr ? events->currentSelectedGameObject() : nullptr;
    if (selected != nullptr) {
        // The choice comes from the selected control, not from an argument, so the pressed button
        // must be the event system's current selection. A name such as "ButtonReturn" gives 0 and
        // is ignored.
        chooseLanguage(numberOf(selected->name(), "Button"));
    }
}

void PanelSelectLanguageScript::onClickButton_Return() {
    if (SoundsManager* sounds = SoundsManager::instance.get()) {
        sounds->PlayMenuButtonSound();
    }
    hide();
    // The list is hidden before the screen is told, and without such a parent the hiding is all
    // that happens.
    if (auto* screen = getComponentInParent<GUI::LanguageGUI_Script>(true)) {
        screen->onReturnToMenu();
    }
}

void PanelSelectLanguageScript::chooseLanguage(int pNumber) {
    // Catches the 0 that numberOf() gives for other names, so None is never stored from here.
    if (pNumber < 1 || pNumber > 4) {
        return;
    }
    const auto& data = mSingletonData ? mSingletonData : Data::SingletonData::getLoadedInstance();
    // The cast relies on the values 1 to 4 of EnumLanguage matching the numbers in the control
    // names: "Toggle4" stores Japanese.
    data->PPreferencesGameOptions->PEnumLanguage = static_cast<EnumLanguage>(pNumber);
    data->PPreferencesGameOptions->saveOneFieldToPreferences("PEnumLanguage");
}

}  // namespace Assets::Scripts::AView::Panel
