#include "engine/platform/DataFolderLock.h"

#include <fcntl.h>
#include <pthread.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <map>
#include <mutex>
#include <utility>

namespace engine {

namespace {

using FolderId = std::pair<unsigned long, unsigned long>;

std::mutex& registryMutex() {
    static std::mutex sMutex;
    return sMutex;
}

std::map<FolderId, std::weak_ptr<DataFolderLock>>& locks() {
    static std::map<FolderId, std::weak_ptr<DataFolderLock>> sLocks;
    return sLocks;
}

// The locks this process holds, by the folder's device and inode. A forked child starts with none of
// its own: what it inherited are its parent's, and asking again must find the folder held.
std::map<FolderId, std::weak_ptr<DataFolderLock>>& registry() {
    static const bool sForkHandled = [] {
        ::pthread_atfork([] { registryMutex().lock(); }, [] { registryMutex().unlock(); },
                         [] {
                             registryMutex().unlock();
                             locks().clear();
                         });
        return true;
    }();
    static_cast<void>(sForkHandled);
    return locks();
}

}  // namespace

DataFolderLock::DataFolderLock(std::filesystem::path pFolder, int pFd, unsigned long pDevice,
                               unsigned long pInode)
    : mFolder(std::move(pFolder)), mFd(pFd), mDevice(pDevice), mInode(pInode) {}

DataFolderLock::~DataFolderLock() {
    const std::lock_guard<std::mutex> guard(registryMutex());
    const auto found = registry().find({mDevice, mInode});
    if (found != registry().end() && found->second.expired()) {
        registry().erase(found);
    }
    // Closing the only descriptor of the open file releases the lock.
    ::close(mFd);
}

std::shared_ptr<DataFolderLock> DataFolderLock::acquire(const std::filesystem::path& pFolder,
                                                        std::string& pError, bool& pIsBusy) {
    pIsBusy = false;
    // O_CLOEXEC: a program this one starts must not keep the folder locked.
    const int fd = ::open(pFolder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        pError = std::strerror(errno);
        return nullptr;
    }
    struct stat info {};
    if (::fstat(fd, &info) != 0) {
        pError = std::strerror(errno);
        ::close(fd);
        return nullptr;
    }
    const FolderId id{static_cast<unsigned long>(info.st_dev), static_cast<unsigned long>(info.st_ino)};
    const std::lock_guard<std::mutex> guard(registryMutex());
    if (const auto found = registry().find(id); found != registry().end()) {
        if (std::shared_ptr<DataFolderLock> held = found->second.lock()) {
            ::close(fd);
            return held;
        }
    }
    int locked = 0;
    do {
        locked = ::flock(fd, LOCK_EX | LOCK_NB);
    } while (locked != 0 && errno == EINTR);
    if (locked != 0) {
        pIsBusy = errno == EWOULDBLOCK;
        pError = pIsBusy ? "another program holds it" : std::strerror(errno);
        ::close(fd);
        return nullptr;
    }
    std::shared_ptr<DataFolderLock> lock(new DataFolderLock(pFolder, fd, id.first, id.second));
    registry()[id] = lock;
    return lock;
}

}  // namespace engine
