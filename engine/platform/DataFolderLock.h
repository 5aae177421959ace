#pragma once

#include <filesystem>
#include <memory>
#include <string>

namespace engine {

// One program per data folder: an advisory lock (flock) on the folder itself, which the kernel
// releases when the holder exits or dies. Within one process, every holder of the same folder shares
// one lock, released when the last of them is gone; another process that asks gets none.
class DataFolderLock {
public:
    // The folder's lock, or null when another process holds it (pIsBusy) or the folder cannot be
    // opened (pError says why).
    static std::shared_ptr<DataFolderLock> acquire(const std::filesystem::path& pFolder, std::string& pError,
                                                   bool& pIsBusy);

    ~DataFolderLock();
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

    const std::filesystem::path& folder() const { return mFolder; }

private:
    DataFolderLock(std::filesystem::path pFolder, int pFd, unsigned long pDevice, unsigned long pInode);

    std::filesystem::path mFolder;
    int mFd;
    unsigned long mDevice;
    unsigned long mInode;
};

}  // namespace engine
