#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <optional>
#include <random>
#include <string>

#include "engine/storage/SettingValue.h"
#include "engine/storage/SettingsStore.h"
#include "support/TempFolder.h"

using engine::SettingsStore;
using engine::SettingValue;
namespace fs = std::filesystem;

namespace {

// scripts/kill-test.sh runs more rounds through RLR_KILL_ROUNDS.
constexpr int kDefaultRounds = 200;
constexpr int kKeys = 37;

using Model = std::map<std::string, SettingValue>;

// Write number n decides its key, its kind and its value, so the writer and the checker agree
// without exchanging more than the numbers. No value is written twice.
struct Write {
    std::string key;
    std::optional<SettingValue> value;  // none: delete the key
    bool isDeleteAll = false;
};

Write writeFor(std::uint64_t pNumber) {
    Write write{"key" + std::to_string(pNumber % kKeys), std::nullopt};
    if (pNumber % 499 == 0) {
        write.isDeleteAll = true;
    } else if (pNumber % 11 != 0) {
        switch (pNumber % 3) {
            case 0:
                write.value = static_cast<std::int32_t>(pNumber);
                break;
            case 1:
                write.value = static_cast<float>(pNumber) + 0.5f;
                break;
            default:
                write.value = "value " + std::to_string(pNumber) + std::string(pNumber % 7 * 40, '.');
                break;
        }
    }
    return write;
}

void perform(SettingsStore& pStore, const Write& pWrite) {
    if (pWrite.isDeleteAll) {
        pStore.deleteAll();
    } else if (!pWrite.value) {
        pStore.deleteKey(pWrite.key);
    } else if (const auto* number = std::get_if<std::int32_t>(&*pWrite.value)) {
        pStore.setInt(pWrite.key, *number);
    } else if (const auto* real = std::get_if<float>(&*pWrite.value)) {
        pStore.setFloat(pWrite.key, *real);
    } else {
        pStore.setString(pWrite.key, std::get<std::string>(*pWrite.value));
    }
}

void record(Model& pModel, const Write& pWrite) {
    if (pWrite.isDeleteAll) {
        pModel.clear();
    } else if (!pWrite.value) {
        pModel.erase(pWrite.key);
    } else {
        pModel[pWrite.key] = *pWrite.value;
    }
}

bool matches(const SettingsStore& pStore, const Model& pModel) {
    const engine::SettingsMap& stored = pStore.settings();
    if (stored.size() != pModel.size()) {
        return false;
    }
    for (const auto& [key, value] : pModel) {
        const auto found = stored.find(key);
        if (found == stored.end() || found->second != value) {
            return false;
        }
    }
    return true;
}

// The child: writes from pFirst on and reports each number once its call has returned.
[[noreturn]] void runWriter(const fs::path& pFile, std::uint64_t pFirst, int pReportFd) {
    SettingsStore store(pFile);
    for (std::uint64_t number = pFirst; number < pFirst + 1000000; ++number) {
        perform(store, writeFor(number));
        if (::write(pReportFd, &number, sizeof number) != static_cast<ssize_t>(sizeof number)) {
            _exit(2);
        }
    }
    _exit(0);
}

std::string integrityCheck(const fs::path& pFile) {
    sqlite3* db = nullptr;
    std::string result = "cannot open";
    if (sqlite3_open_v2(pFile.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK) {
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &statement, nullptr) == SQLITE_OK &&
            sqlite3_step(statement) == SQLITE_ROW) {
            result = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
        }
        sqlite3_finalize(statement);
    }
    sqlite3_close(db);
    return result;
}

// A writer process is killed with SIGKILL at random moments, again and again on the same file: every
// write it reported is found afterwards (the one in flight may or may not be), and the file is sound.
TEST(SettingsCrashTest, ReportedWritesSurviveSigkill) {
    const char* asked = std::getenv("RLR_KILL_ROUNDS");
    const int rounds = asked != nullptr && std::atoi(asked) > 0 ? std::atoi(asked) : kDefaultRounds;
    TempFolder folder;
    const fs::path file = folder / "settings.db";
    const unsigned seed = std::random_device{}();
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> delayMicros(0, 20000);

    Model model;
    std::uint64_t first = 1;
    std::uint64_t reportedInAll = 0;
    int inFlightKept = 0;
    for (int round = 0; round < rounds; ++round) {
        int fds[2];
        ASSERT_EQ(pipe(fds), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(fds[0]);
            runWriter(file, first, fds[1]);
        }
        close(fds[1]);
        // Three rounds in four wait for the first acknowledged write, so that the kill falls among the
        // writes however slow the machine is; the fourth may kill the writer while it opens the file
        // and makes its last-good copy.
        std::uint64_t last = first - 1;
        std::uint64_t number = 0;
        ssize_t got = 0;
        if (round % 4 != 0) {
            while ((got = read(fds[0], &number, sizeof number)) < 0 && errno == EINTR) {
            }
            ASSERT_EQ(got, static_cast<ssize_t>(sizeof number)) << "round " << round;
            ASSERT_EQ(number, first);
            last = number;
        }
        usleep(static_cast<useconds_t>(delayMicros(random)));
        kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status)) << "round " << round << ": the writer ended by itself";

        while ((got = read(fds[0], &number, sizeof number)) == static_cast<ssize_t>(sizeof number) ||
               (got < 0 && errno == EINTR)) {
            if (got > 0) {
                ASSERT_EQ(number, last + 1);
                last = number;
            }
        }
        close(fds[0]);
        for (std::uint64_t n = first; n <= last; ++n) {
            record(model, writeFor(n));
        }
        reportedInAll += last + 1 - first;

        testing::internal::CaptureStderr();
        {
            SettingsStore store(file);
            EXPECT_TRUE(store.isPersistent());
            if (!matches(store, model)) {
                Model withInFlight = model;
                record(withInFlight, writeFor(last + 1));
                ASSERT_TRUE(matches(store, withInFlight))
                    << "round " << round << ": lost writes up to " << last;
                model = std::move(withInFlight);
                ++inFlightKept;
            }
        }
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "") << "round " << round;
        ASSERT_EQ(integrityCheck(file), "ok") << "round " << round;
        first = last + 2;
    }
    // Enough work reached the file for the rounds to mean something.
    EXPECT_GT(reportedInAll, static_cast<std::uint64_t>(rounds) * 3 / 4);
    std::printf(
        "%d kills of a writer: %llu acknowledged writes, 0 lost; %d integrity checks, 0 corrupt "
        "databases; the write in flight was kept %d times\n",
        rounds, static_cast<unsigned long long>(reportedInAll), rounds, inFlightKept);
}

}  // namespace
