#pragma once

#include <optional>

#include "Assets/Scripts/VeltraBaseProject/GameState.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Cloneable.h"

// Starts a run on its first frame when one was asked for before the scene was (re)loaded: the
// program's quick start and the "play again" of the game-over screen.
class RunStarter : public engine::Behaviour {
    ENGINE_CLONEABLE(RunStarter)
public:
    RunStarter() = default;
    RunStarter(const RunStarter&) = default;

    // The next scene built starts a run in that state.
    static void requestRun(GameState state) { sRequested = state; }
    static bool runRequested() { return sRequested.has_value(); }

protected:
    void onStart() override;

private:
    static inline std::optional<GameState> sRequested;
};
