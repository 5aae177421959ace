#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "engine/storage/SettingValue.h"

namespace engine {

class SettingsDatabase;

// The persistent key-value store of ints, floats and texts behind the StoredSettings facade.
//
// Every value lives in an SQLite file (WAL, synchronous=NORMAL; a checksum with each row) and in a
// memory cache that all reads come from. Each set or delete is one committed statement: once the
// call returns, the change survives a killed process.
//
// After a start whose checks passed, and before it closes after changes, the store keeps a last-good
// copy of the file ("<file>.last-good", made with SQLite's backup interface, synced and renamed into
// place). A damaged file (not a database, a failed integrity check, a value that fails its checksum)
// is moved aside ("<file>.corrupt-YYYYMMDD-HHMMSS", with its -wal and -shm); every row that can still
// be read from it is kept, the rest is taken from the last-good copy, and one error line says what
// was recovered and from where.
//
// A file or folder that can be read but not written (or a store opened ReadOnly) is read whole; then
// changes are kept in memory only, and one warning says so. A file that cannot be opened or created
// leaves the store working in memory only, with one error line. A write the file refuses stays in
// memory and is written again by save().
//
// Besides the settings, the file keeps the store's own entries (getMeta / setMeta), which deleteAll
// leaves alone. Not thread-safe: used on the engine's main thread.
class SettingsStore {
public:
    enum class Access { ReadWrite, ReadOnly };

    // Longest key and longest text accepted; longer ones are refused with an error line.
    static constexpr std::size_t kMaxKeyBytes = 64 * 1024;
    static constexpr std::size_t kMaxTextBytes = 16 * 1024 * 1024;

    // A store kept in memory only.
    SettingsStore();
    // A store kept in pFile (created when missing; its folder must exist).
    explicit SettingsStore(std::filesystem::path pFile, Access pAccess = Access::ReadWrite);
    // Keeps the last-good copy when there were changes since the last one.
    ~SettingsStore();
    SettingsStore(const SettingsStore&) = delete;
    SettingsStore& operator=(const SettingsStore&) = delete;

    void setInt(std::string_view pKey, std::int32_t pValue);
    void setFloat(std::string_view pKey, float pValue);
    void setString(std::string_view pKey, std::string_view pValue);

    // The stored value, or pDefault when the key is missing or holds another kind (a warning, once per
    // key, names the key and the default used).
    std::int32_t getInt(std::string_view pKey, std::int32_t pDefault = 0) const;
    float getFloat(std::string_view pKey, float pDefault = 0.0f) const;
    std::string getString(std::string_view pKey, std::string_view pDefault = {}) const;

    bool hasKey(std::string_view pKey) const;
    void deleteKey(std::string_view pKey);
    // Every setting; the store's own entries stay.
    void deleteAll();

    // Every change is already committed when its call returns; save() writes again the changes the
    // file refused earlier (disk full, I/O error), if any.
    void save();

    // The store's own texts, kept in the same file (and its last-good copy) but apart from the
    // settings.
    std::optional<std::string> getMeta(std::string_view pKey) const;
    void setMeta(std::string_view pKey, std::string_view pValue);

    // Checks the file (integrity and every row's checksum; a damaged file is moved aside and the
    // memory cache written anew) and makes the last-good copy; false (with an error line) when it
    // cannot.
    bool keepLastGoodCopy();

    // Until endSandbox(), the settings read as pValues and changes stay in memory: the file and its
    // last-good copy are left as they are (a replay of recorded input goes over the settings as they
    // were when it was recorded). The store's own entries are not part of it. A second call replaces
    // the sandbox's values.
    void beginSandbox(SettingsMap pValues);
    // The settings read as the file holds them again; the sandbox's changes are dropped.
    void endSandbox();
    bool isSandboxed() const { return mSandboxKept.has_value(); }

    // Whether changes are kept in a file (false: memory only, or read-only).
    bool isPersistent() const;
    // Whether the values were read from a file that this store does not write.
    bool isReadOnly() const { return mIsReadOnly; }
    // Whether a change is still waiting for save() (always, after a change to a read-only store).
    bool hasUnsavedChanges() const { return mHasUnsavedChanges; }
    const std::filesystem::path& filePath() const { return mFile; }
    std::filesystem::path lastGoodCopyPath() const;
    std::size_t size() const { return mCache.size(); }
    // Every setting, as the getters read them.
    const SettingsMap& settings() const { return mCache; }
    // How many settings there were when the store was opened (kept by earlier runs).
    std::size_t initialSize() const { return mInitialSize; }

private:
    void openFile(Access pAccess);
    void openReadOnly(const std::string& pReason);
    void recoverDamaged(const std::string& pReason);
    void moveAsideAndReopen(const std::string& pReason);
    // Closes and moves the damaged file aside; none (the store then works in memory) when it cannot.
    std::optional<std::filesystem::path> moveFileAside(const std::string& pReason);
    // A new file holding the memory cache; false (the store then works in memory) when it fails.
    bool writeAnew(const std::filesystem::path& pAside);
    void dropFile(const std::string& pReason);
    bool accepts(std::string_view pKey, std::size_t pTextBytes) const;
    void store(std::string_view pKey, SettingValue pValue);
    template <class Write>
    void persist(Write pWrite);
    template <class T>
    T getAs(std::string_view pKey, T pDefault) const;

    std::filesystem::path mFile;
    std::unique_ptr<SettingsDatabase> mDb;
    SettingsMap mCache;
    SettingsMap mMeta;
    // The settings kept aside while a sandbox is in use.
    std::optional<SettingsMap> mSandboxKept;
    bool mIsReadOnly = false;
    bool mHasUnsavedChanges = false;
    bool mIsReportingFailure = false;
    bool mIsChangedSinceCopy = false;
    std::size_t mInitialSize = 0;
    mutable std::set<std::string, std::less<>> mReportedKinds;
};

}  // namespace engine
