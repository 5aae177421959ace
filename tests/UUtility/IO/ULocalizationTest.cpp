/*
 * Loads small language files through a headless runtime and checks the lookup table built from
 * them. A file is a run of key<:>value<;> entries, and each load replaces the whole table, even
 * when it fails. Tests write files into the Language folder, load them by resource path without
 * the extension, and read failures from mErrors, which a log listener fills with error lines.
 */
#include "Assets/Scripts/UUtility/IO/ULocalization.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/LogType.h"
#include "engine/core/Runtime.h"
#include "support/TempFolder.h"

namespace {

using Assets::Scripts::UUtility::IO::ULocalization;

// A headless runtime reading its resources from a folder of the test's own; error lines collected.
class ULocalizationTest : public ::testing::Test {
protected:
    // The initializer reads mResources, so that member has to stay declared before mRuntime.
    ULocalizationTest() : mRuntime(makeOptions(mResources.path())) {
        std::filesystem::create_directories(mResources / "Language");
        mRuntime.logNotifier().logMessageReceived().add(
            [this](const std::string& message, const std::string&, engine::LogType type) {
                if (type == engine::LogType::Error) {
                    mErrors.push_back(message);
                }
            });
    }
    // Static because it runs while the runtime is still being constructed and must not touch the
    // fixture's other members.
    static engine::RuntimeOptions makeOptions(const std::filesystem::path& pResources) {
        engine::RuntimeOptions options;
        options.logToConsole = false;
        options.resourcesDir = pResources;
        return options;
    }
    void write(const std::string& pName, const std::string& pText) {
        TempFolder::write(mResources / ("Language/" + pName + ".txt"), pText);
    }

    TempFolder mResources;
    engine::Runtime mRuntime;
    std::vector<std::string> mErrors;
};

TEST_F(ULocalizationTest, LooksUpTheLoadedFileAndALaterLoadReplacesIt) {
    ULocalization table;
    EXPECT_FALSE(table.checkIsContainsKey("開始"));
    EXPECT_EQ(table.getValue("開始"), "");

    // Covers the format's edges: line breaks between entries do not become part of the next key, a
    // line break inside a value is removed ("Best" and "score" join), and an entry may have an
    // empty value.
    write("a", "\xEF\xBB\xBF開始<:>Start<;>\r\n商店<:>Shop<;>\r\n最高<:>Best\r\nscore<;>\r\n空<:><;>");
    ASSERT_TRUE(table.loadFromResourcesMml2("Language/a"));
    EXPECT_EQ(table.getValue("開始"), "Start");  // the byte-order mark is not part of the first key
    EXPECT_EQ(table.getValue("最高"), "Bestscore");
    // getValue gives an empty string both for an empty value and for an absent key, so this check
    // is what tells the two apart.
    EXPECT_TRUE(table.checkIsContainsKey("空"));
    EXPECT_EQ(table.getValue("空"), "");
    EXPECT_FALSE(table.checkIsContainsKey("開始 "));
    EXPECT_EQ(table.getValue("缺少"), "");

    write("b", "商店<:>Boutique<;>");
    ASSERT_TRUE(table.loadFromResourcesMml2("Language/b"));
    EXPECT_FALSE(table.checkIsContainsKey("開始"));
    EXPECT_EQ(table.getValue("商店"), "Boutique");
    EXPECT_TRUE(mErrors.empty());
}

TEST_F(ULocalizationTest, AFileThatCannotBeUsedLeavesAnEmptyTableAndOneErrorLine) {
    write("good", "開始<:>Start<;>");
    // The literal is split because the "a" of "art" is a hex digit and would otherwise be read as
    // part of the \xFE escape.
    write("binary", std::string("開始<:>St\xFF\xFE"
                                "art<;>"));
    write("empty", "");
    // Separators alone yield no usable entry, since no key stands before any of them.
    write("separators", "<;><;><:><;>\r\n");
    struct Case {
        const char* path;
        const char* reason;
    };
    for (const Case c :
         {Case{"Language/missing", "not among the resources"}, Case{"Language/binary", "not UTF-8"},
          Case{"Language/empty", "no entry"}, Case{"Language/separators", "no entry"},
          Case{"../outside", "not among the resources"}}) {
        SCOPED_TRACE(c.path);
        ULocalization table;
        // A good file is loaded first, so the later checks show that a failed load drops the old
        // entries and does not just leave a new table empty.
        ASSERT_TRUE(table.loadFromResourcesMml2("Language/good"));
        mErrors.clear();
        EXPECT_FALSE(table.loadFromResourcesMml2(c.path));
        ASSERT_EQ(mErrors.size(), 1u);
        EXPECT_NE(mErrors[0].find(c.path), std::string::npos) << mErrors[0];
        EXPECT_NE(mErrors[0].find(c.reason), std::string::npos) << mErrors[0];
        // The reader object must exist even after a failure, so that lookups keep answering with
        // "absent".
        ASSERT_NE(table.mCMml2HashReader, nullptr);
        EXPECT_FALSE(table.checkIsContainsKey("開始"));
        EXPECT_EQ(table.getValue("開始"), "");
    }
}

}  // namespace
