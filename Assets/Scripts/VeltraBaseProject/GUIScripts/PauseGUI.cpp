/*
 * Freezes and resumes a run through the global time scale. Both ways out go through Deactivate and
 * differ in the scale they hand it: closing gives back the remembered one, going home gives 1.
 */
#include "Assets/Scripts/VeltraBaseProject/GUIScripts/PauseGUI.h"

#include "Assets/Scripts/VeltraBaseProject/BackgroundMusic.h"
#include "Assets/Scripts/VeltraBaseProject/GUIScripts/ScreenUtil.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneNode.h"
#include "engine/core/Time.h"

void PauseGUI::Activate() {
    // A second call while open would remember the frozen 0, and closing would then leave the game
    // stopped.
    if (!node().activeSelf()) {
        timeScaleBeforePause = engine::Time::timeScale();
    }
    engine::Time::setTimeScale(0.0f);
    mOpenedFrame = engine::Time::frameCount();
    node().setActive(true);
    ScreenUtil::showBanner(true);
}

void PauseGUI::Deactivate(float newTimeScale) {
    engine::Time::setTimeScale(newTimeScale);
    node().setActive(false);
    ScreenUtil::showBanner(false);
}

void PauseGUI::OnCloseButtonClick() {
    Deactivate(timeScaleBeforePause);
}

void PauseGUI::onHomeButtonClick() {
    ScreenUtil::reportScore();
    if (BackgroundMusic* music = BackgroundMusic::instance.get()) {
        music->startRoutine(music->fadeMusic(false));
    }
    Deactivate(1.0f);
    engine::SceneManager::reloadActiveScene();
    // Deactivate has just hidden the banner, so it is shown again here.
    ScreenUtil::showBanner(true);
}

void PauseGUI::onEnable() {
    ScreenUtil::selectButton(node(), "Panel/ButtonResume");
}

void PauseGUI::onUpdate() {
    if ((ScreenUtil::isBackPressed() || ScreenUtil::isPausePressed()) &&
        engine::Time::frameCount() != mOpenedFrame) {
        OnCloseButtonClick();
    }
}
