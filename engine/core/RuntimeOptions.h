#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>

#include "engine/core/Backend.h"

namespace engine {

class IBackend;

// How a runtime is made.
struct RuntimeOptions {
    Backend backend = Backend::Headless;
    // Makes the backend for Backend::SDL (the SDL layer provides it); when it is missing, or for
    // Headless, the headless backend is used.
    std::function<std::unique_ptr<IBackend>()> backendFactory;
    // Seconds per frame of the headless backend.
    double frameTime = 1.0 / 60.0;
    // The Assets/Resources folder; when empty, the one next to the executable, share/NAME/Resources
    // beside its folder (installed), or the one in the current folder.
    std::filesystem::path resourcesDir;
    // The persistent data folder (--data-dir); when empty, the platform layer chooses.
    std::filesystem::path dataDir;
    // Seed of the shared random source (--seed); none seeds from the clock.
    std::optional<std::uint64_t> seed;
    // Write log lines to stdout / stderr (the log notification is raised either way).
    bool logToConsole = true;
    // With logToConsole, the plain lines (LogType::Log) too; off: warnings and errors only.
    bool consoleDebugLines = true;
    // The engine log's file (see LogFile), every line; empty: none.
    std::filesystem::path logFile;
};

}  // namespace engine
