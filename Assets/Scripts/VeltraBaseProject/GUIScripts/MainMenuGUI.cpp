/*
 * Sets up the main menu from the stored preferences and starts runs from it. onCreate loads the
 * preferences and, on the first launch, picks a language; onStart then fits the buttons, sound,
 * texts and scores to them, once. The play buttons and the boss path share one order: finish the
 * menu's set-up, start the run, set the stage on the InGameGUI display, hide the menu.
 * mSingletonData is the common source for language, sound and the stage to continue from.
 */
#include "Assets/Scripts/VeltraBaseProject/GUIScripts/MainMenuGUI.h"

#include "Assets/Art/ArtNames.h"
#include "Assets/GameEngine/SoundsManager.h"
#include "Assets/Leaderboard/Leaderboard.h"
#include "Assets/Scripts/AView/Data/LevelStageUtil.h"
#include "Assets/Scripts/AView/Panel/PanelSelectBossScript.h"
#include "Assets/Scripts/AView/Pref/PreferencesGameOptions.h"
#include "Assets/Scripts/AView/Pref/PreferencesUser.h"
#include "Assets/Scripts/AView/Pref/SingletonData.h"
#include "Assets/Scripts/AView/S_LanguageScript.h"
#include "Assets/Scripts/UUtility/Extend_Billbo/S_BillboScript.h"
#include "Assets/Scripts/UUtility/Panel/PanelYesNoScript.h"
#include "Assets/Scripts/UUtility/Pref/UPrefsUtil.h"
#include "Assets/Scripts/UUtility/UI/UImageToggleScript.h"
#include "Assets/Scripts/UUtility/Util/UApp.h"
#include "Assets/Scripts/UUtility/Util/UGetChildUtil.h"
#include "Assets/Scripts/VeltraBaseProject/BackgroundMusic.h"
#include "Assets/Scripts/VeltraBaseProject/GUIScripts/GUIManager.h"
#include "Assets/Scripts/VeltraBaseProject/GUIScripts/InGameGUI.h"
#include "Assets/Scripts/VeltraBaseProject/GUIScripts/ScreenUtil.h"
#include "Assets/Scripts/VeltraBaseProject/RateManager.h"
#include "Assets/Scripts/VeltraBaseProject/ScoreHandler.h"
#include "Assets/Scripts/VeltraBaseProject/VeltraGameManager.h"
#include "engine/core/CloneMap.h"
#include "engine/core/Debug.h"
#include "engine/core/SceneNode.h"
#include "engine/input/Input.h"
#include "engine/math/Rect.h"
#include "engine/platform/Application.h"
#include "engine/render/Sprite.h"
#include "engine/storage/StoredSettings.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

using Assets::Scripts::AView::S_LanguageScript;
using Assets::Scripts::AView::Data::LevelStageUtil;
using Assets::Scripts::AView::Data::SingletonData;
using Assets::Scripts::AView::Panel::PanelSelectBossScript;
using Assets::Scripts::AView::Pref::EnumLanguage;
using Assets::Scripts::UUtility::IO::UPrefsUtil;
using Assets::Scripts::UUtility::Util::UGetChildUtil;

namespace {

constexpr float kBossFightAccSeconds = 999.0f;
// Boss fights begin one step before the boss: when InGameGUI::advanceStage moves 3 on to 4, it
// shows the warning and calls the boss in.
constexpr std::int32_t kBossFightSubLevel = 3;
// The same 512 by 256 rectangle is used for the title image of each language, so a new title has
// to fit it.
constexpr float kTitleWidth = 512.0f;
constexpr float kTitleHeight = 256.0f;

void playMenuButtonSound() {
    if (SoundsManager* sounds = SoundsManager::instance.get()) {
        sounds->PlayMenuButtonSound();
    }
}

// Starts a run in the state; the in-game display it shows, or null.
InGameGUI* startRun(GameState pGameState) {
    VeltraGameManager* manager = VeltraGameManager::instance.get();
    if (manager == nullptr) {
        engine::Debug::logError("MainMenuGUI: no game manager; the run does not start");
        return nullptr;
    }
    manager->StartGame(pGameState);
    // Fetched only after StartGame: enabling the display resets its stage data, so a stage set
    // earlier would be lost.
    InGameGUI* display = InGameGUI::instance.get();
    if (display == nullptr) {
        engine::Debug::logError("MainMenuGUI: no in-game display to set the stage on");
    }
    return display;
}

}  // namespace

