/*
 * Runs a rating prompt whose visibility follows one flag. Show, the timed routine and the buttons
 * only change showing, and onUpdate switches the panel when its active state differs. The counted
 * seconds and the player's answer are kept in stored settings, and the routine raises the prompt
 * only while the stored answer is the remind value.
 */
#include "Assets/Scripts/VeltraBaseProject/RateUsPopup.h"

#include "Assets/GameEngine/SoundsManager.h"
#include "Assets/Scripts/AView/S_LanguageScript.h"
#include "Assets/Scripts/VeltraBaseProject/OutsidePageUtil.h"
#include "Assets/Scripts/VeltraBaseProject/RateManager.h"
#include "Assets/Scripts/VeltraBaseProject/VeltraGameManager.h"
#include "engine/core/NextFrame.h"
#include "engine/core/Object.h"
#include "engine/core/SceneNode.h"
#include "engine/core/WaitSeconds.h"
#include "engine/core/WaitUntil.h"
#include "engine/storage/StoredSettings.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

using Assets::Scripts::AView::S_LanguageScript;

namespace {

constexpr const char* kLanguageTag = "Language";

void clickSound() {
    if (SoundsManager* sounds = SoundsManager::instance.get()) {
        sounds->PlayMenuButtonSound();
    }
}

bool isRunPlayed() {
    const VeltraGameManager* manager = VeltraGameManager::instance.get();
    // Without a game manager the answer is false, so a missing manager does not hold the reminder
    // back.
    return manager != nullptr && manager->gameState == GameState::game;
}

}  // namespace

void RateUsPopup::onCreate() {
    if (instance && instance.get() != this) {
        // The duplicate leaves before it touches instance, so the first popup stays registered.
        engine::Object::destroy(&node());
        return;
    }
    instance = this;
    engine::Object::dontDestroyOnLoad(&node());
    mGameGroupBack = node().findChild("GroupBack");
    mButtonRate = nullptr;
    // A clone copies these entries from its source, so they are emptied before this node's own
    // texts are collected.
    mAuthoredTexts.clear();
    if (engine::SceneNode* back = mGameGroupBack.get()) {
        mButtonRate = back->getComponentInChildren<engine::Button>(true);
        for (engine::Text* text : back->getComponentsInChildren<engine::Text>(true)) {
            if (text->node().compareTag(kLanguageTag)) {
                // Captured before the first translation, since the authored text is the lookup key
                // and setText later overwrites it.
                mAuthoredTexts.emplace_back(text, text->text());
            }
        }
    }
}

void RateUsPopup::onUpdate() {
    const engine::SceneNode* back = mGameGroupBack.get();
    if (back != nullptr && back->activeSelf() != showing) {
        showPanel(showing);
    }
}

void RateUsPopup::showPanel(bool pIsShow) {
    engine::SceneNode* back = mGameGroupBack.get();
    if (back == nullptr) {
        return;
    }
    if (pIsShow) {
        const S_LanguageScript* language = S_LanguageScript::getInstance();
        // Translated before the panel is activated, so it does not appear in the previous
        // language. Texts destroyed meanwhile give null and are skipped.
        for (const auto& [text, authored] : mAuthoredTexts) {
            if (engine::Text* t = text.get()) {
                t->setText(language != nullptr ? language->getTransferString(authored) : authored);
            }
        }
    }
    back->setActive(pIsShow);
    if (engine::Button* rate = mButtonRate.get(); pIsShow && rate != nullptr) {
        rate->select();
    }
}

void RateUsPopup::Show() {
    showing = true;
}

std::string RateUsPopup::GetRateStatusFromPrefs() const {
    return engine::StoredSettings::getString(playerPrefsString, remindValueString);
}

std::int32_t RateUsPopup::GetSecondsElapsed() const {
    return engine::StoredSettings::getInt(totalSecondsElapsedPrefString);
}

void RateUsPopup::SaveSecondsElapsed(std::int32_t pValue) {
    engine::StoredSettings::setInt(totalSecondsElapsedPrefString, pValue);
}

void RateUsPopup::ResetTotalSecondsElapsed() {
    totalSecondsElapsed = 0;
    SaveSecondsElapsed(0);
}

engine::Routine RateUsPopup::PopUpShowRoutine() {
    // Resumes the stored count: with 590 stored and a limit of 600, the first reminder is due
    // after 10 more seconds.
    totalSecondsElapsed = GetSecondsElapsed();
    while (GetRateStatusFromPrefs() == remindValueString) {
        while (totalSecondsElapsed < showEveryXSeconds) {
            co_await engine::waitSeconds(1.0f);
            ++totalSecondsElapsed;
            SaveSecondsElapsed(totalSecondsElapsed);
        }
        // The status is read again because the answer may have changed during the count, and Show
        // may already have raised the panel.
        if (GetRateStatusFromPrefs() == remindValueString && !showing) {
            co_await engine::waitUntil([] { return !isRunPlayed(); });
            showing = true;
            ResetTotalSecondsElapsed();
        }
        // Yields on each pass; with the count full and the panel still up, the loop would
        // otherwise spin without leaving the frame.
        co_await engine::nextFrame();
    }
}

void RateUsPopup::onClickButton_Rate() {
    clickSound();
    showing = false;
    RateManager* rate = RateManager::instance.get();
    // Without a RateManager the empty address takes openPage's unset path, so the player still
    // sees the message.
    const bool isOpened = rate != nullptr ? rate->rateGame() : OutsidePageUtil::openPage({}, "RateManager");
    // A page that failed to open leaves the status as it was, so the reminder can return.
    if (isOpened) {
        engine::StoredSettings::setString(playerPrefsString, ratedValueString);
    }
}

void RateUsPopup::onClickButton_Remind() {
    clickSound();
    answer(remindValueString);
}

void RateUsPopup::onClickButton_Decline() {
    clickSound();
    answer(declinedValueString);
}

void RateUsPopup::answer(const std::string& pStatus) {
    showing = false;
    engine::StoredSettings::setString(playerPrefsString, pStatus);
}
