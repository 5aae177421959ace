/*
 * Runs the stage loop of a run and keeps its texts current. onUpdate writes the scores, advances
 * mLevelData, ticks the survival countdown and then reads the pause inputs. At 100 percent the
 * sub-stage steps on, and sub-stage 4 stops the stage clock and calls in the boss; goNextLevel
 * later restarts the clock or begins the ending. onEnable puts the data back to its start, so a
 * starting stage has to be set after the display is enabled. Delayed steps go through runLater and
 * check an engine::Ref, since the display may be gone when they fire.
 */
#include "Assets/Scripts/VeltraBaseProject/GUIScripts/InGameGUI.h"

#include <string>
#include <utility>

#include "Assets/GameEngine/AlphaTweenUtil.h"
#include "Assets/GameEngine/FollowIcons.h"
#include "Assets/GameEngine/Plane.h"
#include "Assets/GameEngine/SpawnerManager.h"
#include "Assets/Scripts/AView/Boss/BaseBossScript.h"
#include "Assets/Scripts/AView/Data/LevelStageUtil.h"
#include "Assets/Scripts/AView/GUI/BlackClearScript.h"
#include "Assets/Scripts/AView/Pref/PreferencesGameOptions.h"
#include "Assets/Scripts/AView/Pref/PreferencesUser.h"
#include "Assets/Scripts/AView/Pref/SingletonData.h"
#include "Assets/Scripts/CUtility/Lang/CNumberText.h"
#include "Assets/Scripts/CUtility/Util/CRandomUtil.h"
#include "Assets/Scripts/UUtility/Behaviour/SingletonBehaviourScript.h"
#include "Assets/Scripts/UUtility/Util/UGetChildUtil.h"
#include "Assets/Scripts/VeltraBaseProject/DebugMode.h"
#include "Assets/Scripts/VeltraBaseProject/GUIScripts/GUIManager.h"
#include "Assets/Scripts/VeltraBaseProject/GUIScripts/PauseGUI.h"
#include "Assets/Scripts/VeltraBaseProject/GUIScripts/PlayerLifeScript.h"
#include "Assets/Scripts/VeltraBaseProject/GUIScripts/ScreenUtil.h"
#include "Assets/Scripts/VeltraBaseProject/GUIScripts/TutorialGUI.h"
#include "Assets/Scripts/VeltraBaseProject/ScoreHandler.h"
#include "Assets/Scripts/VeltraBaseProject/VeltraGameManager.h"
#include "Assets/Scripts/WheelAdapterScript.h"
#include "engine/core/CloneMap.h"
#include "engine/core/Debug.h"
#include "engine/core/Object.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneNode.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/ui/Text.h"

using Assets::Scripts::AView::Boss::BaseBossScript;
using Assets::Scripts::AView::Data::LevelStage;
using Assets::Scripts::AView::Data::LevelStageUtil;
using Assets::Scripts::AView::Data::SingletonData;
using Assets::Scripts::AView::GUI::BlackClearScript;
using Assets::Scripts::CUtility::Lang::CNumberText;
using Assets::Scripts::CUtility::Util::CRandomUtil;
using Assets::Scripts::UUtility::Behaviour::SingletonBehaviourScript;
using Assets::Scripts::UUtility::Util::UGetChildUtil;

