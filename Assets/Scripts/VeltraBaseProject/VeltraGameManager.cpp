/*
 * Takes a run from start to game over and switches the other managers to match. StartGame resets
 * the run, opens the in-game screen and holds the police back for a few seconds; GameOver stops
 * scoring and spawning, then leaves the sound, the score report and the end screen to a delayed
 * coroutine. Helpers are looked up through their instances and skipped when absent. A serial that
 * changes on creation, start and end of a run lets inCurrentRun drop actions left over from an
 * earlier one.
 */
#include "Assets/Scripts/VeltraBaseProject/VeltraGameManager.h"

#include <filesystem>
#include <fstream>
#include <system_error>
#include <utility>

#include "Assets/GameEngine/ItemDestroyer.h"
#include "Assets/GameEngine/Plane.h"
#include "Assets/GameEngine/SoundsManager.h"
#include "Assets/GameEngine/SpawnInPlaneRadius.h"
#include "Assets/GameEngine/SpawnerManager.h"
#include "Assets/Leaderboard/Leaderboard.h"
#include "Assets/Scripts/AView/Review/RunEvents.h"
#include "Assets/Scripts/CUtility/Lang/CDateText.h"
#include "Assets/Scripts/CUtility/Lang/CDateTime.h"
#include "Assets/Scripts/UUtility/Behaviour/SingletonBehaviourScript.h"
#include "Assets/Scripts/UUtility/Extend_Billbo/S_BillboScript.h"
#include "Assets/Scripts/VeltraBaseProject/BackgroundMusic.h"
#include "Assets/Scripts/VeltraBaseProject/DebugMode.h"
#include "Assets/Scripts/VeltraBaseProject/GUIScripts/GUIManager.h"
#include "Assets/Scripts/VeltraBaseProject/PlayerManager.h"
#include "Assets/Scripts/VeltraBaseProject/ScoreHandler.h"
#include "Assets/Scripts/VeltraBaseProject/Timer.h"
#include "Assets/Scripts/WheelHintFadeOutScript.h"
#include "engine/core/Debug.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneNode.h"
#include "engine/core/WaitSeconds.h"
#include "engine/platform/Application.h"
#include "engine/storage/StoredSettings.h"

using Assets::Scripts::CUtility::Lang::CDateText;
using Assets::Scripts::CUtility::Lang::CDateTime;
using Assets::Scripts::UUtility::Behaviour::SingletonBehaviourScript;
using Assets::Scripts::UUtility::Extend_Billbo::S_BillboScript;

namespace {

constexpr float kPoliceHoldSeconds = 5.0f;

void setNodeActive(const engine::Ref<engine::SceneNode>& pNode, bool pActive) {
    if (engine::SceneNode* node = pNode.get()) {
        node->setActive(pActive);
    }
}

void fadeMusic(bool pIn) {
    BackgroundMusic* music = BackgroundMusic::instance.get();
    if (music == nullptr) {
        engine::Debug::logWarning("VeltraGameManager: no BackgroundMusic");
        return;
    }
    if (pIn) {
        music->PlayMusic();
    }
    // Started on the music object, so the fade belongs to that object and not to this manager.
    music->startRoutine(music->fadeMusic(pIn));
}

// Fades the steering hint and, unless police are switched off, lets the police spawner release.
void releasePolice() {
    if (WheelHintFadeOutScript* hint = WheelHintFadeOutScript::instance.get()) {
        hint->fadeout();
    }
    // Tested after the hint has been faded, so the hint goes away even when police are switched
    // off.
    if (DebugMode::IsStopSpawnPolice) {
        return;
    }
    SpawnerManager* spawners = SpawnerManager::instance.get();
    if (spawners != nullptr && spawners->policeSpawner) {
        spawners->policeSpawner->mIsContinueSpawnItem = true;
    }
}

}  // namespace

// The log handler id and the run serial are left out on purpose of ownership: with a copied id,
// the copy's onDestroy would remove the handler of its source.
VeltraGameManager::VeltraGameManager(const VeltraGameManager& other)
    : engine::Behaviour(other),
      mIsHandleAppLog(other.mIsHandleAppLog),
      mIsQuitWhenException(other.mIsQuitWhenException),
      mLogFolder(other.mLogFolder),
      gameWheelControl(other.gameWheelControl),
      timer(other.timer),
      gameState(other.gameState),
      oneMoreChanceUsed(other.oneMoreChanceUsed) {}

