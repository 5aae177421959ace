/*
 * Both answers of the one-more-chance screen play the button sound and hide it first. Only the
 * refusal then goes on to the game manager, and back input takes that same path.
 */
#include "Assets/Scripts/VeltraBaseProject/GUIScripts/OneMoreChanceGUI.h"

#include "Assets/Scripts/VeltraBaseProject/GUIScripts/ScreenUtil.h"
#include "Assets/Scripts/VeltraBaseProject/VeltraGameManager.h"
#include "engine/core/SceneNode.h"

void OneMoreChanceGUI::Activate() {
    node().setActive(true);
}

void OneMoreChanceGUI::Deactivate() {
    node().setActive(false);
}

void OneMoreChanceGUI::OnOneMoreChanceButtonClick() {
    ScreenUtil::playMenuButtonSound();
    Deactivate();
}

void OneMoreChanceGUI::OnGameOverButtonClick() {
    ScreenUtil::playMenuButtonSound();
    Deactivate();
    if (VeltraGameManager* manager = VeltraGameManager::instance.get()) {
        // Set before GameOver so that the flag already holds when that call runs.
        manager->oneMoreChanceUsed = true;
        manager->GameOver(0.0f);
    }
}

void OneMoreChanceGUI::onEnable() {
    ScreenUtil::selectButton(node(), "Panel/ButtonChance");
}

void OneMoreChanceGUI::onUpdate() {
    if (ScreenUtil::isBackPressed()) {
        OnGameOverButtonClick();
    }
}
