/*
 * Writes settings as table rows and reads them back, each row carrying a hash that ties its value
 * to its key, kind and table. bindRow hashes the value it is given and readRow hashes the value it
 * reads, so a value has to come back from SQLite with the same bits or its row counts as damaged.
 * openForReading hands out a connection that has already read the schema, so an unreadable file
 * shows at the open and not at the first query. No state is kept between calls.
 */
#include "engine/storage/SettingsSql.h"

#include <sqlite3.h>

#include <bit>
#include <cfloat>
#include <cmath>
#include <cstdio>
#include <limits>

namespace engine::settingsql {

// The value column has no declared type, so SQLite converts nothing on the way in: an integer
// stays an integer and a blob a blob, which readValue relies on.
const char* const kCreateSettings =
    "CREATE TABLE settings(key BLOB PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value, sum INTEGER) "
    "WITHOUT ROWID";
const char* const kCreateMeta =
    "CREATE TABLE meta(key BLOB PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value, sum INTEGER) "
    "WITHOUT ROWID";
// Rows of this table have to be read with pHasSum false, as there is no fourth column to look at.
const char* const kSettingsWithoutSum =
    "CREATE TABLE settings(key BLOB PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value) WITHOUT ROWID";

namespace {

// sqlite3_bind_blob64 stores NULL for a null pointer, so empty texts bind this instead.
constexpr char kEmpty[1] = {0};

// Calls add up: hashing "ab" and then "c" equals hashing "abc". Fields of varying length therefore
// need their length hashed first.
class Fnv1a {
public:
    void add(const void* pData, std::size_t pSize) {
        const auto* bytes = static_cast<const unsigned char*>(pData);
        for (std::size_t i = 0; i < pSize; ++i) {
            mHash = (mHash ^ bytes[i]) * 0x100000001b3ull;
        }
    }
    // Feeds the low byte first whatever the machine's byte order, so a stored sum holds
    // everywhere: 0x0102 goes in as 02, 01 and six zeros.
    void addNumber(std::uint64_t pValue) {
        unsigned char bytes[8];
        for (int i = 0; i < 8; ++i) {
            bytes[i] = static_cast<unsigned char>(pValue >> (8 * i));
        }
        add(bytes, sizeof bytes);
    }
    std::uint64_t value() const { return mHash; }

private:
    std::uint64_t mHash = 0xcbf29ce484222325ull;
};

// The range is tested before the cast because casting a double outside it is undefined. NaN passes
// both tests, so callers exclude it first. 3e9 gives 2147483647, -3.9 gives -3.
std::int32_t clampToInt32(double pValue) {
    if (pValue >= static_cast<double>(std::numeric_limits<std::int32_t>::max())) {
        return std::numeric_limits<std::int32_t>::max();
    }
    if (pValue <= static_cast<double>(std::numeric_limits<std::int32_t>::min())) {
        return std::numeric_limits<std::int32_t>::min();
    }
    return static_cast<std::int32_t>(pValue);
}

// A finite double beyond float's range may not be cast either, so 1e39 becomes infinity. NaN fails
// both tests and stays NaN.
float toFloat(double pValue) {
    if (pValue > static_cast<double>(FLT_MAX)) {
        return std::numeric_limits<float>::infinity();
    }
    if (pValue < -static_cast<double>(FLT_MAX)) {
        return -std::numeric_limits<float>::infinity();
    }
    return static_cast<float>(pValue);
}

// The stored value as a setting; false for one this program did not write (unknown kind, or a value
// that does not fit the kind).
bool readValue(sqlite3_stmt* pStatement, int pKindColumn, SettingValue& pOut) {
    const sqlite3_int64 kind = sqlite3_column_int64(pStatement, pKindColumn);
    const int column = pKindColumn + 1;
    // Asked before the value is fetched, since a conversion by SQLite would leave the type
    // undefined.
    const int type = sqlite3_column_type(pStatement, column);
    // The kinds are the indexes of SettingValue's alternatives, as bindRow writes them; reordering
    // the variant would misread existing files.
    switch (kind) {
        case 0:
            if (type == SQLITE_INTEGER) {
                pOut = clampToInt32(static_cast<double>(sqlite3_column_int64(pStatement, column)));
                return true;
            }
            if (type == SQLITE_FLOAT && !std::isnan(sqlite3_column_double(pStatement, column))) {
                pOut = clampToInt32(sqlite3_column_double(pStatement, column));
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
                pOut = toFloat(sqlite3_column_double(pStatement, column));
                return true;
            }
            return false;
        case 2:
            if (type == SQLITE_BLOB || type == SQLITE_TEXT) {
                pOut = columnBytes(pStatement, column);
                return true;
            }
            return false;
        default:
            return false;
    }
}

// The path as an SQLite URI ("file:" and the percent-encoded path), with pQuery.
std::string fileUri(const std::string& pPath, const char* pQuery) {
    std::string uri = "file:";
    for (const char c : pPath) {
        const auto byte = static_cast<unsigned char>(c);
        // Other bytes are escaped because '?' or '#' would end the path and '%' would start an
        // escape: "a b?.db" becomes "a%20b%3F.db".
        const bool plain = (byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z') ||
                           (byte >= '0' && byte <= '9') || c == '/' || c == '.' || c == '-' || c == '_';
        if (plain) {
            uri += c;
        } else {
            char escaped[4];
            std::snprintf(escaped, sizeof escaped, "%%%02X", static_cast<unsigned>(byte));
            uri += escaped;
        }
    }
    return uri + "?" + pQuery;
}

// Has to run before the first query. With extended codes on, a test for a primary code needs the
// 0xff mask, as in openForReading.
void harden(sqlite3* pDb) {
    sqlite3_extended_result_codes(pDb, 1);
    sqlite3_db_config(pDb, SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr);
    sqlite3_db_config(pDb, SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0, nullptr);
}

// Reads the schema: SQLite's result code of the first step.
int probe(sqlite3* pDb) {
    sqlite3_stmt* statement = nullptr;
    // SQLite opens files lazily, so a successful open says little; this query makes it read the
    // header and schema.
    int code = sqlite3_prepare_v2(pDb, "SELECT count(*) FROM sqlite_schema", -1, &statement, nullptr);
    if (code == SQLITE_OK) {
        code = sqlite3_step(statement);
        code = code == SQLITE_ROW ? SQLITE_OK : code;
    }
    sqlite3_finalize(statement);
    return code;
}

}  // namespace

const char* tableName(Table pTable) {
    return pTable == Table::Settings ? "settings" : "meta";
}

std::int64_t checksum(Table pTable, std::string_view pKey, const SettingValue& pValue) {
    Fnv1a hash;
    // With table and kind hashed, a row copied to the other table fails, and so does an int 0
    // relabelled as the float 0.0, whose bits are equal.
    const unsigned char head[2] = {static_cast<unsigned char>(pTable == Table::Settings ? 's' : 'm'),
                                   static_cast<unsigned char>(pValue.index())};
    hash.add(head, sizeof head);
    // Without the lengths, key "ab" with text "c" would hash like key "a" with text "bc".
    hash.addNumber(pKey.size());
    hash.add(pKey.data(), pKey.size());
    if (const auto* number = std::get_if<std::int32_t>(&pValue)) {
        hash.addNumber(static_cast<std::uint32_t>(*number));
    } else if (const auto* real = std::get_if<float>(&pValue)) {
        // A NaN is stored as NULL and loses its payload, so it is hashed as the one NaN that
        // readValue returns.
        const float canonical = std::isnan(*real) ? std::numeric_limits<float>::quiet_NaN() : *real;
        hash.addNumber(std::bit_cast<std::uint32_t>(canonical));
    } else {
        const std::string& text = std::get<std::string>(pValue);
        hash.addNumber(text.size());
        hash.add(text.data(), text.size());
    }
    return static_cast<std::int64_t>(hash.value());
}

RowState readRow(sqlite3_stmt* pStatement, int pFirst, Table pTable, bool pHasSum, std::string& pKey,
                 SettingValue& pValue) {
    // Read before anything can fail, so that a damaged row can still be named.
    pKey = columnBytes(pStatement, pFirst);
    if (!readValue(pStatement, pFirst + 1, pValue)) {
        return RowState::Damaged;
    }
    if (!pHasSum) {
        return RowState::Unchecked;
    }
    // A NULL sum would read as 0, so the type is tested before the number.
    if (sqlite3_column_type(pStatement, pFirst + 3) != SQLITE_INTEGER) {
        return RowState::Damaged;
    }
    const bool matches = sqlite3_column_int64(pStatement, pFirst + 3) == checksum(pTable, pKey, pValue);
    return matches ? RowState::Sound : RowState::Damaged;
}

int bindKey(sqlite3_stmt* pStatement, int pIndex, std::string_view pKey) {
    // SQLITE_STATIC makes no copy: the key's bytes have to outlive the statement's use of them.
    // The same goes for texts in bindRow.
    return sqlite3_bind_blob64(pStatement, pIndex, pKey.empty() ? kEmpty : pKey.data(), pKey.size(),
                               SQLITE_STATIC);
}

int bindRow(sqlite3_stmt* pStatement, Table pTable, std::string_view pKey, const SettingValue& pValue) {
    int code = bindKey(pStatement, 1, pKey);
    if (code == SQLITE_OK) {
        code = sqlite3_bind_int(pStatement, 2, static_cast<int>(pValue.index()));
    }
    if (code == SQLITE_OK) {
        if (const auto* number = std::get_if<std::int32_t>(&pValue)) {
            code = sqlite3_bind_int(pStatement, 3, *number);
        } else if (const auto* real = std::get_if<float>(&pValue)) {
            // Every float fits a double exactly, so toFloat later gets the same bits back.
            code = sqlite3_bind_double(pStatement, 3, static_cast<double>(*real));
        } else {
            const std::string& text = std::get<std::string>(pValue);
            code = sqlite3_bind_blob64(pStatement, 3, text.empty() ? kEmpty : text.data(), text.size(),
                                       SQLITE_STATIC);
        }
    }
    if (code == SQLITE_OK) {
        code = sqlite3_bind_int64(pStatement, 4, checksum(pTable, pKey, pValue));
    }
    return code;
}

std::string columnBytes(sqlite3_stmt* pStatement, int pColumn) {
    // The blob is fetched before its size, the order SQLite asks for. The bytes are copied because
    // the pointer dies with the next step.
    const auto* data = static_cast<const char*>(sqlite3_column_blob(pStatement, pColumn));
    const int size = sqlite3_column_bytes(pStatement, pColumn);
    return data != nullptr && size > 0 ? std::string(data, static_cast<std::size_t>(size)) : std::string();
}

int openForReading(const std::string& pPath, sqlite3** pDb) {
    *pDb = nullptr;
    int code = sqlite3_open_v2(pPath.c_str(), pDb, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX, nullptr);
    if (code == SQLITE_OK) {
        harden(*pDb);
        code = probe(*pDb);
    }
    // An immutable file is read without locks or change detection, so this second attempt needs a
    // file nobody writes meanwhile. Damage is not retried.
    if ((code & 0xff) == SQLITE_CANTOPEN || (code & 0xff) == SQLITE_READONLY) {
        sqlite3_close_v2(*pDb);
        *pDb = nullptr;
        code = sqlite3_open_v2(fileUri(pPath, "immutable=1").c_str(), pDb,
                               SQLITE_OPEN_READONLY | SQLITE_OPEN_URI | SQLITE_OPEN_NOMUTEX, nullptr);
        if (code == SQLITE_OK) {
            harden(*pDb);
            code = probe(*pDb);
        }
    }
    // A failed open can still leave a handle to close; closing null does nothing.
    if (code != SQLITE_OK) {
        sqlite3_close_v2(*pDb);
        *pDb = nullptr;
    }
    return code;
}

}  // namespace engine::settingsql
