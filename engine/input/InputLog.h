#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/FrameClock.h"
#include "engine/input/InputEvent.h"
#include "engine/input/InputState.h"
#include "engine/storage/SettingValue.h"

namespace engine {

// One recorded frame: its time step as the clock took it, the screen's size, and the events the
// input state applied.
struct RecordedFrame {
    double delta = 0.0;
    int screenWidth = 0;
    int screenHeight = 0;
    std::vector<InputEvent> events;
};

// What a replay needs to go the way the session went, from the scene load the log began at: the
// scene's name, the clock, the devices, the screen and the stored settings as they were then, the
// seed the random source started from, and every frame since.
struct InputLog {
    std::string scene;
    std::uint64_t seed = 0;
    // The program's own state at the load (InputRecorder::StateSaver).
    std::string state;
    FrameClock clock;
    InputState::Devices devices;
    int screenWidth = 0;
    int screenHeight = 0;
    float dpi = 0.0f;
    SettingsMap settings;
    std::vector<RecordedFrame> frames;
};

}  // namespace engine
