// Damage to the settings file: what is read back, from where, and what is said about it.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include "engine/storage/SettingsStore.h"
#include "support/TempFolder.h"
#include "support/WithoutWriteAccess.h"
#include "tests/engine/storage/StoreFiles.h"

using engine::SettingsMap;
using engine::SettingsStore;
using engine::SettingValue;
namespace fs = std::filesystem;
using namespace std::string_literals;

namespace {

// SQLite's default page size. Page n starts at byte (n - 1) * kPage, so byte 4096 is the first of
// page 2, which the flip offsets below rely on.
constexpr std::size_t kPage = 4096;

// Runs the SQL over a connection of its own, so the store neither sees the change nor updates its
// checksums. sqlite3_open creates the file if there is none, which is how the tests build files
// from SQL alone. The handle is closed after a failed open too, because SQLite usually hands one
// back even then.
bool execSql(const fs::path& pFile, const std::string& pSql) {
    sqlite3* db = nullptr;
    bool ok = sqlite3_open(pFile.c_str(), &db) == SQLITE_OK &&
              sqlite3_exec(db, pSql.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK;
    sqlite3_close(db);
    return ok;
}

// Gives "(none)" when the open, the prepare or the step yields no row, and "" when the value is
// NULL, so a failed query cannot pass for an empty value. The text belongs to the statement and is
// copied before the statement is finalized.
std::string singleSql(const fs::path& pFile, const std::string& pSql) {
    sqlite3* db = nullptr;
    std::string out = "(none)";
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_open(pFile.c_str(), &db) == SQLITE_OK &&
        sqlite3_prepare_v2(db, pSql.c_str(), -1, &statement, nullptr) == SQLITE_OK &&
        sqlite3_step(statement) == SQLITE_ROW) {
        const auto* text = sqlite3_column_text(statement, 0);
        out = text != nullptr ? reinterpret_cast<const char*>(text) : "";
    }
    sqlite3_finalize(statement);
    sqlite3_close(db);
    return out;
}

// With equal sizes, finding every key of pA in pB proves that both hold the same keys. Comparing
// the values also compares their kinds, so the int 1 and the float 1.0 differ.
bool sameSettings(const SettingsMap& pA, const SettingsMap& pB) {
    if (pA.size() != pB.size()) {
        return false;
    }
    for (const auto& [key, value] : pA) {
        const auto found = pB.find(key);
        if (found == pB.end()) {
            return false;
        }
        const auto* a = std::get_if<float>(&value);
        const auto* b = std::get_if<float>(&found->second);
        // NaN is unequal to itself, so two NaN floats are accepted as the same before the plain
        // comparison is asked.
        if (!(a != nullptr && b != nullptr && std::isnan(*a) && std::isnan(*b)) && found->second != value) {
            return false;
        }
    }
    return true;
}

// Settings like a finished game's (currency, bought vehicles, scrambled records, progress) and enough
// filler to spread the table over several pages under an interior page.
SettingsMap gameSettings() {
    SettingsMap values = {
        {"SPECIALPOINTS", 4321},
        {"NUMBEROFGAMES", 17},
        {"BOUGHTSHOPITEMS", "Taxi,Police,Truck,"s},
        {"SHOPITEMTOUSE", "Truck"s},
        {"Assets.Scripts.AView.Pref.PreferencesUser.HighScore", "sNzN1w"s},
        {"Assets.Scripts.AView.Pref.PreferencesGameOptions.ContinueBigLevel", 5},
        {"Volume", 0.75f},
    };
    // Each text has 12 + 90 = 102 bytes, so 300 of them give about 30,600 bytes before keys and
    // row overhead, more than seven pages. The number in the key keeps the keys distinct although
    // the letters repeat after 26; with the seven above, the map holds 307 entries.
    for (int i = 0; i < 300; ++i) {
        values.emplace("filler" + std::to_string(i),
                       "filler text " + std::string(90, static_cast<char>('a' + i % 26)));
    }
    return values;
}

// GoogleTest builds a new fixture for each test, so each starts with its own folder. The usual
// course is writeGame, then damage done to the closed file, then expectRecovered, which compares
// against gameSettings again.
class SettingsRecoveryTest : public testing::Test {
protected:
    fs::path file() const { return mFolder / "settings.db"; }

