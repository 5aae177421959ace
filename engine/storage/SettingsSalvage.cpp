#include "engine/storage/SettingsSalvage.h"

#include <sqlite3.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <system_error>
#include <vector>

#include "engine/storage/SettingsSql.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

using settingsql::RowState;
using settingsql::Table;

constexpr std::size_t kHeaderBytes = 100;
constexpr char kMagic[] = "SQLite format 3";  // and its NUL: 16 bytes

std::string readFile(const fs::path& pFile) {
    std::ifstream in(pFile, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The page size a database header gives; 0 when the bytes are no sound header.
std::size_t pageSizeOf(const std::string& pBytes) {
    if (pBytes.size() < kHeaderBytes || pBytes.compare(0, sizeof kMagic, kMagic, sizeof kMagic) != 0) {
        return 0;
    }
    const std::size_t raw =
        std::size_t{static_cast<unsigned char>(pBytes[16])} << 8 | static_cast<unsigned char>(pBytes[17]);
    const std::size_t size = raw == 1 ? 65536 : raw;
    const bool isPowerOfTwo = size >= 512 && size <= 65536 && (size & (size - 1)) == 0;
    return isPowerOfTwo ? size : 0;
}

void putBigEndian(std::string& pBytes, std::size_t pAt, std::uint32_t pValue, int pCount) {
    for (int i = 0; i < pCount; ++i) {
        pBytes[pAt + static_cast<std::size_t>(i)] = static_cast<char>(pValue >> (8 * (pCount - 1 - i)));
    }
}

// The damaged file's bytes with a first page SQLite can read: the reference's when it is a sound
// database of the same page size, else a header rebuilt with the values this store always writes.
// Either way the copy is in rollback mode (its log is not copied) and its page count is taken from
// its size. Empty when the file is too short to hold a page.
std::string repairedBytes(const fs::path& pFile, const fs::path& pReference) {
    std::string bytes = readFile(pFile);
    std::error_code error;
    const std::string reference =
        pReference.empty() || !fs::is_regular_file(pReference, error) ? std::string() : readFile(pReference);
    const std::size_t page = pageSizeOf(reference);
    if (page != 0 && bytes.size() >= page && reference.size() >= page) {
        bytes.replace(0, page, reference, 0, page);
    } else {
        constexpr std::size_t kDefaultPage = 4096;
        if (bytes.size() < kDefaultPage) {
            return std::string();
        }
        std::size_t own = pageSizeOf(bytes);
        if (own == 0 || bytes.size() % own != 0) {
            own = kDefaultPage;
        }
        bytes.replace(0, sizeof kMagic, kMagic, sizeof kMagic);
        putBigEndian(bytes, 16, own == 65536 ? 1 : static_cast<std::uint32_t>(own), 2);
        bytes[20] = 0;  // no reserved bytes per page
        bytes[21] = 64;
        bytes[22] = 32;
        bytes[23] = 32;
        putBigEndian(bytes, 44, 4, 4);  // schema format
        putBigEndian(bytes, 56, 1, 4);  // UTF-8
    }
    bytes[18] = 1;
    bytes[19] = 1;
    // A "version valid for" that differs from the change counter: the page count in the header is
    // not trusted.
    for (std::size_t i = 0; i < 4; ++i) {
        bytes[92 + i] = static_cast<char>(~bytes[24 + i]);
    }
    return bytes;
}

class TableScan {
public:
    TableScan(sqlite3* pDb, Table pTable, SalvagedSettings& pOut)
        : mDb(pDb), mTable(pTable), mOut(pTable == Table::Settings ? pOut.settings : pOut.meta), mAll(pOut) {}

    // Every row it can reach; false when the table cannot be read at all.
    bool run(const SettingsMap& pKnown) {
        const std::string name = settingsql::tableName(mTable);
        mColumns = "SELECT key, kind, value, sum FROM " + name;
        if (!readable()) {
            if (mTable != Table::Settings) {
                return false;
            }
            // A file of the first version.
            mHasSum = false;
            mColumns = "SELECT key, kind, value FROM " + name;
            if (!readable()) {
                return false;
            }
        }
        scan(mColumns + " ORDER BY key", {});
        scan(mColumns + " ORDER BY key DESC", {});
        for (const auto& entry : pKnown) {
            if (mOut.find(entry.first) == mOut.end()) {
                scan(mColumns + " WHERE key = ?1", entry.first);
            }
        }
        std::vector<std::string> found;
        for (const auto& entry : mOut) {
            found.push_back(entry.first);
        }
        for (const std::string& key : found) {
            scan(mColumns + " WHERE key > ?1 ORDER BY key", key, true);
        }
        return true;
    }

private:
    bool readable() {
        sqlite3_stmt* statement = nullptr;
        const bool ok = sqlite3_prepare_v2(mDb, mColumns.c_str(), -1, &statement, nullptr) == SQLITE_OK;
        sqlite3_finalize(statement);
        return ok;
    }

    // Takes rows until the statement fails or ends; with pUntilKnown, also at the first row already
    // taken, from where on an earlier scan has read.
    void scan(const std::string& pSql, const std::string& pKey, bool pUntilKnown = false) {
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(mDb, pSql.c_str(), -1, &statement, nullptr) != SQLITE_OK) {
            sqlite3_finalize(statement);
            return;
        }
        if (pSql.find("?1") != std::string::npos && settingsql::bindKey(statement, 1, pKey) != SQLITE_OK) {
            sqlite3_finalize(statement);
            return;
        }
        while (sqlite3_step(statement) == SQLITE_ROW) {
            std::string key;
            SettingValue value;
            const RowState state = settingsql::readRow(statement, 0, mTable, mHasSum, key, value);
            if (state == RowState::Damaged) {
                if (mTable == Table::Settings && mOut.find(key) == mOut.end()) {
                    mAll.damaged.insert(key);
                }
                continue;
            }
            const bool isNew = mOut.emplace(key, std::move(value)).second;
            if (isNew) {
                mAll.damaged.erase(key);
            } else if (pUntilKnown) {
                break;
            }
        }
        sqlite3_finalize(statement);
    }

    sqlite3* mDb;
    Table mTable;
    SettingsMap& mOut;
    SalvagedSettings& mAll;
    std::string mColumns;
    bool mHasSum = true;
};

// Reads what it can of pFile into pOut (rows already there are kept); false when SQLite cannot read
// the file's settings table.
bool salvageFrom(const fs::path& pFile, const SettingsMap& pKnown, const SettingsMap& pKnownMeta,
                 SalvagedSettings& pOut) {
    sqlite3* db = nullptr;
    if (settingsql::openForReading(pFile.native(), &db) != SQLITE_OK) {
        return false;
    }
    const bool readable = TableScan(db, Table::Settings, pOut).run(pKnown);
    TableScan(db, Table::Meta, pOut).run(pKnownMeta);
    sqlite3_close_v2(db);
    return readable;
}

// A file of its own in the temporary folder, removed with its companions at the end.
class TemporaryCopy {
public:
    explicit TemporaryCopy(const std::string& pBytes) {
        std::error_code error;
        const fs::path folder = fs::temp_directory_path(error);
        std::string pattern = ((error ? fs::path("/tmp") : folder) / "rlr-salvage-XXXXXX").native();
        const int fd = ::mkstemp(pattern.data());
        if (fd < 0) {
            return;
        }
        std::size_t done = 0;
        while (done < pBytes.size()) {
            const ssize_t wrote = ::write(fd, pBytes.data() + done, pBytes.size() - done);
            if (wrote <= 0) {
                break;
            }
            done += static_cast<std::size_t>(wrote);
        }
        ::close(fd);
        mPath = pattern;
        if (done != pBytes.size()) {
            remove();
        }
    }
    ~TemporaryCopy() { remove(); }
    TemporaryCopy(const TemporaryCopy&) = delete;
    TemporaryCopy& operator=(const TemporaryCopy&) = delete;
    const fs::path& path() const { return mPath; }

private:
    void remove() {
        if (!mPath.empty()) {
            for (const char* suffix : {"", "-journal", "-wal", "-shm"}) {
                ::unlink((mPath.native() + suffix).c_str());
            }
            mPath.clear();
        }
    }
    fs::path mPath;
};

}  // namespace

SalvagedSettings SettingsSalvage::salvage(const fs::path& pFile, const fs::path& pReference,
                                          const SettingsMap& pKnown, const SettingsMap& pKnownMeta) {
    SalvagedSettings out;
    out.isReadable = salvageFrom(pFile, pKnown, pKnownMeta, out);
    // Its first page may be what stops or misleads SQLite (a damaged schema, a root page number
    // changed): what the file holds beyond it is read once more under a sound one.
    const std::string repaired = repairedBytes(pFile, pReference);
    if (!repaired.empty()) {
        const TemporaryCopy copy(repaired);
        if (!copy.path().empty()) {
            out.isReadable = salvageFrom(copy.path(), pKnown, pKnownMeta, out) || out.isReadable;
        }
    }
    return out;
}

}  // namespace engine