namespace {

// One pair of fades takes 0.8 + 0.2 = 1 second, so 8 pairs make the 8 seconds that kBlinkSeconds
// states. Change these values together.
constexpr float kBlinkHigh = 0.8f;
constexpr float kBlinkHighSeconds = 0.8f;
constexpr float kBlinkLow = 0.2f;
constexpr float kBlinkLowSeconds = 0.2f;
constexpr int kBlinkPairs = 8;
constexpr std::int32_t kBossSubLevel = 4;
// Stages up to and including this one lead on to another stage; clearing a later one takes the
// all-clear path in goNextLevel.
constexpr std::int32_t kLastStageBeforeEnding = 7;
// The boss enters this far beside the car: across (x) or along the field (z).
constexpr float kBossAcrossMin = 15.0f;
constexpr float kBossAcrossMax = 18.0f;
constexpr float kBossAlongMin = 21.0f;
constexpr float kBossAlongMax = 24.0f;

// A reference that yields no text makes the call do nothing, so callers pass scene texts and child
// lookups without checking them first.
void setTextEnabled(const engine::Ref<engine::Text>& pText, bool pEnabled) {
    if (engine::Text* text = pText.get()) {
        text->setEnabled(pEnabled);
    }
}

void setText(const engine::Ref<engine::Text>& pText, std::string pWords) {
    if (engine::Text* text = pText.get()) {
        text->setText(std::move(pWords));
    }
}

// Without a game manager the state counts as menu, so goNextLevel then saves no progress.
GameState currentState() {
    const VeltraGameManager* manager = VeltraGameManager::instance.get();
    return manager != nullptr ? manager->gameState : GameState::menu;
}

// The overlay is looked up by name on each call and may be null, so callers check the result
// before fading.
BlackClearScript* blackClear(const engine::SceneNode& pDisplay) {
    BlackClearScript* black = UGetChildUtil::getChildComponent<BlackClearScript>(&pDisplay, "BlackClear");
    if (black == nullptr) {
        engine::Debug::logWarning("InGameGUI: no BlackClear overlay");
    }
    return black;
}

// The screen component on one of the screen manager's screens, or null.
template <class T>
T* screen(engine::Ref<engine::SceneNode> GUIManager::*pScreen) {
    // The pointer to member selects the GUIManager field, so one helper serves different screens.
    // A missing manager and an empty field both end in null.
    const GUIManager* screens = GUIManager::instance.get();
    engine::SceneNode* node = screens != nullptr ? (screens->*pScreen).get() : nullptr;
    return node != nullptr ? node->getComponent<T>() : nullptr;
}

// A screen that does not exist counts as not shown, so it cannot hold back the pause in onUpdate.
bool isScreenShown(engine::Ref<engine::SceneNode> GUIManager::*pScreen) {
    const GUIManager* screens = GUIManager::instance.get();
    const engine::SceneNode* node = screens != nullptr ? (screens->*pScreen).get() : nullptr;
    return node != nullptr && node->activeSelf();
}

// The blink of a text: the pair of fades 8 times, then the text is disabled.
engine::Sequence blinkText(const engine::Ref<engine::Text>& pText, float pFirst, float pFirstSeconds,
                           float pSecond, float pSecondSeconds) {
    // The completion runs seconds after this function has returned, so the lambda holds its own
    // copy of the reference and not pText, which is only borrowed.
    engine::Ref<engine::Text> text = pText;
    return AlphaTweenUtil::blink(text, pFirst, pFirstSeconds, pSecond, pSecondSeconds, kBlinkPairs)
        .onComplete([text] { setTextEnabled(text, false); });
}

}  // namespace

// Only the five scene texts are copied. The other members start from their defaults: no boss, no
// blink, and shown numbers of -1 that make the copy write its own score. A new scene reference has
// to be added both here and in remapReferences.
InGameGUI::InGameGUI(const InGameGUI& other)
    : engine::Behaviour(other),
      scoreText(other.scoreText),
      specialPointsText(other.specialPointsText),
      P_TextLevel(other.P_TextLevel),
      P_TextPercent(other.P_TextPercent),
      P_TextWarning(other.P_TextWarning) {}

// Covers the same five references as the copy constructor. mTextClear and mTextTime are left out
// because onCreate finds them by name under this display's own node.
void InGameGUI::remapReferences(const engine::CloneMap& map) {
    map.remap(scoreText);
    map.remap(specialPointsText);
    map.remap(P_TextLevel);
    map.remap(P_TextPercent);
    map.remap(P_TextWarning);
}

void InGameGUI::onCreate() {
    instance = this;
    mTextClear = UGetChildUtil::getChildComponent<engine::Text>(&node(), "TextClear");
    mTextTime = UGetChildUtil::getChildComponent<engine::Text>(&node(), "TextTime");
}

void InGameGUI::onEnable() {
    startClean();
}