    // The game's settings written and the store closed: the last-good copy is made.
    void writeGame() {
        // The store lives until the end of this method. Callers may therefore read, edit or
        // replace the file afterwards without an open connection getting in the way.
        SettingsStore store(file());
        for (const auto& [key, value] : gameSettings()) {
            if (const auto* number = std::get_if<std::int32_t>(&value)) {
                store.setInt(key, *number);
            } else if (const auto* real = std::get_if<float>(&value)) {
                store.setFloat(key, *real);
            } else {
                store.setString(key, std::get<std::string>(value));
            }
        }
        // Meta entries are kept apart from the settings and do not show in settings(), so
        // expectRecovered has to ask for this one by name.
        store.setMeta("device-id", "0123456789abcdef0123456789abcdef");
    }

    // Opens the store on the damaged file: every value must come back, with one line saying so.
    void expectRecovered(const std::string& pWhat) {
        // The folder must hold no file moved aside earlier, since exactly one is expected at the
        // end. Callers that damage the file repeatedly remove the old ones first.
        SCOPED_TRACE(pWhat);
        testing::internal::CaptureStderr();
        {
            // The capture ends right after the constructor, so the one line must come from opening
            // the file. The block closes this store before the file is checked and opened again.
            SettingsStore store(file());
            const std::string errors = testing::internal::GetCapturedStderr();
            EXPECT_EQ(countLines(errors), 1u) << errors;
            EXPECT_NE(errors.find("is damaged"), std::string::npos) << errors;
            EXPECT_NE(errors.find("moved the damaged file to"), std::string::npos) << errors;
            EXPECT_TRUE(store.isPersistent());
            EXPECT_TRUE(sameSettings(store.settings(), gameSettings()));
            EXPECT_EQ(store.getMeta("device-id"), "0123456789abcdef0123456789abcdef");
        }
        EXPECT_EQ(asideFiles(mFolder.path()).size(), 1u);
        EXPECT_EQ(singleSql(file(), "PRAGMA quick_check"), "ok");
        // A second start must be silent and give the same values. This shows that the recovery was
        // written to the file and not just held in memory.
        testing::internal::CaptureStderr();
        SettingsStore again(file());
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
        EXPECT_TRUE(sameSettings(again.settings(), gameSettings()));
    }

