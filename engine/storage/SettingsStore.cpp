/*
 * Answers every read from maps in memory and passes each change on to an SQLite database while one
 * is open. Setters and deletions change the map first and then call persist, which can therefore
 * fall back on writing the whole maps after a failed write. Opening fills the maps; a damaged file
 * is moved aside, what it and the last-good copy hold is merged, and a new file is written. When
 * the file cannot be used or written, the store carries on in memory, with the database closed. A
 * sandbox swaps the settings map for another, and nothing is written until it ends.
 */
#include "engine/storage/SettingsStore.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <ctime>
#include <system_error>
#include <utility>
#include <vector>

#include "engine/storage/SettingsDatabase.h"
#include "engine/storage/SettingsSalvage.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

using Result = SettingsDatabase::Result;
using Mode = SettingsDatabase::Mode;

// One line on stderr: control bytes (line breaks of SQLite's reports included) become spaces.
void errorLine(const std::string& pMessage) {
    std::string line = "SettingsStore: " + pMessage;
    for (char& c : line) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7f) {
            c = ' ';
        }
    }
    // Added after the loop, which would have turned it into a space. Bytes from 0x80 up are kept,
    // so UTF-8 text survives.
    line += '\n';
    std::fputs(line.c_str(), stderr);
}

// A key as it may appear in a log line: quoted, long keys cut.
std::string printable(std::string_view pText) {
    // Counted in bytes: a key of 70 bytes shows its first 64 and "...".
    constexpr std::size_t kMax = 64;
    return "\"" + (pText.size() > kMax ? std::string(pText.substr(0, kMax)) + "..." : std::string(pText)) +
           "\"";
}

std::string quoted(const fs::path& pPath) {
    return "\"" + pPath.native() + "\"";
}

std::string localTime(std::time_t pWhen, const char* pFormat) {
    std::tm local{};
    localtime_r(&pWhen, &local);
    // The longest format used here gives 19 characters and a terminator. A format that needs more
    // than 32 bytes would leave the text undefined.
    char text[32];
    std::strftime(text, sizeof text, pFormat, &local);
    return text;
}

// "<file>.corrupt-<time>", with a counter when that name is taken.
fs::path asidePath(const fs::path& pFile) {
    const std::string base = pFile.native() + ".corrupt-" + localTime(std::time(nullptr), "%Y%m%d-%H%M%S");
    std::error_code error;
    fs::path candidate = base;
    // rename would replace an existing file, so the name has to be free. symlink_status also sees
    // a link whose target is gone. The names tried are base, base-2, base-3 and so on.
    for (int counter = 2; fs::exists(fs::symlink_status(candidate, error)); ++counter) {
        candidate = base + "-" + std::to_string(counter);
    }
    return candidate;
}

// Moves pFile with its -wal and -shm to pAside. A log file left behind would be replayed into the new
// database, so one that cannot be moved is removed; false when that fails too.
bool moveAside(const fs::path& pFile, const fs::path& pAside, std::string& pError) {
    std::error_code error;
    // The database goes first: if this fails, nothing has moved and the file is still whole with
    // its log.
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
        // The companions keep their suffix after the new name, so SQLite still finds the log when
        // the moved file is read for recovery.
        fs::rename(companion, pAside.native() + suffix, error);
        if (error) {
            // Overwrites the error of the rename, so the test below fails only when the file could
            // be neither moved nor removed.
            fs::remove(companion, error);
        }
        if (error) {
            pError = "cannot move or remove " + companion.native() + ": " + error.message();
            return false;
        }
    }
    return true;
}

std::string describe(const SettingValue& pValue) {
    if (const auto* number = std::get_if<std::int32_t>(&pValue)) {
        return std::to_string(*number);
    }
    if (const auto* real = std::get_if<float>(&pValue)) {
        char text[32];
        // Six significant digits print 0.1f as 0.1, not as 0.10000000149.
        std::snprintf(text, sizeof text, "%g", static_cast<double>(*real));
        return text;
    }
    return "text " + printable(std::get<std::string>(pValue));
}

