/*
 * Fills the game-over screen from the score keeper and the run summary, and handles its buttons.
 * Coming on decides which optional buttons show, forces the three numbers to be written and fills
 * the summary once; after that each frame only rewrites numbers that changed and checks for the
 * back key. The keepers and managers are reached through static instances and may be absent, in
 * which case their part is skipped or shows a default.
 */
#include "Assets/Scripts/VeltraBaseProject/GUIScripts/GameOverGUI.h"

#include <cstdio>
#include <string>
#include <string_view>

#include "Assets/Leaderboard/Leaderboard.h"
#include "Assets/Scripts/AView/Review/RunSummaryScript.h"
#include "Assets/Scripts/AView/S_LanguageScript.h"
#include "Assets/Scripts/VeltraBaseProject/GUIScripts/GUIManager.h"
#include "Assets/Scripts/VeltraBaseProject/GUIScripts/ScreenUtil.h"
#include "Assets/Scripts/VeltraBaseProject/ScoreHandler.h"
#include "Assets/Scripts/VeltraBaseProject/ShareManager.h"
#include "engine/core/CloneMap.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneNode.h"
#include "engine/input/InputRecorder.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace {

void show(const engine::Ref<engine::Text>& pText, std::int64_t pValue, std::int64_t& pShown) {
    engine::Text* text = pText.get();
    // Comparing with the last number written avoids building a string and setting the text every
    // frame. The remembered value changes only when a text was really written.
    if (text != nullptr && pValue != pShown) {
        text->setText(std::to_string(pValue));
        pShown = pValue;
    }
}

std::string translated(std::string_view pAuthored) {
    const auto* language = Assets::Scripts::AView::S_LanguageScript::getInstance();
    // With no language object the authored text itself is shown.
    return language != nullptr ? language->getTransferString(pAuthored) : std::string(pAuthored);
}

// The authored name of what took a life.
const char* causeText(std::string_view pCause) {
    using Assets::Scripts::AView::Review::RunSummary;
    // Causes are compared by the name that causeName gives, not by their raw text. A name that
    // matches none of the cases below gets the general entry at the end.
    const std::string_view name = RunSummary::causeName(pCause);
    if (name == "police") {
        return "警車";
    }
    if (name == "missile") {
        return "飛彈";
    }
    if (name == "bomb") {
        return "炸彈";
    }
    if (name == "bullet") {
        return "子彈";
    }
    if (name == "boss") {
        return "魔王";
    }
    if (name == "laser") {
        return "雷射";
    }
    return "其他";
}

std::string minutesAndSeconds(float pSeconds) {
    // The fraction is cut off, not rounded, and minutes do not roll over into hours: 125.9 s gives
    // 2:05 and 3725 s gives 62:05.
    const int whole = static_cast<int>(pSeconds);
    char text[16];
    // The longest result for a 32-bit int fits the buffer, and snprintf limits the write to its
    // size in any case.
    std::snprintf(text, sizeof text, "%d:%02d", whole / 60, whole % 60);
    return text;
}

void setText(const engine::Ref<engine::Text>& pText, const std::string& pValue) {
    if (engine::Text* text = pText.get()) {
        text->setText(pValue);
    }
}

}  // namespace

void GameOverGUI::remapReferences(const engine::CloneMap& map) {
    // The copy constructor takes over references to the original's controls; they are redirected
    // here. A new control field needs both its copy and its remap.
    for (engine::Ref<engine::Text>& value : summaryValues) {
        map.remap(value);
    }
    map.remap(livesLostText);
    map.remap(scoreText);
    map.remap(highScoreText);
    map.remap(diamondText);
    map.remap(coinText);
    map.remap(GetCoinButton);
}

void GameOverGUI::OnPlayButtonClick() {
    engine::SceneManager::reloadActiveScene();
}

void GameOverGUI::OnBallShopClick() {
    ScreenUtil::playMenuButtonSound();
    // The screen registry does not hide the screen that was showing, so this one has to go off
    // itself before the shop opens.
    Deactivate();
    if (GUIManager* screens = GUIManager::instance.get()) {
        screens->ShowShopGUI();
    }
}

void GameOverGUI::OnLeaderboardButtonClick() {
    ScreenUtil::playMenuButtonSound();
    if (Leaderboard* board = Leaderboard::instance.get()) {
        board->showLeaderboard();
    }
}

void GameOverGUI::OnShareButtonClick() {
    ScreenUtil::playMenuButtonSound();
    if (ShareManager* share = ShareManager::instance.get()) {
        share->share();
    }
}

