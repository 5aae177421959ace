#include "engine/storage/SettingsStore.h"

#include <cstdio>
#include <ctime>
#include <system_error>
#include <utility>

#include "engine/storage/SettingsDatabase.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

using Result = SettingsDatabase::Result;

// One line on stderr: control bytes (line breaks of SQLite's reports included) become spaces.
void errorLine(const std::string& pMessage) {
    std::string line = "SettingsStore: " + pMessage;
    for (char& c : line) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7f) {
            c = ' ';
        }
    }
    line += '\n';
    std::fputs(line.c_str(), stderr);
}

// A key as it may appear in a log line: long keys cut.
std::string printable(std::string_view pText) {
    constexpr std::size_t kMax = 64;
    return pText.size() > kMax ? std::string(pText.substr(0, kMax)) + "..." : std::string(pText);
}

std::string quoted(const fs::path& pPath) {
    return "\"" + pPath.native() + "\"";
}

std::string timestamp() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
    return text;
}

// "<file>.corrupt-<time>", with a counter when that name is taken.
fs::path asidePath(const fs::path& pFile) {
    const std::string base = pFile.native() + ".corrupt-" + timestamp();
    std::error_code error;
    fs::path candidate = base;
    for (int counter = 2; fs::exists(fs::symlink_status(candidate, error)); ++counter) {
        candidate = base + "-" + std::to_string(counter);
    }
    return candidate;
}

// Moves pFile with its -wal and -shm to pAside. A log file left behind would be replayed into the new
// database, so one that cannot be moved is removed; false when that fails too.
bool moveAside(const fs::path& pFile, const fs::path& pAside, std::string& pError) {
    std::error_code error;
    fs::rename(pFile, pAside, error);
    if (error) {
        pError = error.message();
        return false;
    }
    for (const char* suffix : {"-wal", "-shm"}) {
        const fs::path companion = pFile.native() + suffix;
        if (!fs::exists(fs::symlink_status(companion, error))) {
            continue;
        }
        fs::rename(companion, pAside.native() + suffix, error);
        if (error) {
            fs::remove(companion, error);
        }
        if (error) {
            pError = "cannot move or remove " + companion.native() + ": " + error.message();
            return false;
        }
    }
    return true;
}

}  // namespace

SettingsStore::SettingsStore() : mDb(std::make_unique<SettingsDatabase>()) {}

SettingsStore::SettingsStore(fs::path pFile)
    : mFile(std::move(pFile)), mDb(std::make_unique<SettingsDatabase>()) {
    openFile();
}

SettingsStore::~SettingsStore() = default;

void SettingsStore::openFile() {
    if (mFile.empty() || mFile.native().find('\0') != std::string::npos) {
        dropFile("invalid file name");
        return;
    }
    // A relative name could read as an SQLite URI ("file:...").
    std::error_code error;
    if (fs::path absolute = fs::absolute(mFile, error); !error) {
        mFile = std::move(absolute);
    }
    Result result = mDb->open(mFile.native());
    if (result == Result::Ok) {
        result = mDb->loadAll(mCache);
    }
    if (result == Result::Corrupt) {
        moveAsideAndReopen(mDb->lastError());
    } else if (result != Result::Ok) {
        dropFile(mDb->lastError());
    }
}

void SettingsStore::dropFile(const std::string& pReason) {
    mDb->close();
    errorLine("cannot use the settings file " + quoted(mFile) + " (" + pReason +
              "); settings are kept in memory only");
}

void SettingsStore::moveAsideAndReopen(const std::string& pReason) {
    mDb->close();
    std::error_code error;
    if (!fs::is_regular_file(mFile, error)) {
        dropFile(pReason);
        return;
    }
    const fs::path aside = asidePath(mFile);
    std::string moveError;
    if (!moveAside(mFile, aside, moveError)) {
        dropFile(pReason + "; cannot move it aside: " + moveError);
        return;
    }
    Result result = mDb->open(mFile.native());
    if (result == Result::Ok && !mCache.empty()) {
        result = mDb->replaceAll(mCache);
    }
    if (result != Result::Ok) {
        dropFile("moved the damaged file to " + quoted(aside) +
                 ", but the new file fails: " + mDb->lastError());
        return;
    }
    mHasUnsavedChanges = false;
    errorLine(
        "the settings file " + quoted(mFile) + " is damaged (" + pReason + "); moved it to " + quoted(aside) +
        (mCache.empty() ? " and started with empty settings" : " and wrote the settings in memory anew"));
}

