#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "Assets/Scripts/AView/Pref/EnumLanguage.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Cloneable.h"
#include "engine/core/Ref.h"
#include "engine/platform/SystemLanguage.h"

namespace engine {
class SceneNode;
class Text;
}  // namespace engine

namespace Assets::Scripts::AView::Data {
class SingletonData;
}
namespace Assets::Scripts::AView::Panel {
class PanelSelectBossScript;
}

// The screen the game starts on. On creation it runs the first-run set-up of the preferences and
// loads both records, and on the very first launch turns the device's language into the game's;
// on its first frame it applies the sound option, shows the buttons that the stored stage allows,
// the title and texts of the chosen language and the best score. Its buttons continue the run at
// the stored stage, restart it at stage 1, fight a boss, open the shop, switch sound, open the
// language screen, rate the game, show the ranking or quit.
//
// Named children: "StartButton" (with a text "Text", and "TextContinue" shown while continuing),
// "ReStartButton", "BossButton", "ShopButton", "RankButton", "SoundButton" (with an image toggle),
// "TitleLogo" (an image) and "PanelSelectBoss" (the boss selection).
class MainMenuGUI : public engine::Behaviour {
    ENGINE_CLONEABLE(MainMenuGUI)
public:
    static inline engine::Ref<MainMenuGUI> instance;
    static constexpr const char* kIsCheckSystemLanguage = "IsCheckSystemLanguage";

    MainMenuGUI() = default;
    // The copy keeps the settings; it records its own texts and takes the holder on creation.
    MainMenuGUI(const MainMenuGUI& other)
        : engine::Behaviour(other),
          highscoreText(other.highscoreText),
          gamesPlayedText(other.gamesPlayedText),
          mIsShowRankButton(other.mIsShowRankButton) {}
    void remapReferences(const engine::CloneMap& map) override;

    // Set up in the scene.
    engine::Ref<engine::Text> highscoreText;
    engine::Ref<engine::Text> gamesPlayedText;
    // The two texts as authored (translation keys), recorded on creation.
    std::string originalHighScoreText;
    std::string originalGamesPlayedText;
    // The preference holder, taken on creation.
    std::shared_ptr<Assets::Scripts::AView::Data::SingletonData> mSingletonData;
    // The boss selection panel, the child "PanelSelectBoss", found on creation.
    engine::Ref<Assets::Scripts::AView::Panel::PanelSelectBossScript> mPanelSelectBossScript;
    // Set up in the scene.
    bool mIsShowRankButton = true;

    // A run at the stored stage to continue at.
    void OnPlayButtonClick();
    // A run at stage 1.
    void OnReStartButtonClick();
    // The boss selection panel (no button sound).
    void OnBossButtonClick();
    // The menu off, then the shop.
    void OnShopButtonClick();
    void OnRateButtonClick();
    // Sound on or off, stored at once; the click is heard only when sound has just been switched on.
    void onClickButton_Sound();
    void onClickButton_LeaderBoard();
    // The language screen on, the menu off.
    void onClickButton_Language();
    // Quits the application.
    void onClickButton_Close();
    // Escape on the menu: asks whether to quit (the child "PanelQuit", a question panel); Escape
    // again, or its other button, keeps playing.
    void askToQuit();
    // Shows the banner ad.
    void onClickButton_Test1();

    // The menu button sound, then a run in state game at pBigLevel (outside 1 to 8: the nearest).
    void subPlayGame(std::int32_t pBigLevel);
    // A run in state bossmode that calls in the boss of pBigLevel on its first frame.
    void jumpFightBoss(std::int32_t pBigLevel);
    // subPlayGame without the button sound: the quick start and playing again.
    void startGameAt(std::int32_t pBigLevel);
    // The stored stage to continue at, held to 1..8 (the stored value stays as it is).
    std::int32_t getContinueBigLevel() const;

    // The best score and the games played, from the score keeper.
    void showBestScore();
    // The title picture of the chosen language; the language's table loaded and the menu's texts
    // translated.
    void changeLanguage();
    // The sound option given to the music and the sounds, and shown on the sound button.
    void showSoundOnAndSetAudioSource();
    // The device's language turned into the language preference, stored at once.
    void checkSystemLanguageAndSaveToPref();

    // The language for a device language and culture name ("zh-TW").
    static Assets::Scripts::AView::Pref::EnumLanguage languageForSystem(
        engine::SystemLanguage pSystemLanguage, std::string_view pCultureName);
    // The resource path of the title picture of a language (English for a value outside 1 to 4).
    static std::string titlePathFor(Assets::Scripts::AView::Pref::EnumLanguage pEnumLanguage);

protected:
    void onCreate() override;
    void onEnable() override;
    // The first frame's steps, once; a run started before the first frame runs them first, so that
    // it has the sound option and the language of the menu.
    void onStart() override;
    void onUpdate() override;

private:
    bool mIsStarted = false;

    engine::SceneNode* child(std::string_view pName) const;
    void setChildActive(std::string_view pName, bool pActive) const;
    void selectStartButton() const;
    std::string translated(std::string_view pText) const;
};