void InGameGUI::startClean() {
    mLevelData.resetAll();
    mIsCountDownMode = false;
    // The blinks are stopped before their texts are disabled, so no fade of the last run is left
    // working on a text the new run will use.
    mBlinkWarning.kill();
    mBlinkClear.kill();
    setTextEnabled(mTextTime, false);
    setTextEnabled(P_TextWarning, false);
    setTextEnabled(mTextClear, false);
    setTextEnabled(P_TextPercent, true);
    setText(P_TextPercent, "0%");
    // Has to follow resetAll, since the stage text is built from the data just reset.
    reflashLevelString();
    // The boss's script holds the list of missiles, so the list is walked before the boss is
    // destroyed. Entries already gone yield null and are skipped.
    if (engine::SceneNode* boss = mGameBoss.get()) {
        if (const BaseBossScript* script = boss->getComponent<BaseBossScript>()) {
            for (int i = 0; i < script->mCListMissile.size(); ++i) {
                if (engine::SceneNode* missile = script->mCListMissile[static_cast<std::size_t>(i)].get()) {
                    engine::Object::destroy(missile);
                }
            }
        }
        engine::Object::destroy(boss);
        // Reached only when a boss was still held, so its follow icon goes together with it.
        if (FollowIcons* icons = FollowIcons::instance.get()) {
            icons->removeBossBody();
        }
    }
    mGameBoss = nullptr;
    // The value -1 differs from a fresh score of 0, so the next refreshNumbers writes "0" over
    // whatever number the last run left in the text.
    mShownScore = -1;
    mShownSpecialPoints = -1;
}

void InGameGUI::onStart() {
    setText(P_TextPercent, "0%");
    const Plane* car = Plane::instance.get();
    PlayerLifeScript* lives = PlayerLifeScript::instance.get();
    // The life images are drawn from the car's present count; if either the car or the life
    // display is missing, they stay as the scene has them.
    if (car != nullptr && lives != nullptr) {
        lives->reflashImageLife(car->mLifeCount);
    }
}

void InGameGUI::onUpdate() {
    refreshNumbers();
    advanceStage();
    runCountDown();
    // Escape, P or Start pause, and so do the window losing the focus and the controller in use being
    // unplugged, unless a screen over the run is up.
    const bool hasFocus = engine::Input::hasFocus();
    // True only in the frame in which the focus goes: had it last frame, lacks it now. mHadFocus
    // is updated right after, so a window that stays in the background asks for one pause, not one
    // per frame.
    const bool focusLost = mHadFocus && !hasFocus;
    mHadFocus = hasFocus;
    if ((ScreenUtil::isPausePressed() || focusLost || engine::Input::controllerLost()) &&
        !isScreenShown(&GUIManager::pauseGUI) && !isScreenShown(&GUIManager::tutorialGUI) &&
        !isScreenShown(&GUIManager::oneMoreChanceGUI)) {
        OnPauseButtonClick();
    }
    // Decided at compile time: with the flag off, the debug key is not polled at all.
    if constexpr (DebugMode::IsKeyInCommand) {
        checkKeyInCommandKey();
    }
}

// Both numbers are compared with the last ones written, so the strings are built and the texts set
// only on a change. Without a ScoreHandler both show 0.
void InGameGUI::refreshNumbers() {
    const ScoreHandler* score = ScoreHandler::instance.get();
    const std::int64_t points = score != nullptr ? score->score : 0;
    const std::int64_t special = score != nullptr ? score->specialPoints : 0;
    if (points != mShownScore) {
        setText(scoreText, std::to_string(points));
        mShownScore = points;
    }
    if (special != mShownSpecialPoints) {
        setText(specialPointsText, std::to_string(special));
        mShownSpecialPoints = special;
    }
}

