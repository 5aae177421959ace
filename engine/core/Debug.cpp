#include "engine/core/Debug.h"

#include <cstdio>
#include <string>

#include "engine/core/Runtime.h"

namespace engine {

void Debug::write(LogType type, std::string_view message) {
    Runtime* runtime = Runtime::current();
    if (runtime == nullptr || runtime->options().logToConsole) {
        std::FILE* stream = type == LogType::Log ? stdout : stderr;
        std::fwrite(message.data(), 1, message.size(), stream);
        std::fputc('\n', stream);
        if (stream == stdout) {
            std::fflush(stdout);
        }
    }
    if (runtime != nullptr) {
        runtime->logNotifier().notify(std::string(message), std::string(), type);
    }
}

void Debug::log(std::string_view message) {
    write(LogType::Log, message);
}

void Debug::logWarning(std::string_view message) {
    write(LogType::Warning, message);
}

void Debug::logError(std::string_view message) {
    write(LogType::Error, message);
}

void Debug::logException(const std::exception& exception) {
    write(LogType::Exception, exception.what());
}

void Debug::logAssertion(std::string_view message) {
    write(LogType::Assert, message);
}

}  // namespace engine