// Only the two score texts are remapped; the boss panel is found by name in onCreate.
void MainMenuGUI::remapReferences(const engine::CloneMap& map) {
    map.remap(highscoreText);
    map.remap(gamesPlayedText);
}

void MainMenuGUI::onCreate() {
    instance = this;
    // The labels are kept as the scene has them, before a translation or a number overwrites them.
    // showBestScore uses them as the keys to translate.
    if (const engine::Text* text = highscoreText.get()) {
        originalHighScoreText = text->text();
    }
    if (const engine::Text* text = gamesPlayedText.get()) {
        originalGamesPlayedText = text->text();
    }
    mSingletonData = SingletonData::getInstance();
    mSingletonData->checkInitialAllPreference(false);
    mSingletonData->loadAllPreference();
    // The system language is taken only while the stored flag is unset, so a language chosen later
    // by the player survives the next launch. This comes after the load, which could otherwise
    // replace the detected value.
    if (!UPrefsUtil::getBool(kIsCheckSystemLanguage)) {
        checkSystemLanguageAndSaveToPref();
        // Set after the language is saved, so a launch cut short between the two detects it again.
        UPrefsUtil::setBool(kIsCheckSystemLanguage, true);
    }
    mPanelSelectBossScript =
        UGetChildUtil::getChildComponent<PanelSelectBossScript>(&node(), "PanelSelectBoss");
}

void MainMenuGUI::onEnable() {
    selectStartButton();
}

void MainMenuGUI::onStart() {
    // startGameAt and jumpFightBoss call onStart by hand, and the engine calls it as well; the
    // flag lets the set-up run once, whichever comes first.
    if (mIsStarted) {
        return;
    }
    mIsStarted = true;
    showSoundOnAndSetAudioSource();
    const std::int32_t stage = getContinueBigLevel();
    // At stage 1 continuing and restarting would be the same, so the restart button goes and the
    // start button keeps its own text. At stage 3 the start button reads "3-1", with its continue
    // caption shown and the restart button left in place.
    if (stage < 2) {
        setChildActive("ReStartButton", false);
    } else if (auto* text = UGetChildUtil::getChildComponent<engine::Text>(child("StartButton"), "Text")) {
        text->setText(std::to_string(stage) + "-1");
    }
    if (engine::SceneNode* caption = UGetChildUtil::getChildSceneNode(child("StartButton"), "TextContinue")) {
        caption->setActive(stage >= 2);
    }
    // At stage 1 the boss button is hidden; it stays from stage 2 on.
    if (stage <= 1) {
        setChildActive("BossButton", false);
    }
    setChildActive("RankButton", mIsShowRankButton);
    // The shop button stays hidden while the scene has no shop screen to open.
    const GUIManager* screens = GUIManager::instance.get();
    setChildActive("ShopButton", screens != nullptr && screens->shopGUI);
    // The language has to be loaded before showBestScore translates its labels. The order also
    // lets the scores be written last, after the replacement of all texts under the menu.
    changeLanguage();
    showBestScore();
    selectStartButton();
}

