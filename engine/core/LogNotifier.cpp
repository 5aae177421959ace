/*
 * Passes log messages to listeners, dropping those from other threads or raised during a
 * notification.
 */
#include "engine/core/LogNotifier.h"

namespace engine {

LogNotifier::LogNotifier() : mMainThread(std::this_thread::get_id()) {}

void LogNotifier::notify(const std::string& message, const std::string& stackTrace, LogType type) {
    if (mNotifying || std::this_thread::get_id() != mMainThread) {
        return;
    }
    mNotifying = true;
    // Clears the flag on scope exit, even if a listener throws.
    struct Reset {
        bool& flag;
        ~Reset() { flag = false; }
    } reset{mNotifying};
    mEvent.invoke(message, stackTrace, type);
}

}  // namespace engine
