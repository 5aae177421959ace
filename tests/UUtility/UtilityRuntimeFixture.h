#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/LogType.h"
#include "engine/core/Runtime.h"

namespace Assets::Scripts::UUtility::test {

// One engine log line as the notification gave it.
struct LoggedLine {
    std::string message;
    engine::LogType type;
};

// A headless runtime with frames of 1/8 s (exact in binary) and the engine log collected.
class UtilityRuntimeFixture : public ::testing::Test {
protected:
    static constexpr double kFrame = 0.125;

    UtilityRuntimeFixture() : mRuntime(makeOptions()) {
        mRuntime.logNotifier().logMessageReceived().add(
            [this](const std::string& message, const std::string&, engine::LogType type) {
                mLog.push_back({message, type});
            });
    }

    static engine::RuntimeOptions makeOptions() {
        engine::RuntimeOptions options;
        options.logToConsole = false;
        options.frameTime = kFrame;
        return options;
    }

    // Frames that make seconds of real time.
    static int frames(double seconds) { return static_cast<int>(seconds / kFrame + 0.5); }

    engine::Runtime mRuntime;
    std::vector<LoggedLine> mLog;
};

}  // namespace Assets::Scripts::UUtility::test
