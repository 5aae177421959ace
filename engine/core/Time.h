#pragma once

#include <cstdint>

namespace engine {

// Game time of the current runtime (all zero without one). Inside onFixedUpdate, deltaTime() is the
// fixed step and time() the fixed time. Game code reads time only here, never the wall clock.
class Time {
public:
    Time() = delete;

    // Seconds of the last frame, clamped to maximumDeltaTime and scaled by timeScale.
    static float deltaTime();
    static float unscaledDeltaTime();
    // Scaled seconds since the runtime began.
    static float time();
    static double timeAsDouble();
    static float unscaledTime();
    static float fixedDeltaTime();
    static void setFixedDeltaTime(float seconds);
    static float fixedTime();
    static float timeScale();
    // 0 stops game time (waits, fixed steps); negative values become 0.
    static void setTimeScale(float scale);
    static float maximumDeltaTime();
    static void setMaximumDeltaTime(float seconds);
    static std::int64_t frameCount();
    static bool inFixedTimeStep();
    // Seconds on the backend's clock since the runtime began (the headless clock advances by the
    // frame time).
    static float realtimeSinceStartup();
};

}  // namespace engine