const char* kindName(std::size_t pIndex) {
    // In the order of SettingValue's alternatives, since callers pass the variant's index.
    static const char* const kNames[] = {"an int", "a float", "a text"};
    return kNames[pIndex];
}

// The settings of a damaged file: what it still holds, and the rest from the last-good copy.
struct Recovery {
    SettingsMap settings;
    SettingsMap meta;
    // Counts settings only; entries of the meta table are recovered but not counted. The same
    // holds for fromCopy.
    std::size_t fromFile = 0;
    std::size_t fromCopy = 0;
    // Keys of damaged rows that are in neither recovered map of settings, so that reads return the
    // caller's default.
    std::vector<std::string> lost;
    // A piece of the log sentence, ready to follow "values read from it".
    std::string copyNote;
};

Recovery recover(const fs::path& pDamaged, const fs::path& pCopy) {
    Recovery out;
    SettingsMap copySettings;
    SettingsMap copyMeta;
    std::error_code error;
    struct stat info {};
    // The && matters: info is filled only when hasCopy is true, and it is read below only in that
    // case.
    const bool hasCopy = fs::is_regular_file(pCopy, error) && ::stat(pCopy.c_str(), &info) == 0;
    if (hasCopy) {
        SettingsDatabase copy;
        Result result = copy.open(pCopy.native(), Mode::ReadOnly);
        if (result == Result::Ok) {
            result = copy.loadAll(copySettings, copyMeta);
        }
        copy.close();
        if (result != Result::Ok) {
            // A copy that cannot be opened or loaded is salvaged in turn, with no reference and no
            // known keys to help.
            SalvagedSettings fromCopy = SettingsSalvage::salvage(pCopy, fs::path(), {}, {});
            copySettings = std::move(fromCopy.settings);
            copyMeta = std::move(fromCopy.meta);
        }
    }
    // The copy is read first because its keys tell the salvage which rows to look for in the
    // damaged file.
    SalvagedSettings salvaged = SettingsSalvage::salvage(pDamaged, pCopy, copySettings, copyMeta);
    out.settings = std::move(salvaged.settings);
    out.meta = std::move(salvaged.meta);
    // Counted before the merge, which adds the copy's values to the same map.
    out.fromFile = out.settings.size();
    for (auto& entry : copySettings) {
        // emplace leaves an existing key alone, so the value from the damaged file wins over the
        // older copy. With 3 settings in the file and 5 in the copy, 2 of them shared, fromFile is
        // 3 and fromCopy is 3.
        out.fromCopy += out.settings.emplace(entry.first, std::move(entry.second)).second ? 1 : 0;
    }
    for (auto& entry : copyMeta) {
        out.meta.emplace(entry.first, std::move(entry.second));
    }
    out.copyNote = hasCopy ? " and " + std::to_string(out.fromCopy) + " from the last-good copy " +
                                 quoted(pCopy) + " of " + localTime(info.st_mtime, "%Y-%m-%d %H:%M:%S")
                           : " (there is no last-good copy)";
    // Has to follow the merge: a damaged key that the copy supplied is not lost.
    for (const std::string& key : salvaged.damaged) {
        if (out.settings.find(key) == out.settings.end()) {
            out.lost.push_back(key);
        }
    }
    return out;
}

std::string lostNote(const std::vector<std::string>& pLost) {
    if (pLost.empty()) {
        return std::string();
    }
    // Seven lost keys are counted as 7, but five are named, followed by ", ...".
    constexpr std::size_t kNamed = 5;
    std::string note = "; " + std::to_string(pLost.size()) +
                       (pLost.size() == 1 ? " damaged value has no copy and reads"
                                          : " damaged values have no copy and read") +
                       " as the caller's default:";
    for (std::size_t i = 0; i < pLost.size() && i < kNamed; ++i) {
        note += (i == 0 ? " " : ", ") + printable(pLost[i]);
    }
    return note + (pLost.size() > kNamed ? ", ..." : "");
}

}  // namespace

