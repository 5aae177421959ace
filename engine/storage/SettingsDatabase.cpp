#include "engine/storage/SettingsDatabase.h"

#include <sqlite3.h>

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <limits>

namespace engine {

namespace {

constexpr int kBusyTimeoutMs = 2000;

constexpr const char* kCreateTable =
    "CREATE TABLE IF NOT EXISTS settings("
    "key BLOB PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value) WITHOUT ROWID";
constexpr const char* kSelectAll = "SELECT key, kind, value FROM settings";
constexpr const char* kUpsert =
    "INSERT INTO settings(key, kind, value) VALUES(?1, ?2, ?3) "
    "ON CONFLICT(key) DO UPDATE SET kind = excluded.kind, value = excluded.value";
constexpr const char* kDelete = "DELETE FROM settings WHERE key = ?1";
constexpr const char* kDeleteAll = "DELETE FROM settings";

// sqlite3_bind_blob64 stores NULL for a null pointer, so empty texts bind this instead.
constexpr char kEmpty[1] = {0};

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

std::string columnBytes(sqlite3_stmt* pStatement, int pColumn) {
    const auto* data = static_cast<const char*>(sqlite3_column_blob(pStatement, pColumn));
    const int size = sqlite3_column_bytes(pStatement, pColumn);
    return data != nullptr && size > 0 ? std::string(data, static_cast<std::size_t>(size)) : std::string();
}

std::int32_t clampToInt32(double pValue) {
    if (pValue >= static_cast<double>(std::numeric_limits<std::int32_t>::max())) {
        return std::numeric_limits<std::int32_t>::max();
    }
    if (pValue <= static_cast<double>(std::numeric_limits<std::int32_t>::min())) {
        return std::numeric_limits<std::int32_t>::min();
    }
    return static_cast<std::int32_t>(pValue);
}

float toFloat(double pValue) {
    if (pValue > static_cast<double>(FLT_MAX)) {
        return std::numeric_limits<float>::infinity();
    }
    if (pValue < -static_cast<double>(FLT_MAX)) {
        return -std::numeric_limits<float>::infinity();
    }
    return static_cast<float>(pValue);
}

// The stored row as a setting; false for a row this program did not write (unknown kind, or a value
// that does not fit the kind).
bool readValue(sqlite3_stmt* pStatement, SettingValue& pOut) {
    const sqlite3_int64 kind = sqlite3_column_int64(pStatement, 1);
    const int type = sqlite3_column_type(pStatement, 2);
    switch (kind) {
        case 0:
            if (type == SQLITE_INTEGER) {
                const sqlite3_int64 value = sqlite3_column_int64(pStatement, 2);
                pOut = clampToInt32(static_cast<double>(value));
                return true;
            }
            if (type == SQLITE_FLOAT && !std::isnan(sqlite3_column_double(pStatement, 2))) {
                pOut = clampToInt32(sqlite3_column_double(pStatement, 2));
                return true;
            }
            return false;
        case 1:
            // SQLite stores a NaN as NULL.
            if (type == SQLITE_NULL) {
                pOut = std::numeric_limits<float>::quiet_NaN();
                return true;
            }
            if (type == SQLITE_INTEGER || type == SQLITE_FLOAT) {
                pOut = toFloat(sqlite3_column_double(pStatement, 2));
                return true;
            }
            return false;
        case 2:
            if (type == SQLITE_BLOB || type == SQLITE_TEXT) {
                pOut = columnBytes(pStatement, 2);
                return true;
            }
            return false;
        default:
            return false;
    }
}

}  // namespace

SettingsDatabase::~SettingsDatabase() {
    close();
}

SettingsDatabase::Result SettingsDatabase::fail(int pCode) {
    mLastError = mDb != nullptr ? sqlite3_errmsg(mDb) : sqlite3_errstr(pCode);
    const Result result = classify(pCode);
    return result == Result::Ok ? Result::Failed : result;
}

SettingsDatabase::Result SettingsDatabase::exec(const char* pSql) {
    const int code = sqlite3_exec(mDb, pSql, nullptr, nullptr, nullptr);
    return code == SQLITE_OK ? Result::Ok : fail(code);
}

SettingsDatabase::Result SettingsDatabase::prepare(const char* pSql, sqlite3_stmt** pOut) {
    const int code = sqlite3_prepare_v3(mDb, pSql, -1, SQLITE_PREPARE_PERSISTENT, pOut, nullptr);
    if (code == SQLITE_OK) {
        return Result::Ok;
    }
    // A plain SQL error here means the file holds a settings table of another shape.
    const Result result = fail(code);
    return (code & 0xff) == SQLITE_ERROR ? Result::Corrupt : result;
}

SettingsDatabase::Result SettingsDatabase::open(const std::string& pPath) {
    close();
    const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX;
    const int code = sqlite3_open_v2(pPath.c_str(), &mDb, flags, nullptr);
    Result result = code == SQLITE_OK ? Result::Ok : fail(code);
    if (result == Result::Ok) {
        sqlite3_extended_result_codes(mDb, 1);
        sqlite3_busy_timeout(mDb, kBusyTimeoutMs);
        sqlite3_db_config(mDb, SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr);
        sqlite3_db_config(mDb, SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0, nullptr);
        if (sqlite3_db_readonly(mDb, "main") == 1) {
            mLastError = "the file is read-only";
            result = Result::Failed;
        }
    }
    const char* const setup[] = {"PRAGMA journal_mode=WAL", "PRAGMA synchronous=NORMAL"};
    for (const char* sql : setup) {
        if (result == Result::Ok) {
            result = exec(sql);
        }
    }
    if (result == Result::Ok) {
        result = runCheck("PRAGMA quick_check");
    }
    if (result == Result::Ok) {
        result = exec(kCreateTable);
    }
    if (result == Result::Ok) {
        result = prepare(kUpsert, &mUpsert);
    }
    if (result == Result::Ok) {
        result = prepare(kDelete, &mDelete);
    }
    if (result == Result::Ok) {
        result = prepare(kDeleteAll, &mDeleteAll);
    }
    if (result != Result::Ok) {
        close();
    }
    return result;
}

void SettingsDatabase::close() {
    for (sqlite3_stmt** statement : {&mUpsert, &mDelete, &mDeleteAll}) {
        sqlite3_finalize(*statement);
        *statement = nullptr;
    }
    if (mDb != nullptr) {
        sqlite3_close_v2(mDb);
        mDb = nullptr;
    }
}

SettingsDatabase::Result SettingsDatabase::runCheck(const char* pSql) {
    sqlite3_stmt* statement = nullptr;
    Result result = prepare(pSql, &statement);
    if (result != Result::Ok) {
        return result;
    }
    int code = sqlite3_step(statement);
    if (code == SQLITE_ROW) {
        const std::string first = columnBytes(statement, 0);
        code = sqlite3_step(statement);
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
    return runCheck("PRAGMA integrity_check");
}

SettingsDatabase::Result SettingsDatabase::loadAll(SettingsMap& pOut) {
    pOut.clear();
    if (mDb == nullptr) {
        mLastError = "not open";
        return Result::Failed;
    }
    sqlite3_stmt* statement = nullptr;
    Result result = prepare(kSelectAll, &statement);
    if (result != Result::Ok) {
        return result;
    }
    int code = SQLITE_ROW;
    while ((code = sqlite3_step(statement)) == SQLITE_ROW) {
        SettingValue value;
        if (readValue(statement, value)) {
            pOut.insert_or_assign(columnBytes(statement, 0), std::move(value));
        }
    }
    if (code != SQLITE_DONE) {
        result = fail(code);
        pOut.clear();
    }
    sqlite3_finalize(statement);
    return result;
}

SettingsDatabase::Result SettingsDatabase::stepDone(sqlite3_stmt* pStatement) {
    const int code = sqlite3_step(pStatement);
    const Result result = code == SQLITE_DONE ? Result::Ok : fail(code);
    sqlite3_reset(pStatement);
    sqlite3_clear_bindings(pStatement);
    return result;
}

SettingsDatabase::Result SettingsDatabase::bindPut(std::string_view pKey, const SettingValue& pValue) {
    const char* key = pKey.empty() ? kEmpty : pKey.data();
    int code = sqlite3_bind_blob64(mUpsert, 1, key, pKey.size(), SQLITE_STATIC);
    if (code == SQLITE_OK) {
        code = sqlite3_bind_int(mUpsert, 2, static_cast<int>(pValue.index()));
    }
    if (code == SQLITE_OK) {
        if (const auto* number = std::get_if<std::int32_t>(&pValue)) {
            code = sqlite3_bind_int(mUpsert, 3, *number);
        } else if (const auto* real = std::get_if<float>(&pValue)) {
            code = sqlite3_bind_double(mUpsert, 3, static_cast<double>(*real));
        } else {
            const std::string& text = std::get<std::string>(pValue);
            code = sqlite3_bind_blob64(mUpsert, 3, text.empty() ? kEmpty : text.data(), text.size(),
                                       SQLITE_STATIC);
        }
    }
    if (code != SQLITE_OK) {
        const Result result = fail(code);
        sqlite3_clear_bindings(mUpsert);
        return result;
    }
    return Result::Ok;
}

SettingsDatabase::Result SettingsDatabase::put(std::string_view pKey, const SettingValue& pValue) {
    if (mDb == nullptr) {
        mLastError = "not open";
        return Result::Failed;
    }
    const Result result = bindPut(pKey, pValue);
    return result == Result::Ok ? stepDone(mUpsert) : result;
}

SettingsDatabase::Result SettingsDatabase::remove(std::string_view pKey) {
    if (mDb == nullptr) {
        mLastError = "not open";
        return Result::Failed;
    }
    const int code =
        sqlite3_bind_blob64(mDelete, 1, pKey.empty() ? kEmpty : pKey.data(), pKey.size(), SQLITE_STATIC);
    if (code != SQLITE_OK) {
        const Result result = fail(code);
        sqlite3_clear_bindings(mDelete);
        return result;
    }
    return stepDone(mDelete);
}

SettingsDatabase::Result SettingsDatabase::removeAll() {
    if (mDb == nullptr) {
        mLastError = "not open";
        return Result::Failed;
    }
    return stepDone(mDeleteAll);
}

SettingsDatabase::Result SettingsDatabase::replaceAll(const SettingsMap& pAll) {
    if (mDb == nullptr) {
        mLastError = "not open";
        return Result::Failed;
    }
    Result result = exec("BEGIN IMMEDIATE");
    if (result != Result::Ok) {
        return result;
    }
    result = stepDone(mDeleteAll);
    for (auto entry = pAll.begin(); result == Result::Ok && entry != pAll.end(); ++entry) {
        result = put(entry->first, entry->second);
    }
    if (result == Result::Ok) {
        result = exec("COMMIT");
    }
    if (result != Result::Ok) {
        const std::string error = mLastError;
        sqlite3_exec(mDb, "ROLLBACK", nullptr, nullptr, nullptr);
        mLastError = error;
    }
    return result;
}

}  // namespace engine
