/*
 * Forks a child that tries to take the lock and reports the outcome as one byte over a pipe, so
 * the constructor returns only once that outcome is known. A second pipe keeps the child waiting
 * until the parent closes its end.
 */
#pragma once

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "engine/platform/DataFolderLock.h"

// Another process that holds a data folder's lock until it is told to go, or killed.
class FolderHolder {
public:
    explicit FolderHolder(const std::filesystem::path& pFolder) {
        int ready[2];
        int stop[2];
        if (::pipe(ready) != 0 || ::pipe(stop) != 0) {
            return;
        }
        mChild = ::fork();
        if (mChild == 0) {
            ::close(ready[0]);
            ::close(stop[1]);
            std::string error;
            bool isBusy = false;
            const auto lock = engine::DataFolderLock::acquire(pFolder, error, isBusy);
            const char held = lock ? 'y' : 'n';
            if (::write(ready[1], &held, 1) != 1) {
                ::_exit(2);
            }
            char ignored = 0;
            while (::read(stop[0], &ignored, 1) > 0) {
            }
            ::_exit(0);
        }
        ::close(ready[1]);
        ::close(stop[0]);
        mStop = stop[1];
        char held = 'n';
        // If the fork failed or the child died before reporting, the read meets end of file,
        // because the parent has closed its own write end, and the result is false.
        mIsHolding = ::read(ready[0], &held, 1) == 1 && held == 'y';
        ::close(ready[0]);
    }
    ~FolderHolder() {
        // Closing comes before waiting: end of file is what ends the child's read loop, so waitpid
        // first would block.
        if (mStop >= 0) {
            ::close(mStop);
        }
        if (mChild > 0) {
            int status = 0;
            ::waitpid(mChild, &status, 0);
        }
    }
    FolderHolder(const FolderHolder&) = delete;
    FolderHolder& operator=(const FolderHolder&) = delete;

    bool isHolding() const { return mIsHolding; }
    // Ends the holder as a crash would: the kernel alone releases the lock.
    void kill() {
        ::kill(mChild, SIGKILL);
        int status = 0;
        ::waitpid(mChild, &status, 0);
        // The child is already reaped, so the destructor must not wait for it again.
        mChild = -1;
    }

private:
    pid_t mChild = -1;
    int mStop = -1;
    bool mIsHolding = false;
};
