/*
 * Shows the tutorial over a frozen game and lets time run again when it closes. Activate stores
 * the seen mark, stops time and switches the node on, which leads to onEnable selecting the close
 * button and choosing the steering tip. The close button and the back key share one path through
 * Deactivate.
 */
#include "Assets/Scripts/VeltraBaseProject/GUIScripts/TutorialGUI.h"

#include "Assets/Scripts/VeltraBaseProject/GUIScripts/ScreenUtil.h"
#include "engine/audio/AudioListener.h"
#include "engine/core/CloneMap.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneNode.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/storage/StoredSettings.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

// The two sprites are shared pointers that copies hold in common, so only the scene references are
// remapped.
void TutorialGUI::remapReferences(const engine::CloneMap& map) {
    map.remap(soundButton);
    map.remap(steeringTip);
}

void TutorialGUI::Activate() {
    engine::StoredSettings::setInt(tutorialShownPlayerPrefsString, 1);
    engine::Time::setTimeScale(0.0f);
    // Set before the node comes on, so that onUpdate can tell the opening frame from later ones.
    mOpenedFrame = engine::Time::frameCount();
    node().setActive(true);
}

void TutorialGUI::Deactivate() {
    engine::Time::setTimeScale(1.0f);
    node().setActive(false);
}

void TutorialGUI::OnCloseButtonClick() {
    ScreenUtil::playMenuButtonSound();
    Deactivate();
}

void TutorialGUI::onHomeButtonClick() {
    engine::SceneManager::reloadActiveScene();
    // The time scale is set on engine::Time rather than on the scene, so it has to go back to 1
    // here as well.
    Deactivate();
}

void TutorialGUI::OnSoundButtonClick() {
    // Any volume other than exactly 0 counts as on: 0.3 goes to 0 and then to 1, not back to 0.3.
    const bool isSilent = engine::AudioListener::volume() == 0.0f;
    if (auto* picture = soundButton ? soundButton->getComponent<engine::Image>() : nullptr) {
        picture->setSprite(isSilent ? soundEnabledImage : soundDisabledImage);
    }
    engine::AudioListener::setVolume(isSilent ? 1.0f : 0.0f);
}

bool TutorialGUI::tutorialShown() const {
    return engine::StoredSettings::getInt(tutorialShownPlayerPrefsString, 0) != 0;
}

void TutorialGUI::ShowIfNeverAppeared() {
    if (!tutorialShown()) {
        Activate();
    }
}

void TutorialGUI::onEnable() {
    ScreenUtil::selectButton(node(), "Panel/ButtonClose");
    showSteeringTip();
}

void TutorialGUI::showSteeringTip() {
    engine::Text* tip = steeringTip.get();
    if (tip == nullptr) {
        return;
    }
    std::string_view authored = kSteerByTouch;
    if (engine::Input::lastDevice() == engine::InputDevice::Keyboard) {
        authored = kSteerByKeys;
    } else if (engine::Input::lastDevice() == engine::InputDevice::Controller) {
        authored = kSteerByPad;
    }
    std::string shown = ScreenUtil::translated(authored);
    // Runs every frame to follow a change of device, but sets the text only when it differs.
    if (shown != tip->text()) {
        tip->setText(std::move(shown));
    }
}

void TutorialGUI::onUpdate() {
    showSteeringTip();
    // A back press in the frame that opened the tutorial does not close it again.
    if (ScreenUtil::isBackPressed() && engine::Time::frameCount() != mOpenedFrame) {
        OnCloseButtonClick();
    }
}
