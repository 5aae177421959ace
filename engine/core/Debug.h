#pragma once

#include <exception>
#include <string_view>

#include "engine/core/LogType.h"

namespace engine {

// The engine log: one line per call, messages to the standard output (unless the runtime keeps them
// off the terminal), warnings, errors and exceptions to the error stream; each also goes to the
// runtime's log file and is raised through its LogNotifier.
class Debug {
public:
    Debug() = delete;

    static void log(std::string_view message);
    static void logWarning(std::string_view message);
    static void logError(std::string_view message);
    // The exception's message at the Exception level.
    static void logException(const std::exception& exception);
    static void logAssertion(std::string_view message);
    static void write(LogType type, std::string_view message);
};

}  // namespace engine