    TempFolder mFolder;
};

// XOR with a nonzero mask changes the byte whatever it was, for example 0x02 to 0x58. The ASSERT
// leaves just this helper, with the file untouched; the calling test goes on.
void flipByte(const fs::path& pFile, std::size_t pAt) {
    std::string bytes = TempFolder::read(pFile);
    ASSERT_LT(pAt, bytes.size());
    bytes[pAt] = static_cast<char>(bytes[pAt] ^ 0x5a);
    TempFolder::write(pFile, bytes);
}

// One flipped byte in each part of the file: each is found, and every value comes back (read from
// the file, or from the last-good copy).
TEST_F(SettingsRecoveryTest, AFlippedByteAnywhereLosesNothing) {
    // The bytes are read once, after the store has closed, and serve as the undamaged start of
    // every round. The checks that follow make sure the offsets hit the parts they are named
    // after.
    writeGame();
    const std::string clean = TempFolder::read(file());
    ASSERT_GT(clean.size(), 8 * kPage);
    // In SQLite's format, 0x02 at the start of a page marks an interior index page, the kind a
    // WITHOUT ROWID table uses once it outgrows one page. A smaller table would have a leaf here,
    // and the last two flips would hit something else.
    ASSERT_EQ(clean[kPage], 0x02) << "page 2 is the table's interior root page";
    // A failed find gives npos, the largest value, so the later check against kPage also covers
    // text that is not there.
    const std::size_t schema = clean.find("CREATE TABLE settings");
    const std::size_t record = clean.find("Taxi,Police,Truck,");
    ASSERT_LT(schema, kPage);
    ASSERT_NE(record, std::string::npos);
    struct Flip {
        const char* part;
        std::size_t at;
    };
    // Schema + 15 turns "settings" into "se.tings" (0x74 ^ 0x5a = 0x2e). The root page number is
    // the column stored just before the SQL text, hence schema - 1. An interior page has a 12-byte
    // header with the 4-byte right child at offset 8, followed by 2-byte cell pointers. Both are
    // big-endian, so + 3 and + 1 pick their lowest bytes.
    const Flip flips[] = {
        {"header: magic", 3},
        {"header: page size", 16},
        {"header: write version", 18},
        {"first page: schema text", schema + 15},
        {"first page: settings root page number", schema - 1},
        {"record: bought vehicles", record + 5},
        {"index: interior page's first cell pointer", kPage + 12 + 1},
        {"index: interior page's right child", kPage + 8 + 3},
    };
    // Each round puts back the clean bytes, then removes the log, which SQLite could otherwise
    // replay over them, and the files moved aside, which expectRecovered counts. The last-good
    // copy stays, because it is the source for values the damaged file can no longer give.
    for (const Flip& flip : flips) {
        TempFolder::write(file(), clean);
        fs::remove(mFolder / "settings.db-wal");
        for (const fs::path& aside : asideFiles(mFolder.path())) {
            fs::remove(aside);
        }
        flipByte(file(), flip.at);
        expectRecovered(flip.part);
    }
}

// A value changed behind the store's back (in the file, with SQLite) no longer matches its checksum:
// it is found, and the last-good copy's value comes back, where before it was read as it stood.
TEST_F(SettingsRecoveryTest, AValueChangedInTheFileIsFoundAndRestored) {
    // Keys are stored as blobs, and in SQLite a text never equals a blob. Without the CAST the
    // UPDATE would match no row and still succeed, leaving the file undamaged.
    writeGame();
    ASSERT_TRUE(
        execSql(file(), "UPDATE settings SET value = -4127 WHERE key = CAST('SPECIALPOINTS' AS BLOB)"));
    expectRecovered("currency changed");
    for (const fs::path& aside : asideFiles(mFolder.path())) {
        fs::remove(aside);
    }
    // Here the value and the number of rows stay the same and just the key differs, so the row is
    // found to be wrong only if its checksum depends on the key as well.
    ASSERT_TRUE(execSql(file(),
                        "UPDATE settings SET key = CAST('SPECIALPOINTZ' AS BLOB) "
                        "WHERE key = CAST('SPECIALPOINTS' AS BLOB)"));
    expectRecovered("key renamed");
}

// One row is changed from 17 to 1 with no copy to restore it from. That key must be dropped rather
// than read as 1, and the message must name it, while the other 306 of the 307 settings are still
// read from the file.
TEST_F(SettingsRecoveryTest, WithoutACopyWhatTheFileStillHoldsIsKeptAndTheRestNamed) {
    writeGame();
    fs::remove(mFolder / "settings.db.last-good");
    ASSERT_TRUE(execSql(file(), "UPDATE settings SET value = 1 WHERE key = CAST('NUMBEROFGAMES' AS BLOB)"));
    testing::internal::CaptureStderr();
    SettingsStore store(file());
    const std::string errors = testing::internal::GetCapturedStderr();
    EXPECT_EQ(countLines(errors), 1u) << errors;
    EXPECT_NE(errors.find("(there is no last-good copy)"), std::string::npos) << errors;
    EXPECT_NE(errors.find("1 damaged value has no copy and reads as the caller's default: \"NUMBEROFGAMES\""),
              std::string::npos)
        << errors;
    EXPECT_FALSE(store.hasKey("NUMBEROFGAMES"));
    EXPECT_EQ(store.getInt("SPECIALPOINTS"), 4321);
    EXPECT_EQ(store.size(), gameSettings().size() - 1);
}

// Files that hold nothing of the store's: moved aside, the store starts empty and works.
TEST_F(SettingsRecoveryTest, AFileThatIsNoSettingsStoreIsMovedAsideAndTheStoreStartsEmpty) {
    // A case with sql is built by SQLite and its bytes are ignored; without sql the bytes are
    // written as they stand.
    struct Case {
        const char* name;
        std::string bytes;
        const char* sql;
    };
    // The s suffix keeps the NUL that ends SQLite's 16-byte magic. The last two cases are sound
    // databases: one has a settings table with other columns, the other has the expected table but
    // a second one beside it.
    const Case cases[] = {
        {"garbage", std::string(5000, '\x5a'), nullptr},
        {"header then garbage", "SQLite format 3\0"s + std::string(8192, '\x01'), nullptr},
        {"foreign table", "", "CREATE TABLE settings(name TEXT, other INTEGER)"},
        {"extra table", "",
         "CREATE TABLE settings(key BLOB PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value) "
         "WITHOUT ROWID; CREATE TABLE other(x)"},
    };
    for (const Case& item : cases) {
        SCOPED_TRACE(item.name);
        TempFolder folder;
        const fs::path path = folder / "settings.db";
        if (item.sql != nullptr) {
            ASSERT_TRUE(execSql(path, item.sql));
        } else {
            TempFolder::write(path, item.bytes);
        }
        // Read before the store opens, so that the file moved aside can be compared byte for byte:
        // it must be moved, not rewritten.
        const std::string original = TempFolder::read(path);
        // A log left beside the old file must not be taken for the new file's log. The new store
        // may make its own -wal, so the later check looks at the content and not just at whether
        // the file exists.
        TempFolder::write(path.native() + "-wal", "stale log");
        testing::internal::CaptureStderr();
        {
            SettingsStore store(path);
            const std::string errors = testing::internal::GetCapturedStderr();
            EXPECT_EQ(countLines(errors), 1u) << errors;
            EXPECT_NE(errors.find("moved the damaged file to"), std::string::npos) << errors;
            EXPECT_TRUE(store.isPersistent());
            EXPECT_EQ(store.size(), 0u);
            store.setInt("fresh", 5);
        }
        const std::vector<fs::path> aside = asideFiles(folder.path());
        ASSERT_EQ(aside.size(), 1u);
        EXPECT_EQ(TempFolder::read(aside[0]), original);
        EXPECT_FALSE(fs::exists(path.native() + "-wal") &&
                     TempFolder::read(path.native() + "-wal") == "stale log");
        EXPECT_EQ(SettingsStore(path).getInt("fresh"), 5);
    }
}

// A file of the first version (no checksums, no meta table) opens with every value and is upgraded
// in place.
TEST_F(SettingsRecoveryTest, AFileOfTheFirstVersionIsUpgradedLosingNothing) {
    // Kinds 0, 1 and 2 are int, float and text. A float stored as NULL must read as NaN, since
    // SQLite turns NaN into NULL. The last row has a NUL in both key and text: X'610062' is
    // "a\0b".
    ASSERT_TRUE(execSql(file(),
                        "PRAGMA journal_mode=WAL;"
                        "CREATE TABLE IF NOT EXISTS settings(key BLOB PRIMARY KEY NOT NULL, kind INTEGER "
                        "NOT NULL, value) WITHOUT ROWID;"
                        "INSERT INTO settings VALUES(CAST('SPECIALPOINTS' AS BLOB), 0, 4321),"
                        "(CAST('Volume' AS BLOB), 1, 0.5), (CAST('Nan' AS BLOB), 1, NULL),"
                        "(CAST('BOUGHTSHOPITEMS' AS BLOB), 2, CAST('Taxi,' AS BLOB)),"
                        "(X'00ff', 2, X'610062')"));
    testing::internal::CaptureStderr();
    {
        SettingsStore store(file());
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
        EXPECT_EQ(store.size(), 5u);
        EXPECT_EQ(store.getInt("SPECIALPOINTS"), 4321);
        EXPECT_EQ(store.getFloat("Volume"), 0.5f);
        EXPECT_TRUE(std::isnan(store.getFloat("Nan")));
        EXPECT_EQ(store.getString("BOUGHTSHOPITEMS"), "Taxi,");
        EXPECT_EQ(store.getString("\0\xff"s), "a\0b"s);
        store.setMeta("device-id", "kept");
    }
    // This also proves that the sum column was added: without it the query would fail and give
    // "(none)" instead of "0".
    EXPECT_EQ(singleSql(file(), "SELECT count(*) FROM settings WHERE sum IS NULL"), "0");
    EXPECT_EQ(singleSql(file(), "SELECT count(*) FROM settings"), "5");
    // Once upgraded, the file must open as silently as any other, with its values and the new meta
    // entry.
    testing::internal::CaptureStderr();
    SettingsStore store(file());
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_EQ(store.getInt("SPECIALPOINTS"), 4321);
    EXPECT_EQ(store.getMeta("device-id"), "kept");
}

// Follows one copy through its life: none for an empty store, made when a run with a change
// closes, renewed at the next sound start, and dropped when the settings file is gone.
TEST_F(SettingsRecoveryTest, TheLastGoodCopyFollowsEachSoundStartAndEachChangedRun) {
    const fs::path copy = mFolder / "settings.db.last-good";
    {
        SettingsStore store(file());
        EXPECT_FALSE(fs::exists(copy)) << "nothing to keep yet";
        store.setInt("SPECIALPOINTS", 10);
    }
    ASSERT_TRUE(fs::exists(copy));
    EXPECT_FALSE(fs::exists(copy.native() + ".tmp"));
    // In delete mode the copy needs no log beside it, so this one file is complete by itself.
    EXPECT_EQ(singleSql(copy, "PRAGMA journal_mode"), "delete");
    EXPECT_EQ(singleSql(copy, "SELECT value FROM settings"), "10");
    // A sound start refreshes it, so a copy changed since is replaced.
    ASSERT_TRUE(execSql(copy, "DELETE FROM settings"));
    { SettingsStore store(file()); }
    // If the start had left the emptied copy alone, the query would find no row and give "(none)".
    EXPECT_EQ(singleSql(copy, "SELECT value FROM settings"), "10");
    // A new file does not keep the copy of settings that are gone.
    fs::remove(file());
    { SettingsStore store(file()); }
    // An absent settings file counts as a fresh start and not as damage, so the value 10 is not
    // brought back from the copy.
    EXPECT_FALSE(fs::exists(copy));
}

TEST_F(SettingsRecoveryTest, MetaEntriesSurviveDeleteAllAndReopening) {
    {
        SettingsStore store(file());
        store.setMeta("device-id", "abc");
        store.setInt("a", 1);
        store.deleteAll();
        EXPECT_EQ(store.size(), 0u);
        EXPECT_EQ(store.getMeta("device-id"), "abc");
        // A missing entry gives nullopt, which keeps it apart from one stored as an empty text.
        EXPECT_EQ(store.getMeta("other"), std::nullopt);
    }
    SettingsStore store(file());
    EXPECT_EQ(store.getMeta("device-id"), "abc");
    // Settings and meta entries have separate names, so a meta entry is not visible as a setting.
    EXPECT_FALSE(store.hasKey("device-id"));
}

// A file, or a folder, that may be read but not written: every value is read, changes stay in memory,
// one warning says so, and the file is left as it was.
TEST_F(SettingsRecoveryTest, AReadOnlyFileOrFolderIsReadWholeAndChangesStayInMemory) {
    writeGame();
    const std::string before = TempFolder::read(file());
    // The lambda reports the first failed check as text, and "" means success. Its return type is
    // deduced, so each return has to give a std::string.
    const std::string failure = runWithoutWriteAccess(mFolder.path(), [this] {
        // Text still buffered for stderr would otherwise land in the capture and be counted as the
        // store's warning.
        std::fflush(stderr);
        testing::internal::CaptureStderr();
        SettingsStore store(file());
        const std::string errors = testing::internal::GetCapturedStderr();
        if (countLines(errors) != 1 || errors.find("changes are kept in memory only") == std::string::npos) {
            return "warning: " + errors;
        }
        if (!store.isReadOnly() || store.isPersistent() || !sameSettings(store.settings(), gameSettings())) {
            return std::string("the values were not read whole");
        }
        // The warning belongs to opening; a later change and a save must add nothing to it,
        // although neither can reach the file.
        testing::internal::CaptureStderr();
        store.setInt("SPECIALPOINTS", 5);
        store.save();
        const std::string later = testing::internal::GetCapturedStderr();
        if (store.getInt("SPECIALPOINTS") != 5 || !later.empty()) {
            return "a change: " + later;
        }
        return std::string();
    });
    EXPECT_EQ(failure, "");
    EXPECT_EQ(TempFolder::read(file()), before);
    // With write access back, the file still gives 4321, so the 5 stayed in the memory of the
    // earlier store.
    EXPECT_EQ(SettingsStore(file()).getInt("SPECIALPOINTS"), 4321);
}

// Here the caller asks for read-only access although the file could be written. The changes stay
// marked as unsaved, and closing the store with them pending must not write them either.
TEST_F(SettingsRecoveryTest, AStoreOpenedReadOnlyWritesNothing) {
    writeGame();
    const std::string before = TempFolder::read(file());
    testing::internal::CaptureStderr();
    {
        SettingsStore store(file(), SettingsStore::Access::ReadOnly);
        EXPECT_EQ(countLines(testing::internal::GetCapturedStderr()), 1u);
        EXPECT_EQ(store.getInt("SPECIALPOINTS"), 4321);
        store.setInt("SPECIALPOINTS", 1);
        store.deleteAll();
        EXPECT_TRUE(store.hasUnsavedChanges());
    }
    EXPECT_EQ(TempFolder::read(file()), before);
}

}  // namespace
