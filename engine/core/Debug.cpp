/*
 * Passes each message through write, which sends it to the console, then the runtime's log file,
 * then its notifier. Without a runtime the console is the sole output.
 */
#include "engine/core/Debug.h"

#include <cstdio>
#include <string>

#include "engine/core/LogFile.h"
#include "engine/core/Runtime.h"

namespace engine {

void Debug::write(LogType type, std::string_view message) {
    Runtime* runtime = Runtime::current();
    // Plain log lines need both console options on; warnings, errors, exceptions and asserts need
    // just logToConsole.
    const bool toConsole =
        runtime == nullptr ||
        (runtime->options().logToConsole && (type != LogType::Log || runtime->options().consoleDebugLines));
    if (toConsole) {
        std::FILE* stream = type == LogType::Log ? stdout : stderr;
        // Written by length, because a string_view need not end in a null character.
        std::fwrite(message.data(), 1, message.size(), stream);
        std::fputc('\n', stream);
        // Standard output may be buffered, so it is flushed to keep its lines in step with the
        // error stream.
        if (stream == stdout) {
            std::fflush(stdout);
        }
    }
    if (LogFile* file = runtime != nullptr ? runtime->logFile() : nullptr) {
        file->write(type, message);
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
