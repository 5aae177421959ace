#include "Assets/Scripts/VeltraBaseProject/GUIScripts/InGameGUI.h"

void InGameGUI::onCreate() {
    instance = this;
}

void InGameGUI::reflashLevelString() {}
void InGameGUI::showWarning(std::int32_t) {}
void InGameGUI::showBoss(std::int32_t) {}
void InGameGUI::showClear8s() {}
void InGameGUI::goNextLevel() {}
void InGameGUI::fadeToBlack() {}
void InGameGUI::hideTextScore() {}
void InGameGUI::OnPauseButtonClick() {}
void InGameGUI::OnTutorialButtonClick() {}
void InGameGUI::checkKeyInCommandKey() {}