void MainMenuGUI::onUpdate() {
    if (!ScreenUtil::isBackPressed()) {
        return;
    }
    // A panel over the menu takes Escape itself.
    if (const engine::SceneNode* rank = child("PanelRank"); rank != nullptr && rank->activeSelf()) {
        return;
    }
    if (const PanelSelectBossScript* bosses = mPanelSelectBossScript.get();
        bosses != nullptr && bosses->mGroupBack && bosses->mGroupBack->activeSelf()) {
        return;
    }
    auto* quit = UGetChildUtil::getChildComponent<Assets::Scripts::UUtility::Panel::PanelYesNoScript>(
        &node(), "PanelQuit");
    // With the quit question open, Escape answers it with No; otherwise Escape opens the question.
    if (quit != nullptr && quit->mGameGroupBack && quit->mGameGroupBack->activeSelf()) {
        quit->onClickNo();
    } else {
        askToQuit();
    }
}

void MainMenuGUI::askToQuit() {
    auto* quit = UGetChildUtil::getChildComponent<Assets::Scripts::UUtility::Panel::PanelYesNoScript>(
        &node(), "PanelQuit");
    if (quit == nullptr) {
        return;
    }
    playMenuButtonSound();
    // The answers arrive later, when a button is pressed, so both callbacks check that the menu
    // still exists.
    const engine::Ref<MainMenuGUI> self(this);
    // The Chinese strings are the keys for the translation and also the fallback: without a
    // language script, translated returns them as they stand.
    quit->show(
        translated("離開遊戲"), translated("確定要離開遊戲嗎？"), translated("離開"), translated("取消"),
        [self] {
            if (MainMenuGUI* menu = self.get()) {
                menu->onClickButton_Close();
            }
        },
        [self] {
            if (const MainMenuGUI* menu = self.get()) {
                playMenuButtonSound();
                menu->selectStartButton();
            }
        });
    // No is selected in advance, so a confirm key pressed straight away keeps the game open.
    if (auto* no =
            UGetChildUtil::getChildComponent<engine::Button>(quit->mGameImageFrame.get(), "ButtonNo")) {
        no->select();
    }
}

void MainMenuGUI::OnPlayButtonClick() {
    subPlayGame(getContinueBigLevel());
}

// The stored continue stage is not changed here. InGameGUI::goNextLevel overwrites it when a stage
// is cleared, so a restarted run that clears stage 1 stores 2.
void MainMenuGUI::OnReStartButtonClick() {
    subPlayGame(LevelStageUtil::kFirstStage);
}

void MainMenuGUI::OnBossButtonClick() {
    if (PanelSelectBossScript* panel = mPanelSelectBossScript.get()) {
        panel->show();
    } else {
        engine::Debug::logWarning("MainMenuGUI: no boss selection panel");
    }
}

void MainMenuGUI::OnShopButtonClick() {
    playMenuButtonSound();
    // The menu hides before the shop is asked for; onStart shows this button only when the manager
    // has a shop screen.
    node().setActive(false);
    if (GUIManager* screens = GUIManager::instance.get()) {
        screens->ShowShopGUI();
    }
}

void MainMenuGUI::OnRateButtonClick() {
    playMenuButtonSound();
    if (RateManager* rate = RateManager::instance.get()) {
        rate->rateGame();
    }
}

void MainMenuGUI::onClickButton_Sound() {
    const auto& options = mSingletonData->PPreferencesGameOptions;
    options->IsSoundOn = !options->IsSoundOn;
    options->saveOneFieldToPreferences("IsSoundOn");
    // The new setting reaches the sounds manager before the click is played, so the click already
    // follows it.
    showSoundOnAndSetAudioSource();
    playMenuButtonSound();
}

void MainMenuGUI::onClickButton_LeaderBoard() {
    playMenuButtonSound();
    if (Leaderboard* board = Leaderboard::instance.get()) {
        board->showLeaderboard();
    }
}

void MainMenuGUI::onClickButton_Language() {
    playMenuButtonSound();
    if (GUIManager* screens = GUIManager::instance.get()) {
        screens->ShowLanguageGUI();
    }
    node().setActive(false);
}

void MainMenuGUI::onClickButton_Close() {
    Assets::Scripts::UUtility::Util::UApp::quitGame();
}

