#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "Assets/Scripts/VeltraBaseProject/GameState.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Cloneable.h"
#include "engine/core/Event.h"
#include "engine/core/LogType.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

class Timer;

// The spine of a run: holds the game state, starts a run (normal play or a boss fight), resets
// the field for it and ends it when the player's car is destroyed. Optionally writes the engine's
// error lines to a log file of its own.
class VeltraGameManager : public engine::Behaviour {
    ENGINE_CLONEABLE(VeltraGameManager)
public:
    VeltraGameManager() = default;
    // The copy registers its own log handler on creation.
    VeltraGameManager(const VeltraGameManager& other);

    // Registers HandleAppLog with the engine's log notification on creation.
    bool mIsHandleAppLog = false;
    // Quits the application after HandleAppLog handled an entry.
    bool mIsQuitWhenException = false;
    // The persistent data folder + "/MyLog/", set on creation.
    std::string mLogFolder;
    // The on-screen driving controls: shown while a run is played, hidden at game over.
    engine::Ref<engine::SceneNode> gameWheelControl;
    static inline engine::Ref<VeltraGameManager> instance;
    // The run's elapsed-time counter; reset at the start of a run.
    engine::Ref<Timer> timer;
    GameState gameState = GameState::menu;
    // Set by the one-more-chance screen when the extra chance is declined.
    bool oneMoreChanceUsed = false;

    void StartGame(GameState pGameState);
    void ResetGame(bool resetScore, bool resetOneMoreChance);
    // Ends the run; the game-over screen follows after delay seconds of game time.
    void GameOver(float delay);
    // The app-log handler: appends Error, Assert and Exception lines to a file per second.
    void HandleAppLog(const std::string& condition, const std::string& stackTrace, engine::LogType type);

    // The number of the current run: a new one when a run starts and when it ends, unique in the
    // process, so that work scheduled during a run can tell whether that run still goes on.
    std::uint32_t getRunSerial() const { return mRunSerial; }
    // pAction bound to the run going on now: when called later it runs only if that run still
    // goes on (not after its game over, a new run or a scene reload). Without a manager it never
    // runs.
    static std::function<void()> inCurrentRun(std::function<void()> pAction);

protected:
    void onCreate() override;
    void onStart() override;
    void onDestroy() override;

private:
    engine::Routine GameOverCoroutine(float delay);
    void advanceRunSerial();

    engine::Event<const std::string&, const std::string&, engine::LogType>::Id mLogHandlerId = 0;
    std::uint32_t mRunSerial = 0;
    static inline std::uint32_t sLastRunSerial = 0;
};