void GameOverGUI::OnGetCoinButtonClick() {
    ScreenUtil::playMenuButtonSound();
    if (engine::Button* button = GetCoinButton.get()) {
        // The button stays off after this click; nothing in this class switches it on again.
        button->setInteractable(false);
    }
}

void GameOverGUI::OnReplayButtonClick() {
    ScreenUtil::playMenuButtonSound();
    const auto* summary = Assets::Scripts::AView::Review::RunSummaryScript::instance.get();
    engine::InputRecorder* recorder = engine::InputRecorder::find();
    // The replay needs all three: the summary, the recorder and a run that ended on a recorded
    // hit. The last test also makes it valid to read the optional below.
    if (summary == nullptr || recorder == nullptr || !summary->finalHitFrame()) {
        return;
    }
    const std::size_t hit = *summary->finalHitFrame();
    // Both ends are reckoned from the hit frame: 10 s back for the start, 2 s on for the stretch
    // shown after the crash.
    recorder->requestReplay(recorder->frameSecondsBefore(hit, kReplaySeconds),
                            recorder->frameSecondsAfter(hit, kReplayAfterHitSeconds));
}

void GameOverGUI::showSummary() {
    const auto* keeper = Assets::Scripts::AView::Review::RunSummaryScript::instance.get();
    const engine::InputRecorder* recorder = engine::InputRecorder::find();
    if (engine::SceneNode* replay = node().findChild("ButtonReplay")) {
        // The same three conditions as in OnReplayButtonClick, so the button appears only when a
        // click can do something.
        replay->setActive(keeper != nullptr && recorder != nullptr && keeper->finalHitFrame().has_value());
    }
    // Every row below is indexed without a further check, so a shorter list of texts skips the
    // whole summary, the lives lost included.
    if (keeper == nullptr || summaryValues.size() < kSummaryRows.size()) {
        return;
    }
    const Assets::Scripts::AView::Review::RunSummary& run = keeper->summary();
    // The order has to match kSummaryRows, since values and texts are paired by position alone.
    // The array takes its size from the labels, so a new row needs a label, a value here and a
    // text in the scene.
    const std::array<std::string, kSummaryRows.size()> values = {run.stage,
                                                                 minutesAndSeconds(run.seconds),
                                                                 std::to_string(run.coins),
                                                                 std::to_string(run.items),
                                                                 std::to_string(run.policeWrecked),
                                                                 std::to_string(run.closeCalls)};
    for (std::size_t i = 0; i < values.size(); ++i) {
        setText(summaryValues[i], values[i]);
    }
    std::string causes;
    for (const auto& life : run.livesLost) {
        // The separator goes before every cause but the first, so a police hit and then a missile
        // hit give 警車、飛彈 before translation. Each lost life adds its own entry, so the same cause
        // can appear more than once.
        causes += (causes.empty() ? "" : translated("、")) + translated(causeText(life.cause));
    }
    // A run without lost lives shows a dash, so the row is not left blank or with an earlier text.
    setText(livesLostText, causes.empty() ? "-" : causes);
}

void GameOverGUI::Deactivate() {
    node().setActive(false);
}

void GameOverGUI::refreshTexts() {
    const ScoreHandler* score = ScoreHandler::instance.get();
    // Without a score keeper the numbers read 0.
    show(scoreText, score != nullptr ? score->score : 0, mShownScore);
    show(highScoreText, score != nullptr ? score->highScore : 0, mShownHighScore);
    show(diamondText, score != nullptr ? score->specialPoints : 0, mShownSpecialPoints);
}

void GameOverGUI::onEnable() {
    // The shop button waits for a shop screen to open.
    const GUIManager* screens = GUIManager::instance.get();
    if (engine::SceneNode* shop = node().findChild("ButtonShop")) {
        // Also false when the screen object has been destroyed, as the Ref is tested and not just
        // the manager.
        shop->setActive(screens != nullptr && screens->shopGUI);
    }
    // With -1 as the last number shown, a score of 0 also counts as changed, so the refresh below
    // writes all three texts again.
    mShownScore = mShownHighScore = mShownSpecialPoints = -1;
    refreshTexts();
    showSummary();
    ScreenUtil::selectButton(node(), "Panel/ButtonPlay");
}

void GameOverGUI::onUpdate() {
    // The numbers can still change while the screen is up, so they are compared every frame.
    refreshTexts();
    const engine::SceneNode* rank = node().findChild("PanelRank");
    // While the ranking panel is open the back key must not restart the game beneath it. A scene
    // without that panel counts as having it closed.
    if (ScreenUtil::isBackPressed() && (rank == nullptr || !rank->activeSelf())) {
        OnPlayButtonClick();
    }
}