void InGameGUI::advanceStage() {
    // The debug switch freezes only the progress; the check for 100 percent below still runs, so a
    // percent set by other means would still move the stage on.
    if constexpr (!DebugMode::IsStopUpdateLevelProcess) {
        mLevelData.UpdateByFrame(engine::Time::deltaTime());
        setText(P_TextPercent, mLevelData.getPercentString());
    }
    if (mLevelData.mPercent < 100.0f) {
        return;
    }
    mLevelData.plus_SubLevel();
    // The percent has to drop below 100 here, or the next frame would step the sub-stage again.
    mLevelData.resetAccSeconds_Percent();
    reflashLevelString();
    // Example: a step from sub-stage 3 to 4 lands here. The clock is switched off and the percent
    // hidden, and both stay so until goNextLevel turns them on after the boss.
    if (mLevelData.mSubLevel == kBossSubLevel) {
        mLevelData.mIsUpdateByFrame = false;
        setTextEnabled(P_TextPercent, false);
        showWarning(mLevelData.mBigLevel);
        showBoss(mLevelData.mBigLevel);
    }
}

void InGameGUI::runCountDown() {
    if (!mIsCountDownMode) {
        return;
    }
    // onUpdate calls this after advanceStage, so a countdown started by showWarning loses its
    // first frame time in the same frame: 30 seconds with a 0.02 second frame leaves 29.98.
    mCountDownSeconds -= engine::Time::deltaTime();
    setText(mTextTime, CNumberText::formatFixed(mCountDownSeconds, 0));
    if (mCountDownSeconds > 0.0f) {
        return;
    }
    // Cleared before the boss is looked up, so the end of the countdown is handled once even when
    // there is no boss to explode.
    mIsCountDownMode = false;
    setTextEnabled(mTextTime, false);
    engine::SceneNode* boss = mGameBoss.get();
    BaseBossScript* script = boss != nullptr ? boss->getComponent<BaseBossScript>() : nullptr;
    if (script == nullptr) {
        engine::Debug::logWarning("InGameGUI: the countdown ended with no boss to end the stage");
        return;
    }
    // Surviving the countdown ends the stage through the boss's own death, not by calling
    // goNextLevel from here.
    script->dieExplode();
}

void InGameGUI::reflashLevelString() {
    setText(P_TextLevel, mLevelData.getLevelString());
}

void InGameGUI::showWarning(std::int32_t pBossLevel) {
    const LevelStage& stage = LevelStageUtil::get(pBossLevel);
    // Assigned for both kinds of stage, so a stage without survival also switches off a countdown
    // left over from before.
    mIsCountDownMode = stage.isSurvival();
    if (mIsCountDownMode) {
        mCountDownSeconds = stage.countDownSeconds;
        setText(mTextTime, CNumberText::formatFixed(mCountDownSeconds, 0));
        setTextEnabled(mTextTime, true);
    }
    setText(P_TextWarning, std::string(stage.goalText));
    setTextEnabled(P_TextWarning, true);
    // Two blinks on one text would fight over its alpha, and the end of the older one would
    // disable the text while the new warning is still running.
    mBlinkWarning.kill();
    mBlinkWarning = blinkText(P_TextWarning, kBlinkHigh, kBlinkHighSeconds, kBlinkLow, kBlinkLowSeconds);
}

