/*
 * Checks what the settings store promises in normal use: values keep their kind and exact content,
 * and a write is on disk when its call returns. Most tests write through one store and read
 * through another opened on the same file, so that the answer comes from the file and not from
 * memory. Where a store is still open, RawDatabase looks at the committed rows over its own
 * connection. The later tests cover the cases where writes must not reach the file: oversized
 * input, unusable paths, a full file and a sandbox.
 */
#include "engine/storage/SettingsStore.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cfloat>
#include <climits>
#include <cmath>
#include <csignal>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include "support/TempFolder.h"
#include "tests/engine/storage/StoreFiles.h"

using engine::SettingsStore;
namespace fs = std::filesystem;
using namespace std::string_literals;

namespace {

// A second, independent connection to the settings file.
class RawDatabase {
public:
    // SQLite creates a file that does not exist, so the tests open the store first and find its
    // tables here.
    explicit RawDatabase(const fs::path& pFile) { sqlite3_open(pFile.c_str(), &mDb); }
    ~RawDatabase() { sqlite3_close(mDb); }
    // The object owns its connection; a copy would close the same handle a second time.
    RawDatabase(const RawDatabase&) = delete;
    RawDatabase& operator=(const RawDatabase&) = delete;

    // The first column of the first row, as text ("" when there is none).
    std::string single(const std::string& pSql) {
        // The text is copied out before the statement that owns it is finalized. Finalizing also
        // ends the read, so the next call sees what the store has committed since. A failed query
        // gives "" as well, so tests should expect a value that is not empty.
        sqlite3_stmt* statement = nullptr;
        std::string out;
        if (sqlite3_prepare_v2(mDb, pSql.c_str(), -1, &statement, nullptr) == SQLITE_OK &&
            sqlite3_step(statement) == SQLITE_ROW) {
            const auto* text = sqlite3_column_text(statement, 0);
            out = text != nullptr ? reinterpret_cast<const char*>(text) : "";
        }
        sqlite3_finalize(statement);
        return out;
    }
    bool exec(const std::string& pSql) {
        return sqlite3_exec(mDb, pSql.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK;
    }

private:
    sqlite3* mDb = nullptr;
};

// Each test gets a new folder, and the file does not exist until a store opens it.
class SettingsStoreTest : public testing::Test {
protected:
    fs::path file() const { return mFolder / "settings.db"; }
    TempFolder mFolder;
};

// The inner block closes the writing store, so the values read below have come back from the file.
TEST_F(SettingsStoreTest, EachKindReadsBackAndOtherKindsGiveTheDefault) {
    {
        SettingsStore store(file());
        ASSERT_TRUE(store.isPersistent());
        store.setInt("int", -42);
        store.setFloat("float", 2.5f);
        store.setString("text", "hello");
    }
    SettingsStore store(file());
    EXPECT_EQ(store.size(), 3u);
    EXPECT_EQ(store.getInt("int", 7), -42);
    EXPECT_EQ(store.getFloat("float", 7.0f), 2.5f);
    EXPECT_EQ(store.getString("text", "dflt"), "hello");
    // Read as another kind, or missing: the caller's default; the first read of each key as another
    // kind says so.
    testing::internal::CaptureStderr();
    // Five reads ask for the wrong kind but just three lines are expected. The second read of
    // "float" is silent, and so is reading "int" as a text after it was read as a float, because
    // the warning is given once per key and not per kind.
    EXPECT_EQ(store.getInt("float", 7), 7);
    EXPECT_EQ(store.getInt("float", 7), 7);
    EXPECT_EQ(store.getInt("text", 7), 7);
    EXPECT_EQ(store.getFloat("int", 7.0f), 7.0f);
    EXPECT_EQ(store.getString("int", "dflt"), "dflt");
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "SettingsStore: \"float\" holds a float, not an int; the default 7 is used\n"
              "SettingsStore: \"text\" holds a text, not an int; the default 7 is used\n"
              "SettingsStore: \"int\" holds an int, not a float; the default 7 is used\n");
    EXPECT_EQ(store.getInt("missing"), 0);
    EXPECT_EQ(store.getFloat("missing"), 0.0f);
    EXPECT_EQ(store.getString("missing"), "");
    EXPECT_TRUE(store.hasKey("int"));
    EXPECT_FALSE(store.hasKey("missing"));

