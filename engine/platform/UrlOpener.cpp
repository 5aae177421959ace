/*
 * Checks an address, finds the handler and starts it as a child process, whose id is kept until
 * its exit is collected. open first collects ended children, then goes through isAllowed,
 * findHandler and posix_spawn, leaving at the first step that fails. mRunning is what the calls
 * share: open adds to it and reapFinished rebuilds it, with no locking around either.
 */
#include "engine/platform/UrlOpener.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

extern char** environ;

namespace engine {

namespace {

void errorLine(const std::string& pMessage) {
    std::fprintf(stderr, "openURL: %s\n", pMessage.c_str());
}

std::string lowerAscii(std::string_view pText) {
    std::string out(pText);
    for (char& c : out) {
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
    }
    return out;
}

// The scheme before the first ":", lower-cased; empty when there is none.
std::string schemeOf(std::string_view pUrl) {
    const std::size_t colon = pUrl.find(':');
    if (colon == std::string_view::npos || colon == 0) {
        return {};
    }
    for (std::size_t i = 0; i < colon; ++i) {
        const char c = pUrl[i];
        const bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
        const bool other = (c >= '0' && c <= '9') || c == '+' || c == '-' || c == '.';
        // Digits and "+", "-", "." count only after a first letter, so "1http:" has no scheme.
        if (!letter && !(i > 0 && other)) {
            return {};
        }
    }
    return lowerAscii(pUrl.substr(0, colon));
}

}  // namespace

UrlOpener::UrlOpener(Environment pEnvironment) : mEnvironment(std::move(pEnvironment)) {}

UrlOpener::~UrlOpener() {
    // Does not wait, so a handler still running is neither stopped nor held up.
    reapFinished();
}

bool UrlOpener::isAllowed(std::string_view pUrl) {
    for (const char c : pUrl) {
        // Plain char may be signed; a UTF-8 byte such as 0xC3 would then be negative, fall below
        // 0x20 and be refused.
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7f) {
            return false;
        }
    }
    const std::string scheme = schemeOf(pUrl);
    if (scheme == "mailto") {
        return true;
    }
    if (scheme != "http" && scheme != "https") {
        return false;
    }
    const std::string_view rest = pUrl.substr(scheme.size() + 1);
    return rest.size() > 2 && rest.starts_with("//") && rest.find_first_of("/?#", 2) != 2;
}

std::optional<std::string> UrlOpener::findHandler() const {
    // The usual folders stand in only for an unset PATH; one set to nothing holds a single empty
    // entry and finds no handler.
    const std::string path = mEnvironment.get("PATH").value_or("/usr/local/bin:/usr/bin:/bin");
    std::size_t start = 0;
    while (start <= path.size()) {
        std::size_t end = path.find(':', start);
        if (end == std::string::npos) {
            end = path.size();
        }
        const std::string folder = path.substr(start, end - start);
        // Moved on before the checks, so that continue goes to the next entry. After the last one
        // start is past the length and the loop ends.
        start = end + 1;
        // Empty and relative entries name the current folder: never run a handler from there.
        if (folder.empty() || folder.front() != '/') {
            continue;
        }
        const std::string candidate = folder + "/" + kHandlerName;
        struct stat info {};
        // Folders can pass the X_OK test as well, hence the test for a regular file. stat follows
        // links, so a link to an executable file counts.
        if (::stat(candidate.c_str(), &info) == 0 && S_ISREG(info.st_mode) &&
            ::access(candidate.c_str(), X_OK) == 0) {
            return candidate;
        }
    }
    return std::nullopt;
}

bool UrlOpener::open(std::string_view pUrl) {
    // Done before the address is checked, so even a refused call clears ended handlers, which
    // would otherwise stay as zombies.
    reapFinished();
    if (!isAllowed(pUrl)) {
        const std::string scheme = schemeOf(pUrl);
        // Names the scheme alone, cut to 32 characters, and not the address.
        errorLine("refused to open an address that is not http, https or mailto" +
                  (scheme.empty() ? std::string() : " (scheme \"" + scheme.substr(0, 32) + "\")") +
                  " or holds control characters");
        return false;
    }
    const std::optional<std::string> handler = findHandler();
    if (!handler) {
        errorLine(std::string("no handler to open the address: ") + kHandlerName + " is not on PATH");
        return false;
    }
    // argv needs writable text ending in a null, which a string_view does not promise, so both
    // arguments are copied.
    std::string url(pUrl);
    std::string name(kHandlerName);
    char* const argv[] = {name.data(), url.data(), nullptr};

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The handler reads end of file at once instead of sharing the program's input.
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    pid_t child = 0;
    // The error number is the return value, not errno. The child gets the process's own
    // environment, not mEnvironment.
    const int error = posix_spawn(&child, handler->c_str(), &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0) {
        errorLine("cannot start " + *handler + ": " + std::strerror(error));
        return false;
    }
    mRunning.push_back(child);
    return true;
}

std::size_t UrlOpener::reapFinished() {
    std::vector<int> still;
    for (const int child : mRunning) {
        int status = 0;
        const pid_t done = ::waitpid(child, &status, WNOHANG);
        // Zero means still running. With any other result the child leaves the list, so a failure
        // is reported once.
        if (done == 0) {
            still.push_back(child);
        } else if (done == child && !(WIFEXITED(status) && WEXITSTATUS(status) == 0)) {
            errorLine(std::string(kHandlerName) + " failed to open an address (" +
                      (WIFEXITED(status) ? "exit status " + std::to_string(WEXITSTATUS(status))
                                         : "signal " + std::to_string(WTERMSIG(status))) +
                      ")");
        }
    }
    mRunning = std::move(still);
    return mRunning.size();
}

}  // namespace engine
