#pragma once

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>

// Runs pRun in a child process for which pFolder and every file in it can be read but not written:
// their write bits are cleared, and a child of root (whom permissions do not stop) also drops to the
// "nobody" user. What pRun returns (empty: all went well) comes back from the call; the permissions
// are restored afterwards.
inline std::string runWithoutWriteAccess(const std::filesystem::path& pFolder,
                                         const std::function<std::string()>& pRun) {
    namespace fs = std::filesystem;
    constexpr uid_t kNobody = 65534;
    const auto readOnly = fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read;
    const auto execute = fs::perms::owner_exec | fs::perms::group_exec | fs::perms::others_exec;
    for (const auto& entry : fs::directory_iterator(pFolder)) {
        fs::permissions(entry.path(), readOnly | (entry.is_directory() ? execute : fs::perms::none));
    }
    fs::permissions(pFolder, readOnly | execute);
    int fds[2];
    if (::pipe(fds) != 0) {
        return "no pipe";
    }
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(fds[0]);
        std::string result;
        if (::geteuid() == 0 && (::setgid(kNobody) != 0 || ::setuid(kNobody) != 0)) {
            result = "cannot drop to the nobody user";
        } else {
            result = pRun();
        }
        const ssize_t wrote = ::write(fds[1], result.data(), result.size());
        ::_exit(wrote == static_cast<ssize_t>(result.size()) ? 0 : 1);
    }
    ::close(fds[1]);
    std::string result;
    char buffer[512];
    ssize_t got = 0;
    while ((got = ::read(fds[0], buffer, sizeof buffer)) > 0) {
        result.append(buffer, static_cast<std::size_t>(got));
    }
    ::close(fds[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        result += " (the child ended with status " + std::to_string(status) + ")";
    }
    fs::permissions(pFolder, fs::perms::owner_all);
    for (const auto& entry : fs::directory_iterator(pFolder)) {
        fs::permissions(entry.path(), fs::perms::owner_read | fs::perms::owner_write |
                                          (entry.is_directory() ? fs::perms::owner_exec : fs::perms::none));
    }
    return result;
}
