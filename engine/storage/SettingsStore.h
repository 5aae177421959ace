#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "engine/storage/SettingValue.h"

namespace engine {

class SettingsDatabase;

// The persistent key-value store of ints, floats and texts behind the StoredSettings facade.
//
// Every value lives in an SQLite file (WAL, synchronous=NORMAL) and in a memory cache that all reads
// come from. Each set or delete is one committed statement: once the call returns, the change
// survives a killed process. A file that is not a database or fails its check is moved aside (renamed
// "<file>.corrupt-YYYYMMDD-HHMMSS", with its -wal and -shm) and the store starts empty; a file that
// cannot be opened or created leaves the store working in memory only. Both cases write one error
// line to stderr. A write the file refuses stays in memory and is written again by save().
//
// Not thread-safe: used on the engine's main thread.
class SettingsStore {
public:
    // Longest key and longest text accepted; longer ones are refused with an error line.
    static constexpr std::size_t kMaxKeyBytes = 64 * 1024;
    static constexpr std::size_t kMaxTextBytes = 16 * 1024 * 1024;

    // A store kept in memory only.
    SettingsStore();
    // A store kept in pFile (created when missing; its folder must exist).
    explicit SettingsStore(std::filesystem::path pFile);
    ~SettingsStore();
    SettingsStore(const SettingsStore&) = delete;
    SettingsStore& operator=(const SettingsStore&) = delete;

    void setInt(std::string_view pKey, std::int32_t pValue);
    void setFloat(std::string_view pKey, float pValue);
    void setString(std::string_view pKey, std::string_view pValue);

    // The stored value, or pDefault when the key is missing or holds another kind.
    std::int32_t getInt(std::string_view pKey, std::int32_t pDefault = 0) const;
    float getFloat(std::string_view pKey, float pDefault = 0.0f) const;
    std::string getString(std::string_view pKey, std::string_view pDefault = {}) const;

    bool hasKey(std::string_view pKey) const;
    void deleteKey(std::string_view pKey);
    void deleteAll();

    // Every change is already committed when its call returns; save() writes again the changes the
    // file refused earlier (disk full, I/O error), if any.
    void save();

    // Whether the values are kept in a file (false: memory only).
    bool isPersistent() const;
    // Whether a change is still waiting for save().
    bool hasUnsavedChanges() const { return mHasUnsavedChanges; }
    const std::filesystem::path& filePath() const { return mFile; }
    std::size_t size() const { return mCache.size(); }

private:
    void openFile();
    void moveAsideAndReopen(const std::string& pReason);
    void dropFile(const std::string& pReason);
    bool accepts(std::string_view pKey, std::size_t pTextBytes) const;
    void store(std::string_view pKey, SettingValue pValue);
    template <class Write>
    void persist(Write pWrite);

    std::filesystem::path mFile;
    std::unique_ptr<SettingsDatabase> mDb;
    SettingsMap mCache;
    bool mHasUnsavedChanges = false;
    bool mIsReportingFailure = false;
};

}  // namespace engine