// The database object exists but is never opened, so such a store lives in memory only; other
// methods can use mDb without a null test.
SettingsStore::SettingsStore() : mDb(std::make_unique<SettingsDatabase>()) {}

SettingsStore::SettingsStore(fs::path pFile, Access pAccess)
    : mFile(std::move(pFile)), mDb(std::make_unique<SettingsDatabase>()) {
    openFile(pAccess);
    // Taken after the file is read, so it includes values recovered from a damaged file or its
    // copy.
    mInitialSize = mCache.size();
}

SettingsStore::~SettingsStore() {
    // Comes first because keepLastGoodCopy refuses to work while sandboxed.
    endSandbox();
    // With unsaved changes the file lags behind memory, so it is not made the last-good copy.
    if (isPersistent() && mIsChangedSinceCopy && !mHasUnsavedChanges) {
        keepLastGoodCopy();
    }
}

fs::path SettingsStore::lastGoodCopyPath() const {
    return mFile.empty() ? fs::path() : fs::path(mFile.native() + ".last-good");
}

void SettingsStore::openFile(Access pAccess) {
    // A zero byte would cut the name short in the C calls below and point them at another file.
    if (mFile.empty() || mFile.native().find('\0') != std::string::npos) {
        dropFile("invalid file name");
        return;
    }
    // A relative name could read as an SQLite URI ("file:...").
    std::error_code error;
    if (fs::path absolute = fs::absolute(mFile, error); !error) {
        mFile = std::move(absolute);
    }
    // Taken before the open, which may create the file; the branches below need to know whether it
    // was there.
    const bool exists = fs::exists(mFile, error);
    if (pAccess == Access::ReadOnly) {
        openReadOnly("opened read-only");
        return;
    }
    const fs::path folder = mFile.parent_path();
    // SQLite puts its journal beside the database, so the folder has to be writable as well as the
    // file. A folder that does not exist passes this test and is left to the open to report.
    if (::access(folder.c_str(), F_OK) == 0 &&
        (::access(folder.c_str(), W_OK) != 0 || (exists && ::access(mFile.c_str(), W_OK) != 0))) {
        openReadOnly(::access(folder.c_str(), W_OK) != 0 ? "its folder is read-only"
                                                         : "the file is read-only");
        return;
    }
    Result result = mDb->open(mFile.native(), Mode::ReadWrite);
    if (result == Result::Ok) {
        std::vector<std::string> damaged;
        result = mDb->loadAll(mCache, mMeta, &damaged);
    }
    if (result == Result::ReadOnly && exists) {
        // The file and its folder may be written: what makes SQLite refuse is in the file itself
        // (its header's version bytes).
        recoverDamaged("SQLite will not write it: " + mDb->lastError());
    } else if (result == Result::Corrupt) {
        recoverDamaged(mDb->lastError());
    } else if (result != Result::Ok) {
        // Any other failure says nothing about damage, so the file stays where it is.
        dropFile(mDb->lastError());
    } else if (!exists) {
        // A new file: a copy left by an earlier one belongs to other settings.
        fs::remove(lastGoodCopyPath(), error);
    } else if (!mCache.empty() || !mMeta.empty()) {
        // Reached only when the file held something, so an empty file does not replace an earlier
        // copy at startup.
        keepLastGoodCopy();
    }
}