void InGameGUI::showBoss(std::int32_t pBossLevel) {
    const LevelStage& stage = LevelStageUtil::get(pBossLevel);
    if (stage.bossPath.empty()) {
        engine::Debug::logWarning("InGameGUI: no boss for stage " + std::to_string(pBossLevel));
        return;
    }
    const Plane* car = Plane::instance.get();
    // A car already marked for destruction counts as gone, so no boss enters for a run that is
    // losing its car.
    if (car == nullptr || car->isDestroyRequested()) {
        return;
    }
    const engine::Vector3 carAt = car->transform().position();
    float x = carAt.x;
    float z = carAt.z;
    // Picks one of four sides with both bounds included; 4 falls to the default branch. Only one
    // axis moves: with the car at x 10, z 5, case 1 and a draw of 16 put the boss at x 26, z 5.
    switch (CRandomUtil::getInt_Include(1, 4)) {
        case 1:
            x += CRandomUtil::getFloat(kBossAcrossMin, kBossAcrossMax);
            break;
        case 2:
            x -= CRandomUtil::getFloat(kBossAcrossMin, kBossAcrossMax);
            break;
        case 3:
            z += CRandomUtil::getFloat(kBossAlongMin, kBossAlongMax);
            break;
        default:
            z -= CRandomUtil::getFloat(kBossAlongMin, kBossAlongMax);
            break;
    }
    engine::Debug::log("px:" + CNumberText::formatFloat(x) + " pz:" + CNumberText::formatFloat(z));
    const auto prefab = engine::Resources::loadPrefab(std::string(stage.bossPath));
    // Returning before the assignment below leaves mGameBoss as it was.
    if (prefab == nullptr) {
        return;
    }
    // The boss is placed at height 0 whatever the car's own height, with no rotation.
    engine::SceneNode* boss =
        engine::Object::instantiate(prefab, engine::Vector3(x, 0.0f, z), engine::Quaternion::identity());
    // Kept so that runCountDown can end this boss and startClean can remove it when a new run
    // begins.
    mGameBoss = boss;
    if (BaseBossScript* script = boss != nullptr ? boss->getComponent<BaseBossScript>() : nullptr) {
        script->setDieCoinsAmount(stage.dieCoins);
    }
}

void InGameGUI::showClear8s() {
    // The end of an earlier blink leaves the text disabled, so it is enabled again each time.
    setTextEnabled(mTextClear, true);
    mBlinkClear.kill();
    // The reverse order of the warning: down to 0.2 in 0.2 seconds first, then up to 0.8 in 0.8
    // seconds.
    mBlinkClear = blinkText(mTextClear, kBlinkLow, kBlinkLowSeconds, kBlinkHigh, kBlinkHighSeconds);
}

void InGameGUI::goNextLevel() {
    const GameState state = currentState();
    const auto& data = SingletonData::getInstance();
    // The cleared stage is only ever raised: with 5 stored, clearing stage 3 again writes nothing,
    // while clearing stage 6 stores 6. This has to happen before goNextBigLevel changes mBigLevel.
    // States other than game, such as bossmode, leave the saved progress alone.
    if (state == GameState::game && data->PPreferencesUser->ClearBigLevel < mLevelData.mBigLevel) {
        data->PPreferencesUser->ClearBigLevel = mLevelData.mBigLevel;
        data->PPreferencesUser->saveOneFieldToPreferences("ClearBigLevel");
    }
    if (mLevelData.mBigLevel <= kLastStageBeforeEnding) {
        mLevelData.resetAccSeconds_Percent();
        mLevelData.goNextBigLevel();
        // Undoes what advanceStage did at sub-stage 4; without it the new stage's progress would
        // stand still.
        mLevelData.mIsUpdateByFrame = true;
        setTextEnabled(P_TextPercent, true);
        reflashLevelString();
        if (state == GameState::game) {
            // Written after the step, so it holds the stage to play next: clearing stage 3 stores
            // 4 here, while ClearBigLevel above stores 3.
            data->PPreferencesGameOptions->ContinueBigLevel = mLevelData.mBigLevel;
            data->PPreferencesGameOptions->saveOneFieldToPreferences("ContinueBigLevel");
        }
        if (SpawnerManager* spawners = SpawnerManager::instance.get()) {
            spawners->continueSpawnItem_All();
        }
        return;
    }

    // Stage 8 cleared: the all-clear sequence, its delays counted from now.
    if (state == GameState::game) {
        data->PPreferencesUser->IsClearAllLevel = true;
        data->PPreferencesUser->saveOneFieldToPreferences("IsClearAllLevel");
    }
    // Spawning stops and the bad items go at once; the remaining items stay until the last delayed
    // step clears them.
    if (SpawnerManager* spawners = SpawnerManager::instance.get()) {
        spawners->pauseSpawnItem_All();
        spawners->destroyBadItem_All();
    }
    const engine::Ref<InGameGUI> self(this);
    // The three delays all count from this call. The fade starts at 5 seconds and lasts 10, so it
    // is complete at 15, just when the ending screen comes up; control is taken at 12, while the
    // picture is still darkening.
    runLater(kAllClearFadeAfter, [self] {
        if (const InGameGUI* display = self.get()) {
            if (BlackClearScript* black = blackClear(display->node())) {
                black->fadeToBlack(kAllClearFadeSeconds);
            }
        }
    });
    runLater(kAllClearNoControlAfter, [] {
        if (WheelAdapterScript* adapter = WheelAdapterScript::instance.get()) {
            adapter->gameOverNoMoreControl();
        }
    });
    runLater(kAllClearEndAfter, [self] {
        if (SpawnerManager* spawners = SpawnerManager::instance.get()) {
            spawners->destroyItem_All();
        }
        if (Plane* car = Plane::instance.get()) {
            car->freezRotation();
            car->setUpRun();
        }
        // The run is over: its score goes to the leaderboard as at a game over.
        ScreenUtil::reportScore();
        if (const GUIManager* screens = GUIManager::instance.get();
            screens != nullptr && screens->AllClearGUI) {
            screens->AllClearGUI->setActive(true);
        } else {
            engine::Debug::logWarning("InGameGUI: no ending screen");
        }
        // The display is hidden last, and also when there is no ending screen.
        if (InGameGUI* display = self.get()) {
            display->node().setActive(false);
        }
    });
}