template <class Write>
void SettingsStore::persist(Write pWrite) {
    if (!mDb->isOpen()) {
        return;
    }
    const Result result = mHasUnsavedChanges ? mDb->replaceAll(mCache) : pWrite(*mDb);
    if (result == Result::Corrupt) {
        moveAsideAndReopen(mDb->lastError());
        return;
    }
    if (result != Result::Ok) {
        mHasUnsavedChanges = true;
        if (!mIsReportingFailure) {
            errorLine("cannot write to " + quoted(mFile) + " (" + mDb->lastError() +
                      "); changes are kept in memory and written again on the next change or save()");
            mIsReportingFailure = true;
        }
        return;
    }
    mHasUnsavedChanges = false;
    mIsReportingFailure = false;
}

bool SettingsStore::accepts(std::string_view pKey, std::size_t pTextBytes) const {
    if (pKey.size() > kMaxKeyBytes) {
        errorLine("refused a key of " + std::to_string(pKey.size()) + " bytes (at most " +
                  std::to_string(kMaxKeyBytes) + ")");
        return false;
    }
    if (pTextBytes > kMaxTextBytes) {
        errorLine("refused a text of " + std::to_string(pTextBytes) + " bytes for \"" + printable(pKey) +
                  "\" (at most " + std::to_string(kMaxTextBytes) + ")");
        return false;
    }
    return true;
}

void SettingsStore::store(std::string_view pKey, SettingValue pValue) {
    auto found = mCache.find(pKey);
    if (found == mCache.end()) {
        found = mCache.emplace(std::string(pKey), std::move(pValue)).first;
    } else {
        found->second = std::move(pValue);
    }
    const SettingValue& value = found->second;
    persist([&](SettingsDatabase& pDb) { return pDb.put(pKey, value); });
}

void SettingsStore::setInt(std::string_view pKey, std::int32_t pValue) {
    if (accepts(pKey, 0)) {
        store(pKey, pValue);
    }
}

void SettingsStore::setFloat(std::string_view pKey, float pValue) {
    if (accepts(pKey, 0)) {
        store(pKey, pValue);
    }
}

void SettingsStore::setString(std::string_view pKey, std::string_view pValue) {
    if (accepts(pKey, pValue.size())) {
        store(pKey, std::string(pValue));
    }
}

std::int32_t SettingsStore::getInt(std::string_view pKey, std::int32_t pDefault) const {
    const auto found = mCache.find(pKey);
    const auto* value = found == mCache.end() ? nullptr : std::get_if<std::int32_t>(&found->second);
    return value != nullptr ? *value : pDefault;
}

float SettingsStore::getFloat(std::string_view pKey, float pDefault) const {
    const auto found = mCache.find(pKey);
    const auto* value = found == mCache.end() ? nullptr : std::get_if<float>(&found->second);
    return value != nullptr ? *value : pDefault;
}

std::string SettingsStore::getString(std::string_view pKey, std::string_view pDefault) const {
    const auto found = mCache.find(pKey);
    const auto* value = found == mCache.end() ? nullptr : std::get_if<std::string>(&found->second);
    return value != nullptr ? *value : std::string(pDefault);
}

bool SettingsStore::hasKey(std::string_view pKey) const {
    return mCache.find(pKey) != mCache.end();
}

void SettingsStore::deleteKey(std::string_view pKey) {
    const auto found = mCache.find(pKey);
    if (found == mCache.end()) {
        return;
    }
    mCache.erase(found);
    persist([&](SettingsDatabase& pDb) { return pDb.remove(pKey); });
}

void SettingsStore::deleteAll() {
    mCache.clear();
    persist([](SettingsDatabase& pDb) { return pDb.removeAll(); });
}

void SettingsStore::save() {
    if (mHasUnsavedChanges) {
        persist([](SettingsDatabase&) { return Result::Ok; });
    }
}

bool SettingsStore::isPersistent() const {
    return mDb->isOpen();
}

}  // namespace engine
