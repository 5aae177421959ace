/*
 * Checks how a device identifier is made once and then kept, in a file of the data folder and,
 * when a store is passed, also as a copy in the settings database. A usable file wins; a missing
 * or unreadable one is restored from the database, and a new identifier is made only if neither
 * holds a usable one. The tests damage one copy or both, call again and compare the identifier,
 * the copies and the text written to standard error. One test starts several processes to see that
 * they settle on the same identifier.
 */
#include "engine/platform/DeviceIdentifier.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <set>
#include <string>
#include <vector>

#include "engine/storage/SettingsStore.h"
#include "support/TempFolder.h"

using engine::DeviceIdentifier;
using engine::SettingsStore;
namespace fs = std::filesystem;

namespace {

// Reads at most 256 bytes, enough for an identifier and its line break, and gives an empty string
// for a file that cannot be opened.
std::string fileText(const fs::path& pFile) {
    std::string text;
    if (std::FILE* file = std::fopen(pFile.c_str(), "rb")) {
        char buffer[256];
        const std::size_t got = std::fread(buffer, 1, sizeof buffer, file);
        text.assign(buffer, got);
        std::fclose(file);
    }
    return text;
}

TEST(DeviceIdentifierTest, MadeOnceKeptInTheFolderAndStable) {
    TempFolder folder;
    testing::internal::CaptureStderr();
    const std::string first = DeviceIdentifier::loadOrCreate(folder.path());
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_TRUE(DeviceIdentifier::isValid(first)) << first;
    EXPECT_EQ(first.find_first_not_of("0123456789abcdef"), std::string::npos);
    EXPECT_EQ(fileText(folder / DeviceIdentifier::kFileName), first + "\n");
    struct stat info {};
    ASSERT_EQ(stat((folder / DeviceIdentifier::kFileName).c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    EXPECT_EQ(DeviceIdentifier::loadOrCreate(folder.path()), first);

    TempFolder other;
    EXPECT_NE(DeviceIdentifier::loadOrCreate(other.path()), first);
    // Nothing but the identifier's file is left behind.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.path()), fs::directory_iterator()), 1);

    std::set<std::string> made;
    for (int i = 0; i < 50; ++i) {
        made.insert(DeviceIdentifier::generate());
    }
    EXPECT_EQ(made.size(), 50u);
}

TEST(DeviceIdentifierTest, UnreadableFileIsReplacedAndUnwritableFolderGivesARunOnlyIdentifier) {
    TempFolder folder;
    const fs::path file = folder / DeviceIdentifier::kFileName;
    TempFolder::write(file, "not an identifier\n");
    testing::internal::CaptureStderr();
    const std::string made = DeviceIdentifier::loadOrCreate(folder.path());
    std::string errors = testing::internal::GetCapturedStderr();
    EXPECT_NE(errors.find("replaced the unreadable file"), std::string::npos) << errors;
    EXPECT_EQ(fileText(file), made + "\n");

    // Upper-case digits written by hand are kept as they are.
    TempFolder::write(file, "0123456789ABCDEF0123456789abcdef");
    // The missing line break at the end of the file does no harm either.
    EXPECT_EQ(DeviceIdentifier::loadOrCreate(folder.path()), "0123456789ABCDEF0123456789abcdef");

    TempFolder blocked;
    // A folder under the file's name can neither be read as an identifier nor give way to a file,
    // which forces the run-only path.
    fs::create_directory(blocked / DeviceIdentifier::kFileName);
    testing::internal::CaptureStderr();
    const std::string runOnly = DeviceIdentifier::loadOrCreate(blocked.path());
    errors = testing::internal::GetCapturedStderr();
    EXPECT_TRUE(DeviceIdentifier::isValid(runOnly));
    EXPECT_NE(errors.find("holds for this run only"), std::string::npos) << errors;
    EXPECT_EQ(errors.find(runOnly), std::string::npos) << "the identifier must not be logged";
    EXPECT_TRUE(fs::is_directory(blocked / DeviceIdentifier::kFileName));
}

TEST(DeviceIdentifierTest, ProcessesStartingTogetherAgreeOnOneIdentifier) {
    TempFolder folder;
    constexpr int kProcesses = 8;
    int fds[2];
    // The pipe has to exist before the first fork, so that every child inherits its writing end.
    ASSERT_EQ(pipe(fds), 0);
    std::vector<pid_t> children;
    for (int i = 0; i < kProcesses; ++i) {
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            const std::string id = DeviceIdentifier::loadOrCreate(folder.path());
            // _exit leaves at once, so the child runs neither the destructors nor the remaining
            // tests that it copied from the parent. 32 bytes are below the size up to which a pipe
            // write stays whole, so the identifiers do not mix.
            _exit(write(fds[1], id.data(), id.size()) == static_cast<ssize_t>(id.size()) ? 0 : 1);
        }
        children.push_back(child);
    }
    // If the parent kept its writing end open, the read loop below would wait forever instead of
    // seeing the end of the data.
    close(fds[1]);
    for (const pid_t child : children) {
        int status = 0;
        // Waiting before reading does not block the children: 8 identifiers of 32 bytes are 256
        // bytes, which the pipe holds.
        waitpid(child, &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    std::set<std::string> seen;
    char buffer[32];
    while (read(fds[0], buffer, sizeof buffer) == static_cast<ssize_t>(sizeof buffer)) {
        seen.insert(std::string(buffer, sizeof buffer));
    }
    close(fds[0]);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(DeviceIdentifier::loadOrCreate(folder.path()), *seen.begin());
}

// The identifier lives in its file and in the settings database: either restores the other, so it
// never changes while one of them survives.
TEST(DeviceIdentifierTest, EitherCopyRestoresTheOther) {
    TempFolder folder;
    const fs::path file = folder / DeviceIdentifier::kFileName;
    const fs::path settings = folder / "settings.db";
    std::string id;
    {
        // The inner block closes the database before its file is deleted or replaced below.
        SettingsStore store(settings);
        store.setInt("HighScore", 1);
        id = DeviceIdentifier::loadOrCreate(folder.path(), &store);
        EXPECT_EQ(store.getMeta(DeviceIdentifier::kStoreKey), id);
    }
    struct Loss {
        const char* name;
        void (*lose)(const fs::path& pFile, const fs::path& pSettings);
        const char* said;
    };
    // Each loss starts from the state that the one before it had repaired, so both copies must be
    // whole again after every turn. The functions capture nothing, which lets them fit the plain
    // function pointer.
    const Loss losses[] = {
        {"file deleted", [](const fs::path& pFile, const fs::path&) { fs::remove(pFile); },
         "was missing; restored it from the settings database"},
        {"file damaged", [](const fs::path& pFile, const fs::path&) { TempFolder::write(pFile, "0123x"); },
         "was unreadable; restored it from the settings database"},
        {"database lost",
         [](const fs::path&, const fs::path& pSettings) {
             fs::remove(pSettings);
             // Makes a database again that holds a setting but no copy of the identifier. The
             // temporary store closes at the end of the statement, before the loop opens the file.
             SettingsStore(pSettings).setInt("HighScore", 1);
         },
         ""},
    };
    for (const Loss& loss : losses) {
        SCOPED_TRACE(loss.name);
        loss.lose(file, settings);
        testing::internal::CaptureStderr();
        SettingsStore store(settings);
        EXPECT_EQ(DeviceIdentifier::loadOrCreate(folder.path(), &store), id);
        const std::string errors = testing::internal::GetCapturedStderr();
        EXPECT_NE(errors.find(loss.said), std::string::npos) << errors;
        EXPECT_EQ(errors.find(id), std::string::npos) << "the identifier must not be logged";
        EXPECT_EQ(fileText(file), id + "\n");
        EXPECT_EQ(store.getMeta(DeviceIdentifier::kStoreKey), id);
    }
}

TEST(DeviceIdentifierTest, LosingBothCopiesSaysWhatCanNoLongerBeRead) {
    TempFolder folder;
    std::string id;
    {
        SettingsStore store(folder / "settings.db");
        store.setInt("HighScore", 1);
        id = DeviceIdentifier::loadOrCreate(folder.path(), &store);
    }
    SettingsStore store(folder / "settings.db");
    fs::remove(folder / DeviceIdentifier::kFileName);
    // Text that is not a valid identifier counts as no copy, so with the file gone nothing is left
    // to restore from.
    store.setMeta(DeviceIdentifier::kStoreKey, "not an identifier");
    testing::internal::CaptureStderr();
    const std::string made = DeviceIdentifier::loadOrCreate(folder.path(), &store);
    const std::string errors = testing::internal::GetCapturedStderr();
    EXPECT_NE(made, id);
    EXPECT_EQ(
        errors,
        "DeviceIdentifier: the device identifier is lost: its file " + (folder / "device-id").native() +
            " is missing and the settings database holds no copy; a new one is made, so the settings kept "
            "with the old one (its scrambled records) cannot be read\n");
    // A first start with nothing kept says nothing.
    TempFolder fresh;
    // No settings were ever kept here, so there is no loss to report.
    SettingsStore empty(fresh / "settings.db");
    testing::internal::CaptureStderr();
    DeviceIdentifier::loadOrCreate(fresh.path(), &empty);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

// A database copied from another device keeps that device's records unreadable here: the file's
// identifier is used, and stored over the database's.
TEST(DeviceIdentifierTest, TheFileWinsOverADatabaseFromAnotherDevice) {
    TempFolder folder;
    // Both identifiers have the valid form, so the choice between them rests on where each is
    // kept.
    const std::string here = "0123456789abcdef0123456789abcdef";
    TempFolder::write(folder / DeviceIdentifier::kFileName, here + "\n");
    SettingsStore store(folder / "settings.db");
    store.setMeta(DeviceIdentifier::kStoreKey, "fedcba9876543210fedcba9876543210");
    testing::internal::CaptureStderr();
    EXPECT_EQ(DeviceIdentifier::loadOrCreate(folder.path(), &store), here);
    const std::string errors = testing::internal::GetCapturedStderr();
    EXPECT_NE(errors.find("another device identifier"), std::string::npos) << errors;
    // The message mentions the conflict without showing the other device's identifier.
    EXPECT_EQ(errors.find("fedcba"), std::string::npos);
    EXPECT_EQ(store.getMeta(DeviceIdentifier::kStoreKey), here);
}

}  // namespace