void SettingsStore::openReadOnly(const std::string& pReason) {
    mDb->close();
    std::error_code error;
    if (!fs::is_regular_file(mFile, error)) {
        mIsReadOnly = true;
        errorLine("cannot write the settings file " + quoted(mFile) + " (" + pReason +
                  ") and there is none to read; changes are kept in memory only while the program runs");
        return;
    }
    // A reader of its own leaves mDb closed, so isPersistent stays false and nothing tries to
    // write.
    SettingsDatabase reader;
    Result result = reader.open(mFile.native(), Mode::ReadOnly);
    if (result == Result::Ok) {
        result = reader.loadAll(mCache, mMeta);
    }
    reader.close();
    std::string damage;
    if (result == Result::Corrupt) {
        const std::string why = reader.lastError();
        // Read in place: a file that may not be written is not moved aside or replaced.
        Recovery recovered = recover(mFile, lastGoodCopyPath());
        mCache = std::move(recovered.settings);
        mMeta = std::move(recovered.meta);
        damage = "; it is damaged (" + why + "): kept " + std::to_string(recovered.fromFile) +
                 " values read from it" + recovered.copyNote + lostNote(recovered.lost);
    } else if (result != Result::Ok) {
        // Leaves mIsReadOnly false: persist then stops at the closed database and marks no changes
        // as unsaved.
        dropFile(reader.lastError());
        return;
    }
    mIsReadOnly = true;
    errorLine("cannot write the settings file " + quoted(mFile) + " (" + pReason + "): read its " +
              std::to_string(mCache.size()) + " values" + damage +
              "; changes are kept in memory only while the program runs, and will not be kept");
}

// Closing the database is what turns the store into a memory-only one. The maps keep what they
// hold.
void SettingsStore::dropFile(const std::string& pReason) {
    mDb->close();
    errorLine("cannot use the settings file " + quoted(mFile) + " (" + pReason +
              "); settings are kept in memory only");
}

// Returns no path when nothing was moved. By then dropFile has closed and reported, so callers
// just return.
std::optional<fs::path> SettingsStore::moveFileAside(const std::string& pReason) {
    // The connection has to let go of the file and its log before they are renamed.
    mDb->close();
    std::error_code error;
    // A folder or device under this name is not moved.
    if (!fs::is_regular_file(mFile, error)) {
        dropFile(pReason);
        return std::nullopt;
    }
    const fs::path aside = asidePath(mFile);
    std::string moveError;
    if (!moveAside(mFile, aside, moveError)) {
        dropFile(pReason + "; cannot move it aside: " + moveError);
        return std::nullopt;
    }
    return aside;
}

// Expects mFile's name to be free and the maps to hold the full settings. pAside only serves the
// message.
bool SettingsStore::writeAnew(const fs::path& pAside) {
    Result result = mDb->open(mFile.native(), Mode::ReadWrite);
    if (result == Result::Ok) {
        result = mDb->replaceAll(mCache, mMeta);
    }
    if (result != Result::Ok) {
        dropFile("moved the damaged file to " + quoted(pAside) +
                 ", but the new file fails: " + mDb->lastError());
        return false;
    }
    mHasUnsavedChanges = false;
    // The new file has no copy yet; the flag lets the destructor make one if nothing does so
    // earlier.
    mIsChangedSinceCopy = true;
    return true;
}

void SettingsStore::recoverDamaged(const std::string& pReason) {
    const std::optional<fs::path> aside = moveFileAside(pReason);
    if (!aside) {
        return;
    }
    // Reads from the new name, since writeAnew is about to create a fresh database under the old
    // one.
    Recovery recovered = recover(*aside, lastGoodCopyPath());
    mCache = std::move(recovered.settings);
    mMeta = std::move(recovered.meta);
    if (!writeAnew(*aside)) {
        return;
    }
    errorLine("the settings file " + quoted(mFile) + " is damaged (" + pReason + "); kept " +
              std::to_string(recovered.fromFile) + " values read from it" + recovered.copyNote +
              lostNote(recovered.lost) + "; moved the damaged file to " + quoted(*aside));
    // Last, because recover needed the old copy: it stays untouched until the new file is written.
    keepLastGoodCopy();
}