    // A new write under the same key replaces the value and its kind.
    store.setString("int", "now text");
    EXPECT_EQ(store.getInt("int", 7), 7);
    // The first store is still open here, so the new text and kind must already be committed to be
    // seen.
    SettingsStore reopened(file());
    EXPECT_EQ(reopened.getString("int"), "now text");
}

TEST_F(SettingsStoreTest, OddKeysAndTextsSurviveReopening) {
    // Keys and texts must be handled by length and as raw bytes: "a" and "a\0b" are different
    // keys, some bytes are no valid UTF-8, and quotes must not end up as SQL. The long text is 1
    // MiB.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"", "empty key"},
        {"a\0b"s, "key with NUL"},
        {"a", "prefix of the NUL key"},
        {"'); DROP TABLE settings; --", "'); DELETE FROM settings; --"},
        {"Assets.Scripts.AView.Pref.PreferencesGameOptions.IsSoundOn", ""},
        {"語言", "日本語テキスト"},
        {"nul text", "x\0y\0"s},
        {"invalid utf-8 \xff\xfe", "\xc3\x28 \xa0\xa1"},
        {"long", std::string(1 << 20, 'z')},
    };
    {
        SettingsStore store(file());
        for (const auto& [key, text] : cases) {
            store.setString(key, text);
        }
    }
    SettingsStore store(file());
    // Keys cut at a NUL would merge and lower this count.
    EXPECT_EQ(store.size(), cases.size());
    for (const auto& [key, text] : cases) {
        // The default "missing" tells a stored empty text from a lost one.
        EXPECT_EQ(store.getString(key, "missing"), text) << key;
    }
    // The nine rows are counted from outside the store, which shows that the DROP and DELETE texts
    // were stored and not run.
    EXPECT_EQ(RawDatabase(file()).single("SELECT count(*) FROM settings"), std::to_string(cases.size()));
}

TEST_F(SettingsStoreTest, NumberEdgesSurviveReopening) {
    // Widening a float to SQLite's double is exact, so even the smallest denormal and 0.1f must
    // come back bit for bit.
    const std::vector<float> floats = {0.0f,
                                       -0.0f,
                                       FLT_MAX,
                                       -FLT_MAX,
                                       std::numeric_limits<float>::denorm_min(),
                                       std::numeric_limits<float>::infinity(),
                                       -std::numeric_limits<float>::infinity(),
                                       0.1f};
    const std::vector<std::int32_t> ints = {0, -1, INT32_MAX, INT32_MIN};
    {
        SettingsStore store(file());
        for (std::size_t i = 0; i < floats.size(); ++i) {
            store.setFloat("f" + std::to_string(i), floats[i]);
        }
        for (std::size_t i = 0; i < ints.size(); ++i) {
            store.setInt("i" + std::to_string(i), ints[i]);
        }
        // NaN is tested apart from the list because its exact bits are not promised, just that the
        // key exists and reads as NaN.
        store.setFloat("nan", std::numeric_limits<float>::quiet_NaN());
    }
    SettingsStore store(file());
    for (std::size_t i = 0; i < floats.size(); ++i) {
        const float got = store.getFloat("f" + std::to_string(i), 1234.0f);
        // Compares bytes because == holds 0.0f and -0.0f to be equal and would miss a lost sign.
        EXPECT_EQ(std::memcmp(&got, &floats[i], sizeof got), 0) << i << ": " << got;
    }
    for (std::size_t i = 0; i < ints.size(); ++i) {
        EXPECT_EQ(store.getInt("i" + std::to_string(i), 1234), ints[i]);
    }
    EXPECT_TRUE(store.hasKey("nan"));
    EXPECT_TRUE(std::isnan(store.getFloat("nan", 1.0f)));
}

// Deletions are checked in the running store and again after reopening. Deleting an absent key
// does no harm, and a write after deleteAll must survive it, which leaves one entry at the end.
TEST_F(SettingsStoreTest, DeleteKeyAndDeleteAllAreStored) {
    {
        SettingsStore store(file());
        store.setInt("keep", 1);
        store.setInt("drop", 2);
        store.deleteKey("drop");
        store.deleteKey("never there");
        EXPECT_FALSE(store.hasKey("drop"));
        EXPECT_EQ(store.getInt("drop", -1), -1);
    }
    {
        SettingsStore store(file());
        EXPECT_TRUE(store.hasKey("keep"));
        EXPECT_FALSE(store.hasKey("drop"));
        store.deleteAll();
        EXPECT_EQ(store.size(), 0u);
        store.setInt("after", 3);
    }
    SettingsStore store(file());
    EXPECT_FALSE(store.hasKey("keep"));
    EXPECT_EQ(store.getInt("after"), 3);
    EXPECT_EQ(store.size(), 1u);
}