void VeltraGameManager::onCreate() {
    instance = this;
    advanceRunSerial();
    // The trailing slash is needed because HandleAppLog appends the file name directly.
    mLogFolder = engine::Application::persistentDataPath() + "/MyLog/";
    if (mIsHandleAppLog) {
        // The lambda holds this, so the id is kept for onDestroy to remove the handler before the
        // pointer dangles.
        mLogHandlerId = engine::Application::logMessageReceived().add(
            [this](const std::string& pCondition, const std::string& pStackTrace, engine::LogType pType) {
                HandleAppLog(pCondition, pStackTrace, pType);
            });
    }
}

void VeltraGameManager::onStart() {
    engine::Application::setTargetFrameRate(60);
}

void VeltraGameManager::onDestroy() {
    // An id of 0 stands for no handler, as when mIsHandleAppLog was off at creation.
    if (mLogHandlerId != 0) {
        engine::Application::logMessageReceived().remove(mLogHandlerId);
        mLogHandlerId = 0;
    }
}

void VeltraGameManager::StartGame(GameState pGameState) {
    // Done first, so actions wrapped during the previous run are already void when the steps below
    // run.
    advanceRunSerial();
    // The records as the last run left them, however it ended, repair a damaged file later.
    engine::StoredSettings::keepLastGoodCopy();
    fadeMusic(true);
    // Comes before the in-game screen is shown, so the screen finds the scores and the timer at
    // zero.
    ResetGame(true, true);
    if (ScoreHandler* score = ScoreHandler::instance.get()) {
        score->incrementNumberOfGames();
    } else {
        engine::Debug::logWarning("VeltraGameManager.StartGame: no ScoreHandler");
    }
    if (GUIManager* gui = GUIManager::instance.get()) {
        gui->ShowInGameGUI();
    }
    if (S_BillboScript* banner = S_BillboScript::getInstance()) {
        banner->hideBanner();
    }
    gameState = pGameState;
    // GameOver switched counting off, so the two playing states switch it on again; another state
    // leaves it as it is.
    if (gameState == GameState::game || gameState == GameState::bossmode) {
        if (ScoreHandler* score = ScoreHandler::instance.get()) {
            score->setIsCountScore(true);
        }
    }
    // GameOverCoroutine hides the wheel control and ResetGame shows it only when it had no car, so
    // a run that reuses its car depends on this line.
    setNodeActive(gameWheelControl, true);
    SpawnerManager* spawners = SpawnerManager::instance.get();
    if (spawners != nullptr && spawners->policeSpawner) {
        // Cleared before the delayed call is set up; releasePolice turns it on again after 5
        // seconds unless DebugMode forbids it.
        spawners->policeSpawner->mIsContinueSpawnItem = false;
    }
    if (SingletonBehaviourScript* service = SingletonBehaviourScript::instance.get()) {
        service->startCoroutineDelayRun(kPoliceHoldSeconds, releasePolice);
    } else {
        engine::Debug::logWarning("VeltraGameManager.StartGame: no SingletonBehaviourScript");
    }
    // Raised last, so listeners find the new state and the reset scores in place.
    Assets::Scripts::AView::Review::RunEvents::runStarted.invoke(pGameState);
}

void VeltraGameManager::ResetGame(bool resetScore, bool resetOneMoreChance) {
    // A car still in the scene is kept; one is spawned only when there is none.
    if (!Plane::instance) {
        if (PlayerManager* players = PlayerManager::instance.get()) {
            players->SpawnNewPlane();
        } else {
            engine::Debug::logWarning("VeltraGameManager.ResetGame: no PlayerManager");
        }
        setNodeActive(gameWheelControl, true);
    }
    // Independent of both flags, so a reset that keeps the score still clears the items.
    if (ItemDestroyer* destroyer = ItemDestroyer::instance.get()) {
        destroyer->ClearAllItems();
    }
    if (resetOneMoreChance) {
        oneMoreChanceUsed = false;
    }
    if (resetScore) {
        if (ScoreHandler* score = ScoreHandler::instance.get()) {
            // The same three fields as in ScoreHandler::reset; a new per-run value has to be added
            // in both places.
            score->highscoreScoredInThisSession = false;
            score->score = 0;
            score->secondaryScore = 0;
        }
        if (Timer* runTimer = timer.get()) {
            // The Timer's routine is not restarted; it goes on adding from 0.
            runTimer->timer = 0.0f;
        }
    }
}

