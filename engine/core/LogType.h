#pragma once

#include <string_view>

namespace engine {

// The level of an engine log line.
enum class LogType {
    Error = 0,
    Assert = 1,
    Warning = 2,
    Log = 3,
    Exception = 4,
};

// "Error", "Assert", "Warning", "Log", "Exception".
constexpr std::string_view logTypeName(LogType type) {
    switch (type) {
        case LogType::Error:
            return "Error";
        case LogType::Assert:
            return "Assert";
        case LogType::Warning:
            return "Warning";
        case LogType::Log:
            return "Log";
        case LogType::Exception:
            return "Exception";
    }
    return "Log";
}

}  // namespace engine
