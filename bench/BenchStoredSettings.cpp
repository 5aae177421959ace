// Stored settings: one single-key upsert of SettingsStore (an SQLite statement committed to the WAL)
// against plain baselines measured in the same run: the same bytes written with write() (what a
// killed process keeps too), write() + fdatasync (what a power loss keeps), and a map insert.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <string>
#include <unordered_map>

#include "engine/storage/SettingsStore.h"

namespace fs = std::filesystem;

namespace {

// A fresh folder under the temporary folder (on disk, not tmpfs, on the machines measured here).
class BenchFolder {
public:
    BenchFolder() : mPath(fs::temp_directory_path() / ("rlr-bench-settings-" + std::to_string(::getpid()))) {
        fs::remove_all(mPath);
        fs::create_directories(mPath);
    }
    ~BenchFolder() {
        std::error_code ignored;
        fs::remove_all(mPath, ignored);
    }
    BenchFolder(const BenchFolder&) = delete;
    BenchFolder& operator=(const BenchFolder&) = delete;
    fs::path operator/(const char* pName) const { return mPath / pName; }

private:
    fs::path mPath;
};

void BM_SettingsStoreSetInt(benchmark::State& pState) {
    BenchFolder folder;
    engine::SettingsStore store(folder / "settings.db");
    store.setInt("SPECIALPOINTS", 0);
    std::int32_t value = 0;
    for (auto _ : pState) {
        store.setInt("SPECIALPOINTS", ++value);
    }
    pState.SetItemsProcessed(pState.iterations());
}
BENCHMARK(BM_SettingsStoreSetInt);

void BM_SettingsStoreSetString(benchmark::State& pState) {
    BenchFolder folder;
    engine::SettingsStore store(folder / "settings.db");
    std::string value(40, 'x');
    std::uint32_t counter = 0;
    for (auto _ : pState) {
        value[0] = static_cast<char>('a' + counter++ % 26);
        store.setString("Assets.Scripts.AView.Pref.PreferencesUser.HighScore", value);
    }
    pState.SetItemsProcessed(pState.iterations());
}
BENCHMARK(BM_SettingsStoreSetString);

void BM_SettingsStoreGetInt(benchmark::State& pState) {
    engine::SettingsStore store;
    store.setInt("SPECIALPOINTS", 5);
    for (auto _ : pState) {
        benchmark::DoNotOptimize(store.getInt("SPECIALPOINTS"));
    }
}
BENCHMARK(BM_SettingsStoreGetInt);

// The key and value bytes of one setting, written in place.
void writeRecord(benchmark::State& pState, bool pSync) {
    BenchFolder folder;
    const int fd = ::open((folder / "plain.bin").c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) {
        pState.SkipWithError("cannot create the file");
        return;
    }
    char record[32] = "SPECIALPOINTS";
    std::int32_t value = 0;
    for (auto _ : pState) {
        ++value;
        std::memcpy(record + 16, &value, sizeof value);
        if (::pwrite(fd, record, sizeof record, 0) != static_cast<ssize_t>(sizeof record) ||
            (pSync && ::fdatasync(fd) != 0)) {
            pState.SkipWithError("write failed");
            break;
        }
    }
    ::close(fd);
    pState.SetItemsProcessed(pState.iterations());
}

void BM_PlainWrite(benchmark::State& pState) {
    writeRecord(pState, false);
}
BENCHMARK(BM_PlainWrite);

void BM_PlainWriteFdatasync(benchmark::State& pState) {
    writeRecord(pState, true);
}
BENCHMARK(BM_PlainWriteFdatasync);

void BM_MapInsert(benchmark::State& pState) {
    std::unordered_map<std::string, std::int32_t> map;
    std::int32_t value = 0;
    for (auto _ : pState) {
        map.insert_or_assign("SPECIALPOINTS", ++value);
        benchmark::DoNotOptimize(map);
    }
}
BENCHMARK(BM_MapInsert);

}  // namespace

BENCHMARK_MAIN();
