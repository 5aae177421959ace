/*
 * Checks the Mml3 list text in both directions: a list is written as a head section with its class
 * and count, followed by one section per item, and the text is read back into a list whose type
 * comes from the class entry. The expected texts are spelled out to the last line end, so a
 * changed delimiter or line break fails here. The reading tests capture the standard output,
 * because a failed read reports there and returns null. The save test compares a file in a
 * temporary folder with what toMml3 gives.
 */
#include "Assets/Scripts/CUtility/Mml/CMml3Util.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Assets/Scripts/CUtility/Mml/CMmlList.h"
#include "support/TempFolder.h"
#include "tests/CUtility/Mml/TestData.h"

namespace TF = Assets::Scripts::CUtility::TestFolder;
using Assets::Scripts::CUtility::Lang::CReflectable;
using Assets::Scripts::CUtility::Mml::CMml3Util;
using Assets::Scripts::CUtility::Mml::CMmlList;
using Assets::Scripts::CUtility::Mml::CMmlListBase;
using TF::child;
using TF::kChildList;

namespace {

const std::string kChild = "Assets.Scripts.CUtility.TestFolder.TestChild";

TEST(CMml3Util, WritesTheListItsCountAndEachItem) {
    CMmlList<TF::TestChild> list;
    list.add(child(1, "a"));
    // Only mExtra is set, so the second section must show the defaults mId 0 and mLabel "child"
    // beside it, under the derived class name.
    auto derived = std::make_shared<TF::TestChildDerived>();
    derived->mExtra = 9;
    list.add(derived);
    const std::string text = CMml3Util::toMml3(&list, false).value();
    EXPECT_EQ(text,
              "_!MmlType<:>Mml3<;>\n_!Class<:>" + kChildList +
                  "<;>\r\n_!Count<:>2<;>\n"
                  "<!>\n_!Class<:>" +
                  kChild +
                  "<;>\r\nmId<:>1<;>\r\nmLabel<:>a<;>\r\n"
                  "<!>\n_!Class<:>Assets.Scripts.CUtility.TestFolder.TestChildDerived<;>\r\nmId<:>0<;>\r\n"
                  "mLabel<:>child<;>\r\nmExtra<:>9<;>\r\n<!>\n");

    // The reader returns the base list type. The cast succeeds only when the class entry made it
    // build a list of TestChild.
    const auto back = std::dynamic_pointer_cast<CMmlList<TF::TestChild>>(CMml3Util::getColFromMml3(text));
    ASSERT_NE(back, nullptr);
    ASSERT_EQ(back->size(), 2);
    EXPECT_EQ(back->get(0)->mLabel, "a");
    const auto backDerived = std::dynamic_pointer_cast<TF::TestChildDerived>(back->get(1));
    ASSERT_NE(backDerived, nullptr);
    EXPECT_EQ(backDerived->mExtra, 9);
}

TEST(CMml3Util, AnEmptyListEndsWithItsCountAndOneDelimiter) {
    CMmlList<TF::TestChild> list;
    // With these flags the text lacks the MmlType entry that toMml3 puts in front, and the reader
    // must accept it all the same.
    const std::string text = CMml3Util::_toMml3(&list, false, true).value();
    EXPECT_EQ(text, "\n_!Class<:>" + kChildList + "<;>\r\n_!Count<:>0<;>\n<!>\n");
    const auto back = std::dynamic_pointer_cast<CMmlList<TF::TestChild>>(CMml3Util::getColFromMml3(text));
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->size(), 0);
    EXPECT_EQ(CMml3Util::toMml3(nullptr, false), std::nullopt);
}

TEST(CMml3Util, EconomicSavingReachesTheItems) {
    CMmlList<TF::TestChild> list;
    // These values equal those of a new TestChild, so the item's section shrinks to its class
    // entry. The next item differs in mId alone, so just mId<:>4 is written for it.
    list.add(child(0, "child"));
    list.add(child(4, "child"));
    EXPECT_EQ(CMml3Util::_toMml3(&list, false, true).value(),
              "\n_!Class<:>" + kChildList + "<;>\r\n_!Count<:>2<;>\n<!>\n_!Class<:>" + kChild +
                  "<;>\r\n<!>\n_!Class<:>" + kChild + "<;>\r\nmId<:>4<;>\r\n<!>\n");
}

