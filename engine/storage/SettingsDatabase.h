#pragma once

#include <string>
#include <string_view>

#include "engine/storage/SettingValue.h"

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

// The SQLite file behind SettingsStore: one table of (key, kind, value) rows in WAL mode with
// synchronous=NORMAL, so a statement that has returned is in the log file and survives a killed
// process (a power loss may lose the last commits). Keys and values are always bound parameters.
// Every operation reports its outcome; nothing is logged here.
class SettingsDatabase {
public:
    enum class Result {
        Ok,
        Corrupt,  // not a database, damaged, or a table that is not ours
        TooBig,   // a key or value beyond SQLite's length limit
        Failed,   // cannot open, read-only, I/O error, busy...
    };

    SettingsDatabase() = default;
    ~SettingsDatabase();
    SettingsDatabase(const SettingsDatabase&) = delete;
    SettingsDatabase& operator=(const SettingsDatabase&) = delete;

    // Opens or creates the file, sets the journal mode, creates the table if missing, runs
    // PRAGMA quick_check and prepares the statements. On any failure the database is closed.
    Result open(const std::string& pPath);
    void close();
    bool isOpen() const { return mDb != nullptr; }

    // Reads every row into pOut (replacing its content). Rows of an unknown kind are skipped.
    Result loadAll(SettingsMap& pOut);
    // Inserts or replaces one row: a single committed statement.
    Result put(std::string_view pKey, const SettingValue& pValue);
    Result remove(std::string_view pKey);
    Result removeAll();
    // Replaces the whole table with pAll in one transaction.
    Result replaceAll(const SettingsMap& pAll);
    // PRAGMA integrity_check: Ok when it reports "ok".
    Result checkIntegrity();

    // SQLite's message for the last failure.
    const std::string& lastError() const { return mLastError; }

private:
    Result fail(int pCode);
    Result exec(const char* pSql);
    Result prepare(const char* pSql, sqlite3_stmt** pOut);
    Result stepDone(sqlite3_stmt* pStatement);
    Result bindPut(std::string_view pKey, const SettingValue& pValue);
    Result runCheck(const char* pSql);

    sqlite3* mDb = nullptr;
    sqlite3_stmt* mUpsert = nullptr;
    sqlite3_stmt* mDelete = nullptr;
    sqlite3_stmt* mDeleteAll = nullptr;
    std::string mLastError;
};

}  // namespace engine
