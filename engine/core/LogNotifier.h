#pragma once

#include <string>
#include <thread>

#include "engine/core/Event.h"
#include "engine/core/LogType.h"

namespace engine {

// The engine log's message notification (message, stack trace, type), owned by the Runtime and
// raised by Debug for every line written on the main thread. Application exposes it as its
// log-message event. A line logged by a listener is written but not raised again. The stack trace
// is empty: the engine does not capture one.
class LogNotifier {
public:
    using MessageEvent = Event<const std::string&, const std::string&, LogType>;

    LogNotifier();

    MessageEvent& logMessageReceived() { return mEvent; }
    void notify(const std::string& message, const std::string& stackTrace, LogType type);

private:
    MessageEvent mEvent;
    std::thread::id mMainThread;
    bool mNotifying = false;
};

}  // namespace engine