// Damage found while the program runs: the memory cache holds every setting, so it is written anew.
void SettingsStore::moveAsideAndReopen(const std::string& pReason) {
    // Nothing is salvaged here. Both callers return early while sandboxed, so mCache holds the
    // real settings and not the sandbox's values.
    const std::optional<fs::path> aside = moveFileAside(pReason);
    if (aside && writeAnew(*aside)) {
        errorLine("the settings file " + quoted(mFile) + " is damaged (" + pReason + "); moved it to " +
                  quoted(*aside) + " and wrote the " + std::to_string(mCache.size()) +
                  " settings in memory anew");
    }
}

bool SettingsStore::keepLastGoodCopy() {
    if (!isPersistent() || isSandboxed()) {
        return false;
    }
    // Only a file whose rows all read back sound is worth keeping. (Another connection may have
    // written to it, so it is not compared with this store's cache.)
    SettingsMap settings;
    SettingsMap meta;
    // Two checks: SQLite's structure first, then each row as loadAll reads it. The maps filled
    // here are thrown away.
    Result result = mDb->checkIntegrity();
    if (result == Result::Ok) {
        result = mDb->loadAll(settings, meta);
    }
    if (result == Result::Corrupt) {
        // After a rewrite that succeeds, control goes on and copies the new file.
        moveAsideAndReopen(mDb->lastError().empty() ? "it no longer holds the settings in memory"
                                                    : mDb->lastError());
        if (!isPersistent()) {
            return false;
        }
    } else if (result != Result::Ok) {
        errorLine("cannot check the settings file " + quoted(mFile) + " (" + mDb->lastError() +
                  "); the last-good copy is left as it was");
        return false;
    }
    if (mDb->writeCopy(lastGoodCopyPath().native()) != Result::Ok) {
        errorLine("cannot write the last-good copy " + quoted(lastGoodCopyPath()) + " (" + mDb->lastError() +
                  ")");
        return false;
    }
    // Cleared only on success, so a failed copy is tried again at the latest by the destructor.
    mIsChangedSinceCopy = false;
    return true;
}

