#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/LogType.h"
#include "engine/core/Runtime.h"
#include "support/TempFolder.h"

namespace Assets::Scripts::UUtility::test {

// A headless runtime over a data folder of its own, with a chosen device identifier, that can be
// closed and opened again on the same folder (a new launch) or as another device.
class PrefRuntimeFixture : public ::testing::Test {
protected:
    static constexpr const char* kDeviceA = "0123456789abcdef0123456789abcdef";
    static constexpr const char* kDeviceB = "fedcba9876543210fedcba9876543210";

    struct LoggedLine {
        std::string message;
        engine::LogType type;
    };

    PrefRuntimeFixture() { openOnDevice(kDeviceA); }

    void open() {
        engine::RuntimeOptions options;
        options.logToConsole = false;
        options.dataDir = mFolder.path();
        mRuntime.emplace(options);
        mRuntime->logNotifier().logMessageReceived().add(
            [this](const std::string& message, const std::string&, engine::LogType type) {
                mLog.push_back({message, type});
            });
    }
    void close() { mRuntime.reset(); }
    void reopen() {
        close();
        open();
    }
    void openOnDevice(const std::string& pDeviceId) {
        close();
        TempFolder::write(mFolder / "device-id", pDeviceId + "\n");
        open();
    }

    // Lines that contain the text.
    int countLogged(std::string_view pText) const {
        return static_cast<int>(std::count_if(mLog.begin(), mLog.end(), [&](const LoggedLine& line) {
            return line.message.find(pText) != std::string::npos;
        }));
    }
    std::vector<std::string> messages() const {
        std::vector<std::string> lines;
        for (const auto& line : mLog) {
            lines.push_back(line.message);
        }
        return lines;
    }

    // The bytes of the settings database and its journal files, as written on disk.
    std::string databaseBytes() const {
        std::string bytes;
        for (const char* suffix : {"", "-wal", "-journal"}) {
            bytes += TempFolder::read(mFolder / (std::string("settings.db") + suffix));
        }
        return bytes;
    }

    TempFolder mFolder;
    std::optional<engine::Runtime> mRuntime;
    std::vector<LoggedLine> mLog;
};

}  // namespace Assets::Scripts::UUtility::test
