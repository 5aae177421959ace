/*
 * Checks that a data folder can be held by one process at a time. Requests within a process share
 * one lock, counted by shared pointers and given up with the last of them. A holder object plays
 * the other process, first as the one kept out, then as the one in the way.
 */
#include "engine/platform/DataFolderLock.h"

#include <gtest/gtest.h>

#include <string>

#include "support/FolderHolder.h"
#include "support/TempFolder.h"

using engine::DataFolderLock;

namespace {

std::shared_ptr<DataFolderLock> acquire(const std::filesystem::path& pFolder, bool& pIsBusy) {
    std::string error;
    return DataFolderLock::acquire(pFolder, error, pIsBusy);
}

TEST(DataFolderLockTest, OneProcessSharesItsLockAndReleasesItWithTheLastHolder) {
    TempFolder folder;
    bool isBusy = true;
    auto first = acquire(folder.path(), isBusy);
    ASSERT_NE(first, nullptr);
    EXPECT_FALSE(isBusy);
    // The same folder spelled another way has to lead to the same lock.
    auto second = acquire(folder.path() / "." / "", isBusy);
    EXPECT_EQ(second, first);
    EXPECT_FALSE(FolderHolder(folder.path()).isHolding());
    first.reset();
    EXPECT_FALSE(FolderHolder(folder.path()).isHolding());
    second.reset();
    EXPECT_TRUE(FolderHolder(folder.path()).isHolding());
}

TEST(DataFolderLockTest, AnotherProcessWaitsUntilTheHolderEndsOrDies) {
    TempFolder folder;
    TempFolder other;
    bool isBusy = false;
    {
        FolderHolder holder(folder.path());
        ASSERT_TRUE(holder.isHolding());
        EXPECT_EQ(acquire(folder.path(), isBusy), nullptr);
        EXPECT_TRUE(isBusy);
        EXPECT_NE(acquire(other.path(), isBusy), nullptr);
    }
    EXPECT_NE(acquire(folder.path(), isBusy), nullptr);

    TempFolder crashed;
    FolderHolder holder(crashed.path());
    ASSERT_TRUE(holder.isHolding());
    // No orderly release happens here, so the lock must not outlive its process.
    holder.kill();
    EXPECT_NE(acquire(crashed.path(), isBusy), nullptr);

    std::string error;
    EXPECT_EQ(DataFolderLock::acquire(folder / "missing", error, isBusy), nullptr);
    // Busy is kept for a folder that another process holds; a missing folder is an error with a
    // text.
    EXPECT_FALSE(isBusy);
    EXPECT_FALSE(error.empty());
}

}  // namespace
