/*
 * Keeps settings and the store's own entries in one SQLite file and turns SQLite's codes into a
 * small set of results. open() comes first: it checks the schema and the pages before it creates
 * or upgrades a table, and then prepares the write statements that live until close(). Single-row
 * writes pass requireWritable(), bind their parameters and end in stepDone(), which leaves the
 * statement ready for the next call. replaceAll() and createOrUpgrade() group their steps in a
 * transaction that finish() commits or rolls back. The connection, the statements and the last
 * error are shared without a lock, so calls on one object must not overlap.
 */
#include "engine/storage/SettingsDatabase.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

#include "engine/storage/SettingsSql.h"

namespace engine {

namespace {

using settingsql::RowState;
using settingsql::Table;

// How long a statement on the read-write connection waits for another connection's lock. After
// these 2 seconds SQLite gives SQLITE_BUSY, which classify() reports as Failed.
constexpr int kBusyTimeoutMs = 2000;

constexpr const char* kSelectSettings = "SELECT key, kind, value, sum FROM settings";
// For a settings table of the first version: loadTable() uses it when such a file is opened
// read-only, and during the upgrade before the new column is filled.
constexpr const char* kSelectSettingsWithoutSum = "SELECT key, kind, value FROM settings";
constexpr const char* kSelectMeta = "SELECT key, kind, value, sum FROM meta";
// The parameter numbers are a contract with settingsql::bindRow, which also fills the UPDATE in
// addChecksums(): ?1 key, ?2 kind, ?3 value, ?4 sum. ON CONFLICT(key) needs key to be unique in
// the table.
constexpr const char* kUpsert =
    "INSERT INTO settings(key, kind, value, sum) VALUES(?1, ?2, ?3, ?4) "
    "ON CONFLICT(key) DO UPDATE SET kind = excluded.kind, value = excluded.value, sum = excluded.sum";
constexpr const char* kUpsertMeta =
    "INSERT INTO meta(key, kind, value, sum) VALUES(?1, ?2, ?3, ?4) "
    "ON CONFLICT(key) DO UPDATE SET kind = excluded.kind, value = excluded.value, sum = excluded.sum";
constexpr const char* kDelete = "DELETE FROM settings WHERE key = ?1";
constexpr const char* kDeleteAll = "DELETE FROM settings";
constexpr const char* kDeleteAllMeta = "DELETE FROM meta";

// The low byte of an extended code is its primary code, so the mask lets one case cover all
// variants: SQLITE_CORRUPT_INDEX is 779, and 779 & 0xff is 11, SQLITE_CORRUPT. Busy, full and I/O
// errors fall to Failed.
SettingsDatabase::Result classify(int pCode) {
    switch (pCode & 0xff) {
        case SQLITE_OK:
        case SQLITE_DONE:
        case SQLITE_ROW:
            return SettingsDatabase::Result::Ok;
        case SQLITE_CORRUPT:
        case SQLITE_NOTADB:
            return SettingsDatabase::Result::Corrupt;
        case SQLITE_TOOBIG:
            return SettingsDatabase::Result::TooBig;
        default:
            return SettingsDatabase::Result::Failed;
    }
}

// A failure that means the file or its folder may not be written.
bool isReadOnlyCode(int pCode) {
    // Extended codes are masked here too: SQLITE_READONLY_DIRECTORY is 1544, and 1544 & 0xff is 8,
    // SQLITE_READONLY.
    const int primary = pCode & 0xff;
    return primary == SQLITE_READONLY || primary == SQLITE_CANTOPEN || primary == SQLITE_PERM ||
           primary == SQLITE_AUTH;
}

// Works for a folder as well as a file: fsync needs only a descriptor, and a folder can be opened
// with O_RDONLY | O_DIRECTORY. Syncing a folder is what makes a rename in it durable.
bool syncPath(const std::string& pPath, int pFlags) {
    const int fd = ::open(pPath.c_str(), pFlags | O_CLOEXEC);
    if (fd < 0) {
        return false;
    }
    const bool synced = ::fsync(fd) == 0;
    ::close(fd);
    return synced;
}

}  // namespace

SettingsDatabase::~SettingsDatabase() {
    close();
}

// Stores the code and its text, then gives the matching result. It must run before another call on
// the connection replaces the error there.
SettingsDatabase::Result SettingsDatabase::fail(int pCode) {
    mLastCode = pCode;
    // The connection's own message is more precise, but it is used only while it belongs to this
    // code; otherwise, or with no connection, the general text for the code stands in.
    mLastError =
        mDb != nullptr && sqlite3_errcode(mDb) == pCode ? sqlite3_errmsg(mDb) : sqlite3_errstr(pCode);
    const Result result = classify(pCode);
    // A caller comes here only when something went wrong, so a code that classify() counts as
    // success becomes Failed. An example is SQLITE_ROW from a statement that stepDone() expected
    // to finish.
    return result == Result::Ok ? Result::Failed : result;
}

SettingsDatabase::Result SettingsDatabase::exec(const char* pSql) {
    const int code = sqlite3_exec(mDb, pSql, nullptr, nullptr, nullptr);
    return code == SQLITE_OK ? Result::Ok : fail(code);
}

SettingsDatabase::Result SettingsDatabase::prepare(const char* pSql, sqlite3_stmt** pOut) {
    // The length -1 reads the text up to its NUL. The persistent flag tells SQLite that the
    // statement may be kept for long, as the write statements are.
    const int code = sqlite3_prepare_v3(mDb, pSql, -1, SQLITE_PREPARE_PERSISTENT, pOut, nullptr);
    if (code == SQLITE_OK) {
        return Result::Ok;
    }
    // A plain SQL error here means the file holds tables of another shape.
    const Result result = fail(code);
    return (code & 0xff) == SQLITE_ERROR ? Result::Corrupt : result;
}

SettingsDatabase::Result SettingsDatabase::open(const std::string& pPath, Mode pMode) {
    // Lets one object be opened again: the statements of the former connection must be gone before
    // mDb is overwritten.
    close();
    // The test for SQLITE_ERROR near the end reads this field, so a code left by an earlier open()
    // must not reach it.
    mLastCode = SQLITE_OK;
    mIsReadOnly = pMode == Mode::ReadOnly;
    Result result = Result::Ok;
    if (mIsReadOnly) {
        const int code = settingsql::openForReading(pPath, &mDb);
        result = code == SQLITE_OK ? Result::Ok : fail(code);
    } else {
        const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX;
        const int code = sqlite3_open_v2(pPath.c_str(), &mDb, flags, nullptr);
        result = code == SQLITE_OK ? Result::Ok : fail(code);
        if (result == Result::Ok) {
            // From here on calls may return extended codes, which is why comparisons with primary
            // codes in this class mask with 0xff.
            sqlite3_extended_result_codes(mDb, 1);
            sqlite3_busy_timeout(mDb, kBusyTimeoutMs);
            // Defensive mode refuses SQL that could damage the file on purpose, such as direct
            // writes to the schema table. The next setting keeps views and triggers in the file
            // from calling functions that are not marked harmless.
            sqlite3_db_config(mDb, SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr);
            sqlite3_db_config(mDb, SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0, nullptr);
            // SQLite falls back to a read-only connection when the file is write-protected, so a
            // successful open with SQLITE_OPEN_READWRITE does not prove that writing is possible.
            if (sqlite3_db_readonly(mDb, "main") == 1) {
                mLastError = "the file is read-only";
                result = Result::ReadOnly;
            }
        }
        // Freed space is zeroed, so no stale copy of a row is left in the file for a damaged page
        // to point at.
        for (const char* sql :
             {"PRAGMA journal_mode=WAL", "PRAGMA synchronous=NORMAL", "PRAGMA secure_delete=ON"}) {
            if (result == Result::Ok) {
                const int setup = sqlite3_exec(mDb, sql, nullptr, nullptr, nullptr);
                result = setup == SQLITE_OK      ? Result::Ok
                         : isReadOnlyCode(setup) ? Result::ReadOnly
                                                 : fail(setup);
                // This branch bypassed fail(), so the message is taken here, before another call
                // changes it.
                if (result == Result::ReadOnly) {
                    mLastError = sqlite3_errmsg(mDb);
                }
            }
        }
    }
    // The order matters: no table is created or altered until the schema is known and the pages
    // have passed the check. A new, empty file passes both, with no tables found.
    if (result == Result::Ok) {
        result = checkSchema();
    }
    if (result == Result::Ok) {
        result = runCheck("PRAGMA quick_check");
    }
    if (result == Result::Ok && !mIsReadOnly) {
        result = probeWrite();
    }
    if (result == Result::Ok && !mIsReadOnly) {
        // Must precede the prepares below, since those statements name the sum column and the meta
        // table, which a new or first-version file lacks until now.
        result = createOrUpgrade();
        const std::pair<const char*, sqlite3_stmt**> statements[] = {
            {kUpsert, &mUpsert},       {kUpsertMeta, &mUpsertMeta},       {kDelete, &mDelete},
            {kDeleteAll, &mDeleteAll}, {kDeleteAllMeta, &mDeleteAllMeta},
        };
        for (const auto& [sql, statement] : statements) {
            if (result == Result::Ok) {
                result = prepare(sql, statement);
            }
        }
    }
    // Opening an existing file, a plain error ("unsupported file format"...) comes from its header.
    if (result == Result::Failed && (mLastCode & 0xff) == SQLITE_ERROR) {
        result = Result::Corrupt;
    }
    // A failed sqlite3_open_v2 usually still leaves a handle that has to be closed. mLastError is
    // a string of its own, so the reason can be read afterwards.
    if (result != Result::Ok) {
        close();
    }
    return result;
}

void SettingsDatabase::close() {
    // Finalizing a null statement does nothing, so this also works after an open() that stopped
    // halfway and when close() is called twice.
    for (sqlite3_stmt** statement : {&mUpsert, &mUpsertMeta, &mDelete, &mDeleteAll, &mDeleteAllMeta}) {
        sqlite3_finalize(*statement);
        *statement = nullptr;
    }
    if (mDb != nullptr) {
        sqlite3_close_v2(mDb);
        mDb = nullptr;
    }
}

// The schema must be exactly ours: a settings table of either version and, from the second version
// on, the meta table. Anything else is a file of another program, or a damaged one.
SettingsDatabase::Result SettingsDatabase::checkSchema() {
    sqlite3_stmt* statement = nullptr;
    Result result = prepare("SELECT type, name, sql FROM sqlite_schema", &statement);
    if (result != Result::Ok) {
        return result;
    }
    // The starting values describe an empty file. mHasSum turns false only when a settings table
    // without the column is seen, so a new file takes the create path in createOrUpgrade() and not
    // the upgrade path.
    mHasSettings = false;
    mHasSum = true;
    mHasMeta = false;
    int code = SQLITE_ROW;
    while (result == Result::Ok && (code = sqlite3_step(statement)) == SQLITE_ROW) {
        const std::string type = settingsql::columnBytes(statement, 0);
        const std::string name = settingsql::columnBytes(statement, 1);
        const std::string sql = settingsql::columnBytes(statement, 2);
        // The stored CREATE text is compared byte for byte, so even a change of spacing in these
        // constants makes existing files Corrupt. The text SQLite stores after the ALTER TABLE in
        // createOrUpgrade() has to equal kCreateSettings too, or an upgraded file would be refused
        // at its next opening.
        if (type == "table" && name == "settings" && !mHasSettings &&
            (sql == settingsql::kCreateSettings || sql == settingsql::kSettingsWithoutSum)) {
            mHasSettings = true;
            mHasSum = sql == settingsql::kCreateSettings;
        } else if (type == "table" && name == "meta" && !mHasMeta && sql == settingsql::kCreateMeta) {
            mHasMeta = true;
        } else {
            // Type and name come from a file that may be damaged or foreign, so the message takes
            // at most 40 bytes of each.
            constexpr std::size_t kMaxName = 40;
            mLastError = "the file holds a " + type.substr(0, kMaxName) + " \"" + name.substr(0, kMaxName) +
                         "\" that is not the settings store's";
            result = Result::Corrupt;
        }
    }
    // The loop also ends when a step fails. After a foreign entry the code is still SQLITE_ROW,
    // but result is then Corrupt and its message is kept.
    if (result == Result::Ok && code != SQLITE_DONE) {
        result = fail(code);
    }
    sqlite3_finalize(statement);
    // The meta table came with the checksums: beside no settings table, or one without them, it
    // tells of a damaged schema.
    if (result == Result::Ok && mHasMeta && (!mHasSettings || !mHasSum)) {
        mLastError =
            mHasSettings ? "the settings table has lost its checksums" : "the settings table is missing";
        result = Result::Corrupt;
    }
    return result;
}

// A write that is rolled back: SQLite refuses it for a file whose header forbids writing, which
// reading does not reveal.
SettingsDatabase::Result SettingsDatabase::probeWrite() {
    // Outside a transaction a savepoint opens one, so the table created below is never committed.
    Result result = exec("SAVEPOINT probe");
    if (result != Result::Ok) {
        return result;
    }
    const int code = sqlite3_exec(mDb, "CREATE TABLE write_probe(x)", nullptr, nullptr, nullptr);
    result = code == SQLITE_OK ? Result::Ok : isReadOnlyCode(code) ? Result::ReadOnly : fail(code);
    if (result == Result::ReadOnly) {
        // Has to come before the rollback, which would replace the connection's message.
        mLastError = sqlite3_errmsg(mDb);
    }
    // ROLLBACK TO undoes the table but leaves the savepoint open; RELEASE ends it. Without the
    // second step the BEGIN in createOrUpgrade() would fail inside a transaction still running.
    // Their codes are ignored so that the probe's outcome stands.
    sqlite3_exec(mDb, "ROLLBACK TO probe", nullptr, nullptr, nullptr);
    sqlite3_exec(mDb, "RELEASE probe", nullptr, nullptr, nullptr);
    return result;
}

SettingsDatabase::Result SettingsDatabase::createOrUpgrade() {
    if (mHasSettings && mHasSum && mHasMeta) {
        return Result::Ok;
    }
    // Takes the write lock at once instead of at the first change. With all steps in one
    // transaction, a failure leaves the file in the version it had.
    Result result = exec("BEGIN IMMEDIATE");
    if (result != Result::Ok) {
        return result;
    }
    if (!mHasSettings) {
        result = exec(settingsql::kCreateSettings);
    } else if (!mHasSum) {
        // A file of the first version: every row gets its checksum, nothing else changes.
        result = exec("ALTER TABLE settings ADD COLUMN sum INTEGER");
        if (result == Result::Ok) {
            result = addChecksums();
        }
    }
    if (result == Result::Ok && !mHasMeta) {
        result = exec(settingsql::kCreateMeta);
    }
    result = finish(result);
    if (result != Result::Ok) {
        return result;
    }
    // Set only after the commit: addChecksums() relies on mHasSum still being false to read the
    // rows without their sum, and a rolled-back upgrade must not leave the flags claiming new
    // tables.
    mHasSettings = true;
    mHasSum = true;
    mHasMeta = true;
    return Result::Ok;
}

SettingsDatabase::Result SettingsDatabase::addChecksums() {
    SettingsMap rows;
    // All rows are read into memory first, so the table is not updated while a SELECT is walking
    // it. Any result but Ok ends the upgrade, and finish() in the caller rolls it back.
    Result result = loadTable(Table::Settings, rows, nullptr);
    sqlite3_stmt* update = nullptr;
    if (result == Result::Ok) {
        // Keeps bindRow's numbering. The highest number is ?4, so binding index 3 is still valid
        // although the value is not used here.
        result = prepare("UPDATE settings SET sum = ?4 WHERE key = ?1 AND kind = ?2", &update);
    }
    for (auto row = rows.begin(); result == Result::Ok && row != rows.end(); ++row) {
        const int code = settingsql::bindRow(update, Table::Settings, row->first, row->second);
        result = code == SQLITE_OK ? stepDone(update) : fail(code);
    }
    sqlite3_finalize(update);
    if (result == Result::Ok) {
        // Rows this program never wrote (unknown kinds, values that fit no kind) had no use before;
        // they would read as damaged from now on.
        result = exec("DELETE FROM settings WHERE sum IS NULL");
    }
    return result;
}

SettingsDatabase::Result SettingsDatabase::runCheck(const char* pSql) {
    sqlite3_stmt* statement = nullptr;
    Result result = prepare(pSql, &statement);
    if (result != Result::Ok) {
        return result;
    }
    int code = sqlite3_step(statement);
    if (code == SQLITE_ROW) {
        const std::string first = settingsql::columnBytes(statement, 0);
        code = sqlite3_step(statement);
        // Sound means "ok" and nothing after it, hence the second step. Only the first problem is
        // reported, cut to 200 bytes: a text of 250 becomes 200 and "...".
        if (first != "ok" || code == SQLITE_ROW) {
            constexpr std::size_t kMaxReport = 200;
            mLastError = first.size() > kMaxReport ? first.substr(0, kMaxReport) + "..." : first;
            result = Result::Corrupt;
        }
    }
    if (result == Result::Ok && code != SQLITE_DONE) {
        result = fail(code);
    }
    sqlite3_finalize(statement);
    return result;
}

SettingsDatabase::Result SettingsDatabase::checkIntegrity() {
    if (mDb == nullptr) {
        mLastError = "not open";
        return Result::Failed;
    }
    return runCheck("PRAGMA quick_check");
}

// Adds to pOut without clearing it, and goes on past damaged rows so that the sound ones are still
// delivered. pDamaged may be null; the damaged rows are then only counted.
SettingsDatabase::Result SettingsDatabase::loadTable(Table pTable, SettingsMap& pOut,
                                                     std::vector<std::string>* pDamaged) {
    const bool isMeta = pTable == Table::Meta;
    // A missing table counts as an empty one. This is the normal case for the meta table when a
    // first-version file is opened read-only.
    if (!(isMeta ? mHasMeta : mHasSettings)) {
        return Result::Ok;
    }
    const bool hasSum = isMeta || mHasSum;
    sqlite3_stmt* statement = nullptr;
    Result result = prepare(isMeta   ? kSelectMeta
                            : hasSum ? kSelectSettings
                                     : kSelectSettingsWithoutSum,
                            &statement);
    if (result != Result::Ok) {
        return result;
    }
    int code = SQLITE_ROW;
    std::size_t damaged = 0;
    while ((code = sqlite3_step(statement)) == SQLITE_ROW) {
        std::string key;
        SettingValue value;
        if (settingsql::readRow(statement, 0, pTable, hasSum, key, value) == RowState::Damaged) {
            ++damaged;
            if (pDamaged != nullptr) {
                pDamaged->push_back(std::move(key));
            }
        } else {
            pOut.insert_or_assign(std::move(key), std::move(value));
        }
    }
    // A failed step outweighs damaged rows, since the rest of the table was not read; the rows
    // taken so far stay in pOut.
    if (code != SQLITE_DONE) {
        result = fail(code);
    } else if (damaged > 0) {
        mLastError = std::to_string(damaged) + (damaged == 1 ? " value fails" : " values fail") +
                     " its checksum in the " + settingsql::tableName(pTable) + " table";
        result = Result::Corrupt;
    }
    sqlite3_finalize(statement);
    return result;
}

SettingsDatabase::Result SettingsDatabase::loadAll(SettingsMap& pSettings, SettingsMap& pMeta,
                                                   std::vector<std::string>* pDamaged) {
    // Cleared before the first check, so a failed call never leaves the caller's old entries
    // looking like loaded ones.
    pSettings.clear();
    pMeta.clear();
    if (mDb == nullptr) {
        mLastError = "not open";
        return Result::Failed;
    }
    const Result settings = loadTable(Table::Settings, pSettings, pDamaged);
    // Corrupt does not stop the load, because the meta table may still be readable. Other failures
    // end it with pMeta empty.
    if (settings != Result::Ok && settings != Result::Corrupt) {
        return settings;
    }
    // Reading the meta table may overwrite mLastError. When both tables have trouble, the result
    // and the message of the settings table are the ones returned.
    const std::string error = mLastError;
    const Result meta = loadTable(Table::Meta, pMeta, pDamaged);
    if (settings == Result::Corrupt) {
        mLastError = error;
        return settings;
    }
    return meta;
}

// For statements that return no rows. The error is recorded before the reset, and the reset
// happens after a failure too, so the statement can be used again.
SettingsDatabase::Result SettingsDatabase::stepDone(sqlite3_stmt* pStatement) {
    const int code = sqlite3_step(pStatement);
    const Result result = code == SQLITE_DONE ? Result::Ok : fail(code);
    sqlite3_reset(pStatement);
    // A reset keeps the bound values; clearing them keeps this row's data from lingering in the
    // statement until its next use.
    sqlite3_clear_bindings(pStatement);
    return result;
}

SettingsDatabase::Result SettingsDatabase::requireWritable() {
    // Tested first because mIsReadOnly keeps its value after close().
    if (mDb == nullptr) {
        mLastError = "not open";
        return Result::Failed;
    }
    if (mIsReadOnly) {
        mLastError = "opened read-only";
        return Result::ReadOnly;
    }
    return Result::Ok;
}

SettingsDatabase::Result SettingsDatabase::putRow(sqlite3_stmt* pStatement, Table pTable,
                                                  std::string_view pKey, const SettingValue& pValue) {
    if (const Result writable = requireWritable(); writable != Result::Ok) {
        return writable;
    }
    const int code = settingsql::bindRow(pStatement, pTable, pKey, pValue);
    if (code != SQLITE_OK) {
        // A failed bind, for instance SQLITE_TOOBIG for a text beyond the length limit, may leave
        // the earlier parameters set. They are cleared so that the next row starts empty.
        const Result result = fail(code);
        sqlite3_clear_bindings(pStatement);
        return result;
    }
    return stepDone(pStatement);
}

SettingsDatabase::Result SettingsDatabase::put(std::string_view pKey, const SettingValue& pValue) {
    return putRow(mUpsert, Table::Settings, pKey, pValue);
}

SettingsDatabase::Result SettingsDatabase::putMeta(std::string_view pKey, const SettingValue& pValue) {
    return putRow(mUpsertMeta, Table::Meta, pKey, pValue);
}

// Removing a key that is not there is Ok: a DELETE that matches no row still ends with
// SQLITE_DONE.
SettingsDatabase::Result SettingsDatabase::remove(std::string_view pKey) {
    if (const Result writable = requireWritable(); writable != Result::Ok) {
        return writable;
    }
    const int code = settingsql::bindKey(mDelete, 1, pKey);
    if (code != SQLITE_OK) {
        const Result result = fail(code);
        sqlite3_clear_bindings(mDelete);
        return result;
    }
    return stepDone(mDelete);
}

SettingsDatabase::Result SettingsDatabase::removeAll() {
    if (const Result writable = requireWritable(); writable != Result::Ok) {
        return writable;
    }
    return stepDone(mDeleteAll);
}

SettingsDatabase::Result SettingsDatabase::replaceAll(const SettingsMap& pSettings,
                                                      const SettingsMap& pMeta) {
    if (const Result writable = requireWritable(); writable != Result::Ok) {
        return writable;
    }
    Result result = exec("BEGIN IMMEDIATE");
    if (result != Result::Ok) {
        return result;
    }
    // Both deletes lie inside the transaction, so when a later row fails, finish() brings the old
    // content of both tables back.
    result = stepDone(mDeleteAll);
    if (result == Result::Ok) {
        result = stepDone(mDeleteAllMeta);
    }
    for (auto entry = pSettings.begin(); result == Result::Ok && entry != pSettings.end(); ++entry) {
        // Inside the open transaction put() does not commit by itself. The first failure ends this
        // loop and skips the next one.
        result = put(entry->first, entry->second);
    }
    for (auto entry = pMeta.begin(); result == Result::Ok && entry != pMeta.end(); ++entry) {
        result = putMeta(entry->first, entry->second);
    }
    return finish(result);
}

// Must be called once after a successful BEGIN, whatever the steps gave; otherwise the transaction
// stays open and the next BEGIN fails.
SettingsDatabase::Result SettingsDatabase::finish(Result pResult) {
    if (pResult == Result::Ok) {
        pResult = exec("COMMIT");
    }
    if (pResult != Result::Ok) {
        // A failed COMMIT, for example on a busy file, can leave the transaction open, so it is
        // rolled back as well. Plain sqlite3_exec is used and the message put back, so the caller
        // sees the first error and not one from the rollback.
        const std::string error = mLastError;
        sqlite3_exec(mDb, "ROLLBACK", nullptr, nullptr, nullptr);
        mLastError = error;
    }
    return pResult;
}

SettingsDatabase::Result SettingsDatabase::writeCopy(const std::string& pPath) {
    if (mDb == nullptr) {
        mLastError = "not open";
        return Result::Failed;
    }
    // In the same folder as the target, because rename() replaces a file atomically only within
    // one file system. Leftovers of an interrupted copy are removed first, including a journal
    // that SQLite would otherwise try to apply to the new file.
    const std::string temporary = pPath + ".tmp";
    ::unlink(temporary.c_str());
    ::unlink((temporary + "-journal").c_str());
    sqlite3* copy = nullptr;
    int code = sqlite3_open_v2(temporary.c_str(), &copy,
                               SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
    if (code == SQLITE_OK) {
        sqlite3_extended_result_codes(copy, 1);
        sqlite3_backup* backup = sqlite3_backup_init(copy, "main", mDb, "main");
        if (backup == nullptr) {
            // A failed sqlite3_backup_init leaves its error in the destination connection, not in
            // mDb.
            code = sqlite3_extended_errcode(copy);
        } else {
            // The argument -1 copies all pages in one step. Complete means SQLITE_DONE, and then
            // the code of finish counts. A busy or locked step is not repeated by finish, which
            // would return SQLITE_OK, so the step's own code is kept.
            code = sqlite3_backup_step(backup, -1);
            const int finished = sqlite3_backup_finish(backup);
            code = code == SQLITE_DONE ? finished : code;
        }
    }
    if (code == SQLITE_OK) {
        // The copied pages bring the source's WAL mark with them, so the mode is changed while the
        // copy is still open and before it is synced.
        code = sqlite3_exec(copy, "PRAGMA journal_mode=DELETE", nullptr, nullptr, nullptr);
    }
    if (code != SQLITE_OK) {
        mLastError = copy != nullptr ? sqlite3_errmsg(copy) : sqlite3_errstr(code);
    }
    // sqlite3_close, unlike sqlite3_close_v2, reports a connection that still has something open;
    // the file must be fully closed before it is renamed. Closing a null connection is Ok.
    if (sqlite3_close(copy) != SQLITE_OK && code == SQLITE_OK) {
        code = SQLITE_IOERR;
        mLastError = "cannot close the copy";
    }
    if (code == SQLITE_OK) {
        const std::string folder = std::filesystem::path(pPath).parent_path().native();
        // The content is synced before the rename, so that a power loss cannot leave the new name
        // on incomplete data, and the folder after it, so that the rename itself lasts. For a bare
        // name such as "a.db" the parent path is empty and "." is synced.
        if (!syncPath(temporary, O_RDONLY) || ::rename(temporary.c_str(), pPath.c_str()) != 0 ||
            !syncPath(folder.empty() ? "." : folder, O_RDONLY | O_DIRECTORY)) {
            mLastError = std::strerror(errno);
            code = SQLITE_IOERR;
        }
    }
    if (code != SQLITE_OK) {
        ::unlink(temporary.c_str());
        ::unlink((temporary + "-journal").c_str());
        // An error here need not come from mDb, so it does not pass through fail(); the same rule
        // applies, that a failure never comes back as Ok.
        return classify(code) == Result::Ok ? Result::Failed : classify(code);
    }
    return Result::Ok;
}

}  // namespace engine
