#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/storage/SettingValue.h"

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

namespace settingsql {
enum class Table;
}

// The SQLite file behind SettingsStore: a table of settings and a table of the store's own entries,
// both of (key, kind, value, sum) rows, where sum is a checksum of the row. WAL mode with
// synchronous=NORMAL, so a statement that has returned is in the log file and survives a killed
// process (a power loss may lose the last commits). Keys and values are always bound parameters.
// A file of the first version (no sum column) is upgraded when opened for writing. Every operation
// reports its outcome; nothing is logged here.
class SettingsDatabase {
public:
    enum class Result {
        Ok,
        Corrupt,   // not a database, damaged, a value that fails its checksum, or tables not ours
        TooBig,    // a key or value beyond SQLite's length limit
        ReadOnly,  // open() for writing found a file or folder it may not write
        Failed,    // cannot open, I/O error, busy...
    };
    enum class Mode { ReadWrite, ReadOnly };

    SettingsDatabase() = default;
    ~SettingsDatabase();
    SettingsDatabase(const SettingsDatabase&) = delete;
    SettingsDatabase& operator=(const SettingsDatabase&) = delete;

    // ReadWrite opens or creates the file, sets the journal mode, checks the schema, runs
    // PRAGMA quick_check, creates or upgrades the tables and prepares the statements. ReadOnly opens
    // an existing file without changing anything in it. On any failure the database is closed.
    Result open(const std::string& pPath, Mode pMode);
    void close();
    bool isOpen() const { return mDb != nullptr; }
    bool isReadOnly() const { return mIsReadOnly; }

    // Reads every row of both tables (replacing the maps' content). A row that fails its checksum,
    // holds no value of its kind or an unknown kind is left out and its key added to pDamaged; the
    // result is then Corrupt, with the maps holding the sound rows.
    Result loadAll(SettingsMap& pSettings, SettingsMap& pMeta, std::vector<std::string>* pDamaged = nullptr);
    // Inserts or replaces one row: a single committed statement.
    Result put(std::string_view pKey, const SettingValue& pValue);
    Result putMeta(std::string_view pKey, const SettingValue& pValue);
    Result remove(std::string_view pKey);
    // Removes every setting (the store's own entries stay).
    Result removeAll();
    // Replaces both tables with the maps in one transaction.
    Result replaceAll(const SettingsMap& pSettings, const SettingsMap& pMeta);
    // PRAGMA quick_check: Ok when it reports "ok".
    Result checkIntegrity();
    // A copy of the whole file at pPath made with SQLite's backup interface: written to
    // "<pPath>.tmp" (rollback journal mode, so it is read without its own log), synced, renamed
    // over pPath, and the folder synced.
    Result writeCopy(const std::string& pPath);

    // SQLite's message for the last failure.
    const std::string& lastError() const { return mLastError; }

private:
    Result fail(int pCode);
    Result exec(const char* pSql);
    Result prepare(const char* pSql, sqlite3_stmt** pOut);
    Result stepDone(sqlite3_stmt* pStatement);
    // Commits the open transaction when pResult is Ok, else rolls it back; the outcome.
    Result finish(Result pResult);
    Result putRow(sqlite3_stmt* pStatement, settingsql::Table pTable, std::string_view pKey,
                  const SettingValue& pValue);
    Result runCheck(const char* pSql);
    Result checkSchema();
    Result probeWrite();
    Result createOrUpgrade();
    Result addChecksums();
    Result loadTable(settingsql::Table pTable, SettingsMap& pOut, std::vector<std::string>* pDamaged);
    Result requireWritable();

    sqlite3* mDb = nullptr;
    bool mIsReadOnly = false;
    // What checkSchema found: the settings table, its sum column, the meta table.
    bool mHasSettings = false;
    bool mHasSum = false;
    bool mHasMeta = false;
    sqlite3_stmt* mUpsert = nullptr;
    sqlite3_stmt* mUpsertMeta = nullptr;
    sqlite3_stmt* mDelete = nullptr;
    sqlite3_stmt* mDeleteAll = nullptr;
    sqlite3_stmt* mDeleteAllMeta = nullptr;
    std::string mLastError;
    int mLastCode = 0;
};

}  // namespace engine
