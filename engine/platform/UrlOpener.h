#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/Environment.h"

namespace engine {

// Opens a web or mail address with the desktop's handler, xdg-open, found on PATH. The handler is
// started without a shell, the address as its one argument, and is not waited for; its exit status
// is collected on later calls and a failure written to stderr. Only http, https and mailto
// addresses are opened.
class UrlOpener {
public:
    static constexpr const char* kHandlerName = "xdg-open";

    explicit UrlOpener(Environment pEnvironment = Environment());
    ~UrlOpener();
    UrlOpener(const UrlOpener&) = delete;
    UrlOpener& operator=(const UrlOpener&) = delete;

    // True when the handler was started; false, with one error line, when the address is refused,
    // there is no handler or it cannot be started.
    bool open(std::string_view pUrl);

    // An http or https address with a host, or a mailto address, free of control characters.
    static bool isAllowed(std::string_view pUrl);
    // The handler's full path: the first absolute folder of PATH holding an executable xdg-open.
    std::optional<std::string> findHandler() const;
    // Collects handlers that have ended, without waiting; returns how many are still running.
    std::size_t reapFinished();

private:
    Environment mEnvironment;
    std::vector<int> mRunning;
};

}  // namespace engine
