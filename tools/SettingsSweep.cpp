// Flips each byte of a settings file in turn (the file of a data folder, with its last-good copy
// beside it), opens the store on the damaged file in a child process, and checks what it reads:
// every value as the file held it or as the last-good copy held it, a line whenever it found damage,
// and a sound file after. Counts crashes, silent changes (a value neither stored nor in the copy,
// without a line) and lost values (missing or changed, with a line).
//   settings_sweep DATA_DIR [--from N] [--to M] [--xor B]
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <variant>

#include "engine/storage/SettingsStore.h"

namespace fs = std::filesystem;

namespace {

std::string readFile(const fs::path& pFile) {
    std::ifstream in(pFile, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void writeFile(const fs::path& pFile, const std::string& pBytes) {
    std::ofstream out(pFile, std::ios::binary | std::ios::trunc);
    out.write(pBytes.data(), static_cast<std::streamsize>(pBytes.size()));
}

bool sameValue(const engine::SettingValue& pA, const engine::SettingValue& pB) {
    const auto* a = std::get_if<float>(&pA);
    const auto* b = std::get_if<float>(&pB);
    return (a != nullptr && b != nullptr && std::isnan(*a) && std::isnan(*b)) || pA == pB;
}

// The settings a store reads from pFile, opened read-only (nothing is changed).
engine::SettingsMap readSettings(const fs::path& pFile) {
    std::FILE* quiet = std::freopen("/dev/null", "w", stderr);
    static_cast<void>(quiet);
    const engine::SettingsStore store(pFile, engine::SettingsStore::Access::ReadOnly);
    return store.settings();
}

enum Outcome : int {
    kUntouched = 0,  // no line, every value as stored
    kRecovered = 1,  // a line, every value as stored or as in the copy
    kLost = 2,       // a line, but a value missing or changed
    kSilent = 3,     // no line, and a value neither stored nor in the copy
    kUnsound = 4,    // the file is not sound when opened again, or the values differ then
};

int verdict(const engine::SettingsMap& pGot, const engine::SettingsMap& pStored,
            const engine::SettingsMap& pCopy, bool pSaidSomething) {
    bool allKnown = true;
    for (const auto& [key, value] : pStored) {
        const auto got = pGot.find(key);
        const auto copy = pCopy.find(key);
        const bool asStored = got != pGot.end() && sameValue(got->second, value);
        const bool asCopy = got != pGot.end() && copy != pCopy.end() && sameValue(got->second, copy->second);
        allKnown = allKnown && (asStored || asCopy);
    }
    for (const auto& entry : pGot) {
        allKnown = allKnown && (pStored.count(entry.first) != 0 || pCopy.count(entry.first) != 0);
    }
    if (allKnown) {
        return pSaidSomething ? kRecovered : kUntouched;
    }
    return pSaidSomething ? kLost : kSilent;
}

// In a child process: opens the store on the damaged folder twice and judges what it read.
[[noreturn]] void judge(const fs::path& pFolder, const engine::SettingsMap& pStored,
                        const engine::SettingsMap& pCopy) {
    const fs::path errors = pFolder / "errors.txt";
    std::FILE* redirected = std::freopen(errors.c_str(), "w", stderr);
    static_cast<void>(redirected);
    engine::SettingsMap got;
    {
        const engine::SettingsStore store(pFolder / "settings.db");
        got = store.settings();
    }
    std::fflush(stderr);
    const bool said = !readFile(errors).empty();
    int outcome = verdict(got, pStored, pCopy, said);
    // Opened again, the file is sound (nothing more to say) and reads the same.
    std::FILE* again = std::freopen(errors.c_str(), "w", stderr);
    static_cast<void>(again);
    {
        const engine::SettingsStore store(pFolder / "settings.db");
        bool same = store.settings().size() == got.size();
        for (const auto& [key, value] : got) {
            const auto found = store.settings().find(key);
            same = same && found != store.settings().end() && sameValue(found->second, value);
        }
        std::fflush(stderr);
        if (!same || !readFile(errors).empty()) {
            outcome = outcome == kUntouched || outcome == kRecovered ? kUnsound : outcome;
        }
    }
    _exit(outcome);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: settings_sweep DATA_DIR [--from N] [--to M] [--xor B]\n");
        return 2;
    }
    const fs::path data = argv[1];
    long from = 0;
    long to = -1;
    int pattern = 0xff;
    for (int i = 2; i + 1 < argc; i += 2) {
        const std::string_view name = argv[i];
        if (name == "--from") {
            from = std::atol(argv[i + 1]);
        } else if (name == "--to") {
            to = std::atol(argv[i + 1]);
        } else if (name == "--xor") {
            pattern = static_cast<int>(std::strtol(argv[i + 1], nullptr, 0)) & 0xff;
        }
    }
    const std::string file = readFile(data / "settings.db");
    const std::string copy = readFile(data / "settings.db.last-good");
    if (file.empty() || copy.empty() || pattern == 0) {
        std::fprintf(stderr, "settings_sweep: %s needs settings.db and settings.db.last-good\n",
                     data.c_str());
        return 2;
    }
    const fs::path work = fs::temp_directory_path() / ("rlr-sweep-" + std::to_string(::getpid()));
    fs::create_directories(work);
    writeFile(work / "settings.db", file);
    const engine::SettingsMap stored = readSettings(work / "settings.db");
    writeFile(work / "settings.db", copy);
    const engine::SettingsMap copied = readSettings(work / "settings.db");
    to = to < 0 || to > static_cast<long>(file.size()) ? static_cast<long>(file.size()) : to;

    long counts[5] = {};
    long crashes = 0;
    for (long at = from; at < to; ++at) {
        fs::remove_all(work);
        fs::create_directories(work);
        std::string damaged = file;
        damaged[static_cast<std::size_t>(at)] =
            static_cast<char>(damaged[static_cast<std::size_t>(at)] ^ pattern);
        writeFile(work / "settings.db", damaged);
        writeFile(work / "settings.db.last-good", copy);
        const pid_t child = ::fork();
        if (child == 0) {
            judge(work, stored, copied);
        }
        int status = 0;
        ::waitpid(child, &status, 0);
        if (!WIFEXITED(status) || WEXITSTATUS(status) > kUnsound) {
            ++crashes;
            std::printf("byte %ld: the store crashed (status %d)\n", at, status);
            continue;
        }
        const int outcome = WEXITSTATUS(status);
        ++counts[outcome];
        if (outcome >= kLost) {
            std::printf("byte %ld: %s\n", at,
                        outcome == kLost     ? "a value lost, with a line"
                        : outcome == kSilent ? "a value changed silently"
                                             : "the file is not sound afterwards");
        }
    }
    fs::remove_all(work);
    std::printf(
        "sweep of bytes %ld to %ld (xor 0x%02x) over %zu values: %ld untouched, %ld recovered, %ld lost, "
        "%ld silent changes, %ld unsound afterwards, %ld crashes\n",
        from, to - 1, pattern, stored.size(), counts[kUntouched], counts[kRecovered], counts[kLost],
        counts[kSilent], counts[kUnsound], crashes);
    return counts[kLost] + counts[kSilent] + counts[kUnsound] + crashes == 0 ? 0 : 1;
}
