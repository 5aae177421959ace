#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Assets/Scripts/AView/Pref/PreferencesGameOptions.h"
#include "Assets/Scripts/AView/Pref/PreferencesUser.h"
#include "Assets/Scripts/AView/S_LanguageScript.h"
#include "Assets/Scripts/CUtility/Mml/CMml2HashReader.h"
#include "Assets/Scripts/VeltraBaseProject/GUIScripts/GUIManager.h"
#include "engine/core/Resources.h"
#include "engine/input/KeyCode.h"
#include "engine/render/Sprite.h"
#include "engine/storage/StoredSettings.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "tests/game/Run/RunFixture.h"

// The real scene for the menus: launches with the device's locale, relaunches on the same data
// folder, the language screen and the screens of a run to visit.
class MenuFixture : public RunFixture {
protected:
    static constexpr const char* kOptionsKey = "Assets.Scripts.AView.Pref.PreferencesGameOptions.";

    // A first launch on a device whose locale is pLocale (a LANG value).
    void launch(std::optional<std::string> pLocale) {
        freshInstall();
        systemLocale = std::move(pLocale);
        open();
    }
    void relaunch() {
        close();
        open();
    }
    static Assets::Scripts::AView::Data::SingletonData& records() {
        return *Assets::Scripts::AView::Data::SingletonData::getInstance();
    }
    // Stores the language as the language screen does (the next scene load shows it).
    static void storeLanguage(Assets::Scripts::AView::Pref::EnumLanguage pLanguage) {
        records().PPreferencesGameOptions->PEnumLanguage = pLanguage;
        records().PPreferencesGameOptions->saveOneFieldToPreferences("PEnumLanguage");
    }
    static void storeStages(std::int32_t pContinueBigLevel, std::int32_t pClearBigLevel) {
        records().PPreferencesGameOptions->ContinueBigLevel = pContinueBigLevel;
        records().PPreferencesGameOptions->saveOneFieldToPreferences("ContinueBigLevel");
        records().PPreferencesUser->ClearBigLevel = pClearBigLevel;
        records().PPreferencesUser->saveOneFieldToPreferences("ClearBigLevel");
    }

    static engine::SceneNode* languageScreen() { return GUIManager::instance->LanguageGUI.get(); }
    static engine::SceneNode* menuChild(std::string_view pPath) {
        return menu() != nullptr ? menu()->node().findChild(pPath) : nullptr;
    }
    static engine::SceneNode* languageChild(std::string_view pPath) {
        engine::SceneNode* screen = languageScreen();
        return screen != nullptr ? screen->findChild(pPath) : nullptr;
    }
    // The text of a child of a screen, or "<none>".
    static std::string textOf(const engine::SceneNode* pNode) {
        const engine::Text* text = pNode != nullptr ? pNode->getComponent<engine::Text>() : nullptr;
        return text != nullptr ? text->text() : "<none>";
    }
    static std::string titlePicture() {
        const engine::SceneNode* logo = menuChild("TitleLogo");
        const engine::Image* image = logo != nullptr ? logo->getComponent<engine::Image>() : nullptr;
        return image != nullptr && image->sprite() ? image->sprite()->textureName() : "<none>";
    }

    void pressKey(engine::KeyCode pKey) {
        input->pressKey(pKey);
        runtime->step();
        input->releaseKey(pKey);
        runtime->step();
    }
    // The menu's language button, then the language screen's entry.
    void openLanguageScreen() {
        press(menuButton("LanguageButton"));
        seconds(1.0);
    }
    static engine::Toggle* languageToggle(int pNumber) {
        engine::SceneNode* node = languageChild(
            "PanelSelectLanguage/GroupBack/ImageBlack/ToggleGroup/Toggle" + std::to_string(pNumber));
        return node != nullptr ? node->getComponent<engine::Toggle>() : nullptr;
    }
    static engine::Button* languageReturn() {
        engine::SceneNode* node = languageChild("PanelSelectLanguage/GroupBack/ImageBlack/ButtonReturn");
        return node != nullptr ? node->getComponent<engine::Button>() : nullptr;
    }
    // Chooses the language of the toggle on the language screen and leaves it; the scene reloads
    // and its menu pops in.
    void chooseLanguage(int pNumber) {
        openLanguageScreen();
        press(languageToggle(pNumber));
        press(languageReturn());
        seconds(kMenuEntrySeconds);
    }

    // Every text control of the loaded scenes that the language table translates.
    static std::vector<engine::Text*> taggedTexts() {
        std::vector<engine::Text*> tagged;
        for (engine::Text* text : engine::SceneNode::findObjectsOfType<engine::Text>(true)) {
            if (text->node().compareTag("Language")) {
                tagged.push_back(text);
            }
        }
        return tagged;
    }
    // The entries of a language file.
    static std::map<std::string, std::string> table(const char* pPath) {
        std::map<std::string, std::string> entries;
        const std::optional<std::string> content = engine::Resources::loadText(pPath);
        if (content) {
            const Assets::Scripts::CUtility::Mml::CMml2HashReader reader(*content);
            for (const auto& [key, value] : reader.getHashMap()) {
                entries.emplace(key, value);
            }
        }
        return entries;
    }

    // From the menu into a run, and on to the game-over screen: the screens of a run shown once.
    void playUntilGameOver() {
        startRun();
        seconds(1.0);
        loseTheLastLife();
    }
    // The car on its last life meets a hit; the game-over screen follows.
    void loseTheLastLife() {
        ASSERT_NE(car(), nullptr);
        car()->mLifeCount = 1;
        car()->HitBySomething();
        seconds(3.0);
        ASSERT_NE(GUIManager::instance->gameOverGUI.get(), nullptr);
        ASSERT_TRUE(GUIManager::instance->gameOverGUI->activeSelf());
    }
};
