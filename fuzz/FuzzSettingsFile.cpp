// Any bytes as the settings file (and, after a 2-byte length, a last-good copy beside it): the store
// opens it, reads every key, writes one; opened again, the file is sound and holds what the first
// store held, the write included. (The store's lines about damage go to the error stream: run with
// -close_fd_mask=2 to keep them out of the fuzzer's report.)
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <variant>

#include "engine/storage/SettingsStore.h"

namespace fs = std::filesystem;

namespace {

void check(bool pCondition) {
    if (!pCondition) {
        __builtin_trap();
    }
}

void writeFile(const fs::path& pFile, const std::uint8_t* pData, std::size_t pSize) {
    std::ofstream out(pFile, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(pData), static_cast<std::streamsize>(pSize));
}

// A folder of this process's own, in memory when the system has one.
const fs::path& folder() {
    static const fs::path sFolder = [] {
        std::error_code error;
        const fs::path base =
            fs::is_directory("/dev/shm", error) ? fs::path("/dev/shm") : fs::temp_directory_path();
        fs::path made = base / ("rlr-fuzz-settings-" + std::to_string(::getpid()));
        fs::create_directories(made);
        return made;
    }();
    return sFolder;
}

bool same(const engine::SettingValue& pA, const engine::SettingValue& pB) {
    const auto* a = std::get_if<float>(&pA);
    const auto* b = std::get_if<float>(&pB);
    return (a != nullptr && b != nullptr && *a != *a && *b != *b) || pA == pB;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* pData, std::size_t pSize) {
    std::error_code error;
    fs::remove_all(folder(), error);
    fs::create_directories(folder(), error);
    const fs::path file = folder() / "settings.db";
    std::size_t main = pSize;
    if (pSize >= 2) {
        const std::size_t asked = std::size_t{pData[0]} << 8 | pData[1];
        main = asked <= pSize - 2 ? asked : pSize - 2;
        writeFile(file.native() + ".last-good", pData + 2 + main, pSize - 2 - main);
        pData += 2;
    }
    writeFile(file, pData, main);

    engine::SettingsMap held;
    {
        engine::SettingsStore store(file);
        for (const auto& [key, value] : store.settings()) {
            check(store.hasKey(key));
            static_cast<void>(store.getInt(key, 7));
            static_cast<void>(store.getFloat(key, 7.0f));
            static_cast<void>(store.getString(key, "seven"));
        }
        static_cast<void>(store.getMeta("device-id"));
        store.setInt("fuzz", 1);
        held = store.settings();
    }
    engine::SettingsStore again(file);
    check(again.isPersistent());
    check(again.getInt("fuzz", 0) == 1);
    check(again.settings().size() == held.size());
    for (const auto& [key, value] : held) {
        const auto found = again.settings().find(key);
        check(found != again.settings().end() && same(found->second, value));
    }
    return 0;
}