void VeltraGameManager::GameOver(float delay) {
    // Ending a run also changes the serial, so actions bound to it lapse here and not only at the
    // next start.
    advanceRunSerial();
    Assets::Scripts::AView::Review::RunEvents::runEnded.invoke();
    if (ScoreHandler* score = ScoreHandler::instance.get()) {
        // Switched off before the delay, so points arriving meanwhile do not alter the score
        // reported after it.
        score->setIsCountScore(false);
    }
    if (SpawnerManager* spawners = SpawnerManager::instance.get()) {
        spawners->pauseSpawnItem_All();
    }
    fadeMusic(false);
    startRoutine(GameOverCoroutine(delay));
}

engine::Routine VeltraGameManager::GameOverCoroutine(float delay) {
    // Set ahead of the wait, so Timer adds nothing while the delay runs.
    gameState = GameState::gameover;
    setNodeActive(gameWheelControl, false);
    co_await engine::waitSeconds(delay);
    if (SoundsManager* sounds = SoundsManager::instance.get()) {
        sounds->PlayGameOverSound();
    }
    if (S_BillboScript* banner = S_BillboScript::getInstance()) {
        banner->showBanner();
    }
    // Looked up after the wait, because an object found before it could be gone by now.
    Leaderboard* board = Leaderboard::instance.get();
    const ScoreHandler* score = ScoreHandler::instance.get();
    if (board != nullptr && score != nullptr) {
        board->reportScore(score->score);
    }
    engine::StoredSettings::keepLastGoodCopy();
    if (GUIManager* gui = GUIManager::instance.get()) {
        gui->ShowGameOverGUI();
        setNodeActive(gui->inGameGUI, false);
    }
}

void VeltraGameManager::advanceRunSerial() {
    // The counter is shared by all managers: after 7 this run gets 8 and the next change gets 9,
    // so a replaced manager does not repeat a recent serial.
    mRunSerial = ++sLastRunSerial;
}

// Wraps an action so that it runs only while the run in which it was wrapped lasts. Wrapped at
// serial 8, it runs while mRunSerial is 8 and does nothing once GameOver has made it 9.
std::function<void()> VeltraGameManager::inCurrentRun(std::function<void()> pAction) {
    const engine::Ref<VeltraGameManager> manager = instance;
    // With no manager the captured reference is null, so the wrapped action does not run at all;
    // the 0 is only a filler.
    const std::uint32_t serial = manager ? manager->mRunSerial : 0;
    return [manager, serial, action = std::move(pAction)] {
        const VeltraGameManager* current = manager.get();
        // The manager is tested before its serial is read, and an empty action is skipped because
        // calling an empty std::function throws.
        if (current != nullptr && current->mRunSerial == serial && action) {
            action();
        }
    };
}

void VeltraGameManager::HandleAppLog(const std::string& condition, const std::string& stackTrace,
                                     engine::LogType type) {
    // Other log types leave here, before the quit test at the end, so a warning cannot close the
    // application.
    if (type != engine::LogType::Error && type != engine::LogType::Assert &&
        type != engine::LogType::Exception) {
        return;
    }
    std::error_code error;
    const std::filesystem::path folder(mLogFolder);
    // The error_code overloads report failure without throwing. If the folder cannot be made, the
    // directory test below fails, no file is written and the quit test still runs.
    if (!std::filesystem::exists(folder, error)) {
        std::filesystem::create_directories(folder, error);
    }
    if (std::filesystem::is_directory(folder, error)) {
        const CDateTime now = CDateTime::now();
        const std::string fileName = mLogFolder + CDateText::format(now, "yyyy_MM_dd HH_mm_ss") + ".txt";
        // Names are exact to the second, so append mode lets two errors in one second share a
        // file. Binary mode keeps "\r\n" as written; text mode on Windows would turn it into
        // "\r\r\n".
        std::ofstream file(fileName, std::ios::binary | std::ios::app);
        if (file) {
            file << "[time]:" << CDateText::format(now, "yyyy/MM/dd HH:mm:ss") << "\r\n";
            file << "[type]:" << engine::logTypeName(type) << "\r\n";
            file << "[condition]:" << condition << "\r\n";
            file << "[stack trace]:" << stackTrace << "\r\n";
        }
    }
    // Comes after the block that owns the stream, so the file is closed before quitting is
    // requested.
    if (mIsQuitWhenException) {
        engine::Application::quit();
    }
}