TEST_F(SettingsStoreTest, EachWriteIsCommittedInWalModeWhenTheCallReturns) {
    // The store opens first so that the table exists. It stays open throughout, so what the second
    // connection sees was committed by the call itself and not by closing.
    SettingsStore store(file());
    RawDatabase other(file());
    store.setInt("SPECIALPOINTS", 12);
    EXPECT_EQ(other.single("SELECT value FROM settings WHERE key = CAST('SPECIALPOINTS' AS BLOB)"), "12");
    store.setString("SHOPITEMTOUSE", "Taxi");
    // Texts are stored as blobs under kind 2, hence the CAST.
    EXPECT_EQ(other.single("SELECT CAST(value AS TEXT) FROM settings WHERE kind = 2"), "Taxi");
    store.deleteKey("SPECIALPOINTS");
    EXPECT_EQ(other.single("SELECT count(*) FROM settings"), "1");
    EXPECT_EQ(other.single("PRAGMA journal_mode"), "wal");
    store.save();
    EXPECT_FALSE(store.hasUnsavedChanges());
}

// Tests both sides of the key limit: 65536 bytes are accepted and 65537 refused. A refused write
// must leave the earlier value in place, so "text" still reads "before".
TEST_F(SettingsStoreTest, RefusesOversizedKeysAndTexts) {
    SettingsStore store(file());
    store.setString("text", "before");
    const std::string longestKey(SettingsStore::kMaxKeyBytes, 'k');
    testing::internal::CaptureStderr();
    store.setInt(longestKey, 1);
    store.setInt(longestKey + "k", 2);
    store.setString("text", std::string(SettingsStore::kMaxTextBytes + 1, 't'));
    const std::string errors = testing::internal::GetCapturedStderr();
    EXPECT_EQ(countLines(errors), 2u) << errors;
    EXPECT_NE(errors.find("refused a key of 65537 bytes"), std::string::npos) << errors;
    EXPECT_NE(errors.find("refused a text of"), std::string::npos) << errors;
    // The messages must stay short and not quote a key of 64 KiB or the refused text.
    EXPECT_LT(errors.size(), 500u);

    SettingsStore reopened(file());
    EXPECT_EQ(reopened.getInt(longestKey), 1);
    EXPECT_FALSE(reopened.hasKey(longestKey + "k"));
    EXPECT_EQ(reopened.getString("text"), "before");
}

// Two paths that cannot be opened: one is a directory, the other lies in a folder that does not
// exist. The store must neither move the directory aside as a damaged file nor create the folder.
TEST_F(SettingsStoreTest, UnusablePathKeepsTheStoreWorkingInMemory) {
    fs::create_directory(file());
    const fs::path paths[] = {file(), mFolder / "missing folder" / "settings.db"};
    for (const fs::path& path : paths) {
        SCOPED_TRACE(path);
        testing::internal::CaptureStderr();
        SettingsStore store(path);
        const std::string errors = testing::internal::GetCapturedStderr();
        EXPECT_EQ(countLines(errors), 1u) << errors;
        EXPECT_NE(errors.find("kept in memory only"), std::string::npos) << errors;
        EXPECT_FALSE(store.isPersistent());
        store.setInt("a", 1);
        store.setString("b", "two");
        store.deleteKey("a");
        store.save();
        EXPECT_FALSE(store.hasKey("a"));
        EXPECT_EQ(store.getString("b"), "two");
    }
    EXPECT_TRUE(fs::is_directory(file()));
    EXPECT_TRUE(asideFiles(mFolder.path()).empty());
    EXPECT_FALSE(fs::exists(mFolder / "missing folder"));

    // A store made without a path is in memory by choice, so it gives no warning.
    testing::internal::CaptureStderr();
    SettingsStore memory;
    memory.setInt("x", 1);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_FALSE(memory.isPersistent());
    EXPECT_EQ(memory.getInt("x"), 1);
}

