/*
 * Turns requests kept in static fields into menu actions when the scene starts. onStart goes
 * through a screen, a boss fight and a run in that order, and neither of the first two ends the
 * call, so several pending requests act one after the other. Each request is cleared as it is
 * taken, so the next scene load does not repeat it. What cannot be carried out becomes an error
 * line and is dropped.
 */
#include "Assets/Scenes/RunStarter.h"

#include "Assets/Scripts/VeltraBaseProject/GUIScripts/GUIManager.h"
#include "Assets/Scripts/VeltraBaseProject/GUIScripts/MainMenuGUI.h"
#include "Assets/Scripts/VeltraBaseProject/VeltraGameManager.h"
#include "engine/core/Debug.h"

void RunStarter::openScreen(const std::string& pName) {
    MainMenuGUI* menu = MainMenuGUI::instance.get();
    if (menu == nullptr) {
        engine::Debug::logError("RunStarter: no main menu in the scene; the screen " + pName +
                                " does not open");
    } else if (pName == "shop") {
        menu->OnShopButtonClick();
    } else if (pName == "bosses") {
        menu->OnBossButtonClick();
    } else if (pName == "language") {
        menu->onClickButton_Language();
    } else if (pName == "ranking") {
        menu->onClickButton_LeaderBoard();
    } else if (const GUIManager* screens = GUIManager::instance.get();
               pName == "ending" && screens != nullptr && screens->AllClearGUI) {
        // As the all-clear brings it on, over the field.
        menu->node().setActive(false);
        screens->AllClearGUI->setActive(true);
    } else {
        engine::Debug::logError("RunStarter: no screen " + pName);
    }
}

void RunStarter::onStart() {
    if (sScreen) {
        const std::string name = *sScreen;
        // Cleared before the action, so that a screen request made while this one opens is not
        // wiped.
        sScreen.reset();
        openScreen(name);
    }
    if (sBossFight) {
        const int stage = *sBossFight;
        sBossFight.reset();
        if (MainMenuGUI* menu = MainMenuGUI::instance.get()) {
            menu->jumpFightBoss(stage);
        } else {
            engine::Debug::logError("RunStarter: no main menu in the scene; the boss fight does not start");
        }
    }
    if (!sRequested) {
        return;
    }
    const GameState state = *sRequested;
    sRequested.reset();
    // A normal run starts as the menu's play button starts it: at the stored stage.
    if (MainMenuGUI* menu = MainMenuGUI::instance.get(); menu != nullptr && state == GameState::game) {
        menu->startGameAt(menu->getContinueBigLevel());
    } else if (VeltraGameManager* manager = VeltraGameManager::instance.get()) {
        // Also taken for GameState::game when the scene has no main menu; the stored stage is then
        // not read here.
        manager->StartGame(state);
    } else {
        engine::Debug::logError("RunStarter: no game manager in the scene; the run does not start");
    }
}
