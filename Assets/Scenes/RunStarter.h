#pragma once

#include <optional>
#include <string>

#include "Assets/Scripts/VeltraBaseProject/GameState.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Cloneable.h"

// Starts a run on its first frame when one was asked for before the scene was (re)loaded: the
// program's quick start and the "play again" of the game-over screen. The program's command line
// may ask instead for a boss fight or a screen, opened as the menu's buttons open them.
class RunStarter : public engine::Behaviour {
    ENGINE_CLONEABLE(RunStarter)
public:
    RunStarter() = default;
    RunStarter(const RunStarter&) = default;

    // The next scene built starts a run in that state.
    static void requestRun(GameState state) { sRequested = state; }
    static bool runRequested() { return sRequested.has_value(); }
    // The next scene built starts the fight against the boss of pStage, as the boss selection does.
    static void requestBossFight(int pStage) { sBossFight = pStage; }
    // The next scene built opens the screen pName: "shop", "bosses", "language", "ranking" or
    // "ending" (another name is an error line).
    static void requestScreen(std::string pName) { sScreen = std::move(pName); }
    // What the next scene built starts with, taken and put back as a whole (a replay loads the scene
    // again as it was loaded).
    struct Requests {
        std::optional<GameState> run;
        std::optional<int> bossFight;
        std::optional<std::string> screen;
    };
    static Requests requests() { return {sRequested, sBossFight, sScreen}; }
    static void setRequests(const Requests& pRequests) {
        sRequested = pRequests.run;
        sBossFight = pRequests.bossFight;
        sScreen = pRequests.screen;
    }

protected:
    void onStart() override;

private:
    static void openScreen(const std::string& pName);

    static inline std::optional<GameState> sRequested;
    static inline std::optional<int> sBossFight;
    static inline std::optional<std::string> sScreen;
};