// In a child process: a file size limit makes the writes fail; once it is lifted, save() stores them.
TEST_F(SettingsStoreTest, RefusedWritesStayInMemoryAndSaveWritesThemLater) {
    const fs::path path = file();
    { SettingsStore(path).setInt("first", 1); }
    // No store is open at this point, which matters because an SQLite connection must not be
    // carried across a fork.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        std::freopen("/dev/null", "w", stderr);
        // Going over the limit raises SIGXFSZ, which would end the process; when it is ignored,
        // the write fails with an error the store can handle.
        std::signal(SIGXFSZ, SIG_IGN);
        int failed = 0;
        {
            SettingsStore store(path);
            rlimit limit{};
            getrlimit(RLIMIT_FSIZE, &limit);
            // The limit applies to each file separately. Both current sizes plus 8192 leave some
            // room, but not for the 256 KiB text. The hard limit is kept as it was, so the soft
            // one can be raised again below.
            const rlimit small{
                static_cast<rlim_t>(fs::file_size(path) + fs::file_size(path.native() + "-wal") + 8192),
                limit.rlim_max};
            setrlimit(RLIMIT_FSIZE, &small);
            store.setString("big", std::string(256 * 1024, 'b'));
            // Each check has its own bit (1, 2, 4, 8), so the exit status tells which ones failed:
            // 6 means that "later" was neither marked as unsaved nor readable. Zero means they
            // passed.
            failed |= store.hasUnsavedChanges() ? 0 : 1;
            store.setInt("later", 2);
            failed |= store.hasUnsavedChanges() ? 0 : 2;
            failed |= store.getInt("later") == 2 ? 0 : 4;
            setrlimit(RLIMIT_FSIZE, &limit);
            // With the limit lifted, one save must write both the big text and the later int.
            store.save();
            failed |= store.hasUnsavedChanges() ? 8 : 0;
        }
        // _exit skips destructors, so the block above closes the store first, while the child
        // leaves the parent's temporary folder and GoogleTest's own shutdown alone.
        _exit(failed);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    SettingsStore store(path);
    EXPECT_EQ(store.getInt("first"), 1);
    EXPECT_EQ(store.getInt("later"), 2);
    EXPECT_EQ(store.getString("big").size(), 256u * 1024u);
}

}  // namespace

namespace {

TEST_F(SettingsStoreTest, ASandboxReadsItsOwnValuesAndLeavesTheFileAndTheCopyAsTheyAre) {
    SettingsStore store(file());
    store.setInt("Best", 10);
    store.setString("Name", "kept");
    ASSERT_TRUE(store.keepLastGoodCopy());
    // Taken after the copy was made, so a later change of this time would mean the sandbox had
    // rewritten it.
    const auto copyBefore = fs::last_write_time(store.lastGoodCopyPath());
    engine::SettingsMap then;
    then.emplace("Best", std::int32_t{3});
    // From here the store shows just the given values: "Best" is 3 instead of 10, and "Name" is
    // hidden although it is still in the file.
    store.beginSandbox(then);
    EXPECT_EQ(store.getInt("Best"), 3);
    EXPECT_FALSE(store.hasKey("Name"));
    store.setInt("Best", 99);
    store.setInt("Games", 1);
    store.deleteKey("Best");
    // Even an explicit save must not carry sandbox changes to the file, and a copy is refused. The
    // file keeps its two rows, "Best" and "Name".
    store.save();
    EXPECT_FALSE(store.keepLastGoodCopy());
    EXPECT_EQ(store.getInt("Games"), 1);
    EXPECT_EQ(RawDatabase(file()).single("SELECT COUNT(*) FROM settings"), "2");
    // Ending the sandbox drops its changes, including the deletion of "Best", and brings back the
    // values from before.
    store.endSandbox();
    EXPECT_EQ(store.getInt("Best"), 10);
    EXPECT_EQ(store.getString("Name"), "kept");
    EXPECT_FALSE(store.hasKey("Games"));
    EXPECT_EQ(fs::last_write_time(store.lastGoodCopyPath()), copyBefore);
    SettingsStore reopened(file());
    EXPECT_EQ(reopened.getInt("Best"), 10);
    EXPECT_FALSE(reopened.hasKey("Games"));
}

}  // namespace