void MainMenuGUI::onClickButton_Test1() {
    if (auto* banner = Assets::Scripts::UUtility::Extend_Billbo::S_BillboScript::mInstance.get()) {
        banner->showBanner();
    }
}

// The click sound is kept apart from startGameAt, which starts the run without one.
void MainMenuGUI::subPlayGame(std::int32_t pBigLevel) {
    playMenuButtonSound();
    startGameAt(pBigLevel);
}

void MainMenuGUI::startGameAt(std::int32_t pBigLevel) {
    // Enter pressed in the very first frame reaches the play button before the menu's first frame.
    onStart();
    if (InGameGUI* display = startRun(GameState::game)) {
        // The display has just been reset, so both the stage and its text have to be set again
        // here. The clamp keeps the requested stage within the range LevelStageUtil allows.
        display->mLevelData.setBigLevel(LevelStageUtil::clampStage(pBigLevel));
        display->reflashLevelString();
    }
    node().setActive(false);
}

// Runs in bossmode, which InGameGUI::goNextLevel does not count as progress to save. For stage 5
// the display starts at 5-3, and its next step, 5-4, brings the boss.
void MainMenuGUI::jumpFightBoss(std::int32_t pBigLevel) {
    onStart();
    if (InGameGUI* display = startRun(GameState::bossmode)) {
        display->mLevelData.setLevelDetail(LevelStageUtil::clampStage(pBigLevel), kBossFightSubLevel,
                                           kBossFightAccSeconds);
        display->reflashLevelString();
    }
    node().setActive(false);
}

std::int32_t MainMenuGUI::getContinueBigLevel() const {
    // Falls back to the loaded instance when onCreate has not yet set mSingletonData. The clamp
    // below also catches a stored stage that is out of range.
    const auto& data = mSingletonData ? mSingletonData : SingletonData::getLoadedInstance();
    return LevelStageUtil::clampStage(data->PPreferencesGameOptions->ContinueBigLevel);
}

void MainMenuGUI::showBestScore() {
    std::int32_t best = 0;
    std::int32_t games = 0;
    // The keeper's live values come first, as it is the one that counts scores and games.
    if (const ScoreHandler* score = ScoreHandler::instance.get()) {
        best = score->highScore;
        games = score->numberOfGames;
    } else {
        // No score keeper in the scene: the stored values it would show.
        best = mSingletonData->PPreferencesUser->HighScore;
        // A game count that was never stored reads as 0.
        games = engine::StoredSettings::getInt("NUMBEROFGAMES", 0);
    }
    // The texts are built from the original labels, not from what is on screen, so calling this
    // again replaces the number instead of adding a second one. The first label gets a colon, the
    // second is joined directly: "Best" and 1200 give "Best:1200".
    if (engine::Text* text = highscoreText.get()) {
        text->setText(translated(originalHighScoreText) + ":" + std::to_string(best));
    }
    if (engine::Text* text = gamesPlayedText.get()) {
        text->setText(translated(originalGamesPlayedText) + std::to_string(games));
    }
}

void MainMenuGUI::changeLanguage() {
    const EnumLanguage language = mSingletonData->PPreferencesGameOptions->PEnumLanguage;
    if (auto* logo = UGetChildUtil::getChildComponent<engine::Image>(&node(), "TitleLogo")) {
        logo->setSprite(engine::Sprite::create(titlePathFor(language),
                                               engine::Rect(0.0f, 0.0f, kTitleWidth, kTitleHeight)));
    }
    // The table for the language has to be loaded before the texts are replaced. Without a
    // language script the logo still changes and the texts stay as they are.
    if (S_LanguageScript* texts = S_LanguageScript::getInstance()) {
        texts->loadFromResources(language);
        texts->replaceAllText_UnderSceneNode(&node());
    }
}