TEST(CMml3Util, TheItemsAreAsManyAsThePiecesAndAFailedPieceIsAnEmptyEntry) {
    // The count claims 7 but two item pieces follow, and the pieces decide the size. The text also
    // has no line breaks, which the reader does not need.
    const std::string text = "_!Class<:>" + kChildList + "<;>_!Count<:>7<;><!>_!Class<:>" + kChild +
                             "<;>mId<:>3<;><!>_!Class<:>Nobody<;><!>";
    testing::internal::CaptureStdout();
    const auto back = std::dynamic_pointer_cast<CMmlList<TF::TestChild>>(CMml3Util::getColFromMml3(text));
    const std::string out = testing::internal::GetCapturedStdout();
    ASSERT_NE(back, nullptr);
    ASSERT_EQ(back->size(), 2);
    EXPECT_EQ(back->get(0)->mId, 3);
    // The unknown class leaves a null at its own index, so the positions of the other items still
    // match the text. It costs one line of output, counted below.
    EXPECT_EQ(back->get(1), nullptr);
    EXPECT_EQ(std::count(out.begin(), out.end(), '\n'), 1) << out;
}

TEST(CMml3Util, AListOfObjectsTakesAnyClass) {
    CMmlList<CReflectable> list;
    list.add(child(1, "x"));
    list.add(std::make_shared<TF::TestData>());
    const auto back = CMml3Util::getColFromMml3(CMml3Util::toMml3(&list, false).value());
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->typeInfo().fullName(), "System.Collections.Generic.List`1[[System.Object]]");
    ASSERT_EQ(back->itemCount(), 2);
    EXPECT_NE(std::dynamic_pointer_cast<TF::TestChild>(back->itemAt(0)), nullptr);
    EXPECT_NE(std::dynamic_pointer_cast<TF::TestData>(back->itemAt(1)), nullptr);
}

TEST(CMml3Util, ReadingFailsWithALineOnTheStandardOutput) {
    // The first text names a registered class that is not a list. The second holds an item of a
    // registered class that a TestChild list cannot take, which fails the whole read instead of
    // leaving a null entry.
    const std::string notAList = "_!Class<:>" + kChild + "<;><!>";
    const std::string wrongItem =
        "_!Class<:>" + kChildList + "<;><!>_!Class<:>Assets.Scripts.CUtility.TestFolder.TestData<;><!>";
    for (const std::string& text : {notAList, wrongItem}) {
        testing::internal::CaptureStdout();
        EXPECT_EQ(CMml3Util::getColFromMml3(text), nullptr) << text;
        const std::string out = testing::internal::GetCapturedStdout();
        EXPECT_NE(out.find("CMml3Util.getColFromMml3: "), std::string::npos) << out;
    }
    // Nothing is left between the delimiters here, so the result is null without a report.
    testing::internal::CaptureStdout();
    EXPECT_EQ(CMml3Util::getColFromMml3("\r\n<!>\n<!>"), nullptr);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
}

TEST(CMml3Util, SavingReplacesTheFileWithTheTaggedText) {
    TempFolder folder;
    const auto path = folder.path() / "list.txt";
    CMmlList<TF::TestChild> list;
    list.add(child(1, "a"));
    CMml3Util::toMml3SaveToFile(&list, path, false);
    // The second text is shorter than the first, so bytes left over from the first save would show
    // in the comparison.
    list.clear();
    CMml3Util::toMml3SaveToFile(&list, path, false);
    EXPECT_EQ(TempFolder::read(path), CMml3Util::toMml3(&list, false).value());
    // A null list is reported on the standard error and must leave the saved file as it was.
    testing::internal::CaptureStderr();
    CMml3Util::toMml3SaveToFile(nullptr, path, false);
    EXPECT_NE(testing::internal::GetCapturedStderr(), "");
    EXPECT_EQ(TempFolder::read(path), CMml3Util::toMml3(&list, false).value());
}

}  // namespace
