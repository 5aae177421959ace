#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Cloneable.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

// The run's elapsed time: counts, at the end of every frame, the frame time while the game state
// is `game`.
class Timer : public engine::Behaviour {
    ENGINE_CLONEABLE(Timer)
public:
    static inline engine::Ref<Timer> instance;

    Timer() = default;
    Timer(const Timer& other) = default;

    // Seconds played in normal play in the current run.
    float timer = 0.0f;

protected:
    void onCreate() override;
    void onStart() override;

private:
    engine::Routine countTime();
};
