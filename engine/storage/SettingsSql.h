#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/storage/SettingValue.h"

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

// What the settings file's code shares: its two tables, the checksum kept with each row, and reading
// and binding rows. Private to engine/storage.
namespace settingsql {

// The settings themselves, and the store's own entries (the device identifier...), which deleteAll
// leaves alone. Both tables hold (key, kind, value, sum) rows.
enum class Table { Settings, Meta };

const char* tableName(Table pTable);

// The tables as they are created and as sqlite_schema keeps them; the settings table of the first
// version had no sum column.
extern const char* const kCreateSettings;
extern const char* const kCreateMeta;
extern const char* const kSettingsWithoutSum;

// 64-bit FNV-1a over the table, the kind, the key's length, the key and the value's bytes (a float as
// its bits, every NaN as one): any single changed byte of a row changes it.
std::int64_t checksum(Table pTable, std::string_view pKey, const SettingValue& pValue);

enum class RowState {
    Sound,      // the value matches its checksum
    Unchecked,  // a row of the first version, which had no checksum
    Damaged,    // no value of its kind, an unknown kind, or a checksum that does not match
};

// Reads the row of a statement whose columns from pFirst on are key, kind, value and (when pHasSum)
// sum. The key is read in every case.
RowState readRow(sqlite3_stmt* pStatement, int pFirst, Table pTable, bool pHasSum, std::string& pKey,
                 SettingValue& pValue);

// Binds key, kind, value and sum as parameters 1 to 4; SQLite's result code.
int bindRow(sqlite3_stmt* pStatement, Table pTable, std::string_view pKey, const SettingValue& pValue);
// Binds a key (any bytes, empty included) as parameter pIndex.
int bindKey(sqlite3_stmt* pStatement, int pIndex, std::string_view pKey);

// The bytes of a column (empty for NULL).
std::string columnBytes(sqlite3_stmt* pStatement, int pColumn);

// Opens an existing file for reading only: plainly, and when that cannot read it (a WAL file in a
// folder where its index cannot be made), as an immutable file. SQLite's result code; pDb is null
// unless it is SQLITE_OK.
int openForReading(const std::string& pPath, sqlite3** pDb);

}  // namespace settingsql

}  // namespace engine