void InGameGUI::fadeToBlack() {
    if (BlackClearScript* black = blackClear(node())) {
        black->fadeToDarkGray(kBossFightFadeSeconds);
    }
    const engine::Ref<InGameGUI> self(this);
    // The fade takes 7 seconds and this fires at 8, which leaves one second of full dark before
    // the reload. The reload does not depend on self, so it happens even if the display is gone.
    runLater(kBossFightEndAfter, [self] {
        // The fight is over: its score goes to the leaderboard as at a game over.
        ScreenUtil::reportScore();
        if (InGameGUI* display = self.get()) {
            display->node().setActive(false);
        }
        engine::SceneManager::reloadActiveScene();
    });
}

// Hides only the main score; refreshNumbers goes on writing to the disabled text.
void InGameGUI::hideTextScore() {
    setTextEnabled(scoreText, false);
}

// onUpdate calls this too, so a pause by key, lost focus or lost controller plays the same sound
// and opens the same screen as the button.
void InGameGUI::OnPauseButtonClick() {
    ScreenUtil::playMenuButtonSound();
    if (PauseGUI* pause = screen<PauseGUI>(&GUIManager::pauseGUI)) {
        pause->Activate();
    } else {
        engine::Debug::logWarning("InGameGUI: no pause screen");
    }
}

void InGameGUI::OnTutorialButtonClick() {
    ScreenUtil::playMenuButtonSound();
    if (TutorialGUI* tutorial = screen<TutorialGUI>(&GUIManager::tutorialGUI)) {
        tutorial->Activate();
    } else {
        engine::Debug::logWarning("InGameGUI: no tutorial screen");
    }
}

void InGameGUI::checkKeyInCommandKey() {
    if (!engine::Input::getKeyDown(engine::KeyCode::P)) {
        return;
    }
    engine::Debug::log(std::string("UserKeyIn:") + "P" + " ");
    // The old value is kept because the flag flips before the time scale is chosen: the first
    // press turns false into true and sets 0, the second sets 1 again.
    const bool wasPaused = mIsPause;
    mIsPause = !mIsPause;
    engine::Time::setTimeScale(wasPaused ? 1.0f : 0.0f);
}

void InGameGUI::runLater(float pSeconds, std::function<void()> pAction) {
    SingletonBehaviourScript* delayed = SingletonBehaviourScript::instance.get();
    // Without the service the action is dropped, not run at once.
    if (delayed == nullptr) {
        engine::Debug::logWarning("InGameGUI: no delayed-run service");
        return;
    }
    // The wrapper ties the action to the present run, but not to this display; callers that use
    // the display have to capture a reference and check it themselves.
    delayed->startCoroutineDelayRun(pSeconds, VeltraGameManager::inCurrentRun(std::move(pAction)));
}