// Brings the database up to date after a change. Callers change mCache or mMeta before the call;
// pWrite makes the same change in the database and may never be run.
template <class Write>
void SettingsStore::persist(Write pWrite) {
    if (isSandboxed()) {
        return;
    }
    mIsChangedSinceCopy = true;
    // Tested before isOpen, because a read-only store also has its database closed but does count
    // its changes as unsaved.
    if (mIsReadOnly) {
        mHasUnsavedChanges = true;
        return;
    }
    if (!mDb->isOpen()) {
        return;
    }
    // After a failed write the database misses at least one change, so the whole maps replace its
    // contents. If "a" failed and "b" is set now, both are written here.
    const Result result = mHasUnsavedChanges ? mDb->replaceAll(mCache, mMeta) : pWrite(*mDb);
    if (result == Result::Corrupt) {
        // The map already includes the change being written, so the new file has it too.
        moveAsideAndReopen(mDb->lastError());
        return;
    }
    if (result != Result::Ok) {
        mHasUnsavedChanges = true;
        // One line for a run of failures; the next write that succeeds arms the report again.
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
    // Sizes equal to the limits pass. A refused change leaves the old value in place, and setters
    // of numbers pass 0 for the text.
    if (pKey.size() > kMaxKeyBytes) {
        errorLine("refused a key of " + std::to_string(pKey.size()) + " bytes (at most " +
                  std::to_string(kMaxKeyBytes) + ")");
        return false;
    }
    if (pTextBytes > kMaxTextBytes) {
        errorLine("refused a text of " + std::to_string(pTextBytes) + " bytes for " + printable(pKey) +
                  " (at most " + std::to_string(kMaxTextBytes) + ")");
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
    // The new value may be of another kind, so a later mismatch for this key is worth a line
    // again.
    if (const auto reported = mReportedKinds.find(pKey); reported != mReportedKinds.end()) {
        mReportedKinds.erase(reported);
    }
    // Refers to the value in the map, since pValue has been moved from.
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

// Kinds are not converted: a stored int 3 read as a float gives the default, not 3.0.
template <class T>
T SettingsStore::getAs(std::string_view pKey, T pDefault) const {
    const auto found = mCache.find(pKey);
    if (found == mCache.end()) {
        return pDefault;
    }
    if (const auto* value = std::get_if<T>(&found->second)) {
        return *value;
    }
    // Reported once per key until it is stored again, so a value read in a loop does not flood the
    // log.
    if (mReportedKinds.find(pKey) == mReportedKinds.end()) {
        mReportedKinds.emplace(pKey);
        errorLine(printable(pKey) + " holds " + kindName(found->second.index()) + ", not " +
                  kindName(SettingValue(pDefault).index()) + "; the default " +
                  describe(SettingValue(pDefault)) + " is used");
    }
    return pDefault;
}

std::int32_t SettingsStore::getInt(std::string_view pKey, std::int32_t pDefault) const {
    return getAs<std::int32_t>(pKey, pDefault);
}

float SettingsStore::getFloat(std::string_view pKey, float pDefault) const {
    return getAs<float>(pKey, pDefault);
}

std::string SettingsStore::getString(std::string_view pKey, std::string_view pDefault) const {
    return getAs<std::string>(pKey, std::string(pDefault));
}

bool SettingsStore::hasKey(std::string_view pKey) const {
    return mCache.find(pKey) != mCache.end();
}

void SettingsStore::deleteKey(std::string_view pKey) {
    const auto found = mCache.find(pKey);
    // Deleting an absent key writes nothing and does not call for a new copy.
    if (found == mCache.end()) {
        return;
    }
    mCache.erase(found);
    persist([&](SettingsDatabase& pDb) { return pDb.remove(pKey); });
}

void SettingsStore::deleteAll() {
    // mMeta is left as it is, so a full rewrite in persist still carries the store's own entries.
    mCache.clear();
    persist([](SettingsDatabase& pDb) { return pDb.removeAll(); });
}

void SettingsStore::save() {
    if (mHasUnsavedChanges && !mIsReadOnly) {
        // With unsaved changes persist takes the replaceAll path and never runs this function,
        // which only fills the parameter.
        persist([](SettingsDatabase&) { return Result::Ok; });
    }
}

std::optional<std::string> SettingsStore::getMeta(std::string_view pKey) const {
    const auto found = mMeta.find(pKey);
    // An entry that is not a text reads as absent, without a log line.
    const auto* text = found == mMeta.end() ? nullptr : std::get_if<std::string>(&found->second);
    return text != nullptr ? std::optional<std::string>(*text) : std::nullopt;
}

void SettingsStore::setMeta(std::string_view pKey, std::string_view pValue) {
    if (!accepts(pKey, pValue.size())) {
        return;
    }
    auto found = mMeta.find(pKey);
    if (found == mMeta.end()) {
        found = mMeta.emplace(std::string(pKey), std::string(pValue)).first;
    } else {
        found->second = std::string(pValue);
    }
    const SettingValue& value = found->second;
    persist([&](SettingsDatabase& pDb) { return pDb.putMeta(pKey, value); });
}

void SettingsStore::beginSandbox(SettingsMap pValues) {
    // A second call while sandboxed replaces the sandbox's values but keeps the settings set aside
    // by the first.
    if (!isSandboxed()) {
        mSandboxKept = std::move(mCache);
    }
    mCache = std::move(pValues);
}

void SettingsStore::endSandbox() {
    // Does nothing without a sandbox, so the destructor can call it every time.
    if (isSandboxed()) {
        mCache = std::move(*mSandboxKept);
        mSandboxKept.reset();
    }
}

bool SettingsStore::isPersistent() const {
    // False for stores that are memory-only, read-only or dropped after a failure.
    return mDb->isOpen();
}

}  // namespace engine