// Applies one stored flag to the music, the sound effects and the button's image. It runs at the
// start and after each click on the sound button, which keeps the three in step; a missing one is
// skipped.
void MainMenuGUI::showSoundOnAndSetAudioSource() {
    const bool isSoundOn = mSingletonData->PPreferencesGameOptions->IsSoundOn;
    if (BackgroundMusic* music = BackgroundMusic::instance.get()) {
        music->setSoundOn(isSoundOn);
    }
    if (SoundsManager* sounds = SoundsManager::instance.get()) {
        sounds->setSoundOn(isSoundOn);
    }
    if (auto* toggle = UGetChildUtil::getChildComponent<Assets::Scripts::UUtility::UI::UImageToggleScript>(
            &node(), "SoundButton")) {
        toggle->setImageOffOrOn(isSoundOn);
    }
}

// Overwrites the stored language, so onCreate guards it with the flag for the first launch.
void MainMenuGUI::checkSystemLanguageAndSaveToPref() {
    const auto& options = mSingletonData->PPreferencesGameOptions;
    options->PEnumLanguage =
        languageForSystem(engine::Application::systemLanguage(), engine::Application::cultureName());
    options->saveOneFieldToPreferences("PEnumLanguage");
}

EnumLanguage MainMenuGUI::languageForSystem(engine::SystemLanguage pSystemLanguage,
                                            std::string_view pCultureName) {
    switch (pSystemLanguage) {
        case engine::SystemLanguage::Japanese:
            return EnumLanguage::Japanese;
        case engine::SystemLanguage::ChineseTraditional:
            return EnumLanguage::ChineseTraditional;
        case engine::SystemLanguage::ChineseSimplified:
            return EnumLanguage::ChineseSimplified;
        // The system reports Chinese without saying which script, so the culture name decides by
        // exact match: "zh-TW" gives traditional, while "zh-CN" or an empty name gives simplified.
        case engine::SystemLanguage::Chinese:
            return pCultureName == "zh-TW" || pCultureName == "zh-HK" || pCultureName == "zh-CHT"
                       ? EnumLanguage::ChineseTraditional
                       : EnumLanguage::ChineseSimplified;
        // A system language without its own case, Korean for one, gets English.
        default:
            return EnumLanguage::English;
    }
}

std::string MainMenuGUI::titlePathFor(EnumLanguage pEnumLanguage) {
    switch (pEnumLanguage) {
        case EnumLanguage::ChineseTraditional:
            return ArtNames::kTitleChineseTraditional;
        case EnumLanguage::ChineseSimplified:
            return ArtNames::kTitleChineseSimplified;
        case EnumLanguage::Japanese:
            return ArtNames::kTitleJapanese;
        // Covers English and also a language added later without its own title, so a path is
        // returned in each case.
        default:
            return ArtNames::kTitleEnglish;
    }
}

// The node is looked up afresh on each call and may be null, so callers check it or go through
// setChildActive.
engine::SceneNode* MainMenuGUI::child(std::string_view pName) const {
    return UGetChildUtil::getChildSceneNode(&node(), pName);
}

// A button the scene lacks is passed over, so onStart can run its whole list on a menu without
// some of them.
void MainMenuGUI::setChildActive(std::string_view pName, bool pActive) const {
    if (engine::SceneNode* node = child(pName)) {
        node->setActive(pActive);
    }
}

// Called when the menu is enabled, at the end of its set-up and after the quit question is
// declined, so keys or a controller have a button to act on again.
void MainMenuGUI::selectStartButton() const {
    if (auto* button = UGetChildUtil::getChildComponent<engine::Button>(&node(), "StartButton")) {
        button->select();
    }
}

std::string MainMenuGUI::translated(std::string_view pText) const {
    const S_LanguageScript* texts = S_LanguageScript::getInstance();
    // Without a language script the caller gets its own text back, so labels remain readable
    // instead of empty.
    return texts != nullptr ? texts->getTransferString(pText) : std::string(pText);
}
