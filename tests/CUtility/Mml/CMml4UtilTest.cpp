/*
 * Checks the Mml4 text of an object with object and list fields: the root comes first with its
 * plain values, then each object field follows as a section that names the field. The write and
 * read helpers wrap the two directions and capture the standard output, where skipped object
 * fields are logged and failed reads are reported. sampleRoot leaves three fields null to show how
 * they are written, and fullRoot fills them, because a section without an object fails the whole
 * read. The other tests cover section order, derived classes, broken sections, storing one child
 * by name, and saving.
 */
#include "Assets/Scripts/CUtility/Mml/CMml4Util.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Assets/Scripts/CUtility/Mml/CMmlList.h"
#include "support/TempFolder.h"
#include "tests/CUtility/Mml/TestData.h"

namespace TF = Assets::Scripts::CUtility::TestFolder;
using Assets::Scripts::CUtility::Lang::CReflectable;
using Assets::Scripts::CUtility::Mml::CMml4Util;
using Assets::Scripts::CUtility::Mml::CMmlList;
using TF::child;
using TF::kChildList;

namespace {

const std::string kNs = "Assets.Scripts.CUtility.TestFolder.";

// Leaves mEmpty, mBase and mAny null. Callers that need to read the text back must use fullRoot.
std::shared_ptr<TF::TestRoot> sampleRoot() {
    auto root = std::make_shared<TF::TestRoot>();
    root->mScore = 5;
    root->mChild = child(1, "c");
    root->mItems = std::make_shared<CMmlList<TF::TestChild>>();
    root->mItems->add(child(2, "i"));
    return root;
}

// A root whose every object field holds an object, as a text that reads back needs.
std::shared_ptr<TF::TestRoot> fullRoot() {
    auto root = sampleRoot();
    root->mEmpty = child(4, "e");
    root->mBase = child(5, "b");
    root->mAny = std::make_shared<CMmlList<CReflectable>>();
    return root;
}

// The text with the standard output (the debug lines of the skipped object fields) captured.
std::string write(const std::shared_ptr<TF::TestRoot>& pRoot, bool pIsEconomicSave,
                  std::string* pOut = nullptr) {
    testing::internal::CaptureStdout();
    // The value() call throws when there is no text, so the null root is tested by calling toMml4
    // directly.
    std::string text = CMml4Util::toMml4(pRoot, pIsEconomicSave).value();
    const std::string out = testing::internal::GetCapturedStdout();
    if (pOut != nullptr) {
        *pOut = out;
    }
    return text;
}

// Returns null both when the read fails and when the text gives an object that is not a TestRoot.
// Callers that care which it was ask for the captured output.
std::shared_ptr<TF::TestRoot> read(const std::string& pText, std::string* pOut = nullptr) {
    testing::internal::CaptureStdout();
    auto root = std::dynamic_pointer_cast<TF::TestRoot>(CMml4Util::getObjectFromMml4(pText));
    const std::string out = testing::internal::GetCapturedStdout();
    if (pOut != nullptr) {
        *pOut = out;
    }
    return root;
}

TEST(CMml4Util, WritesTheRootThenOneSectionPerObjectField) {
    std::string out;
    const std::string text = write(sampleRoot(), false, &out);
    // The root section holds plain fields only, so mScore follows mTitle although mChild and
    // mItems are registered between them. The object fields come after it in registration order.
    // An object's section ends with its VarName entry, while a list starts with it and is enclosed
    // in its own <!List> delimiters, since its items are already divided by <!>.
    EXPECT_EQ(text,
              "_!MmlType<:>Mml4<;>\n_!IsRoot<:>true<;>\n"
              "_!Class<:>" +
                  kNs +
                  "TestRoot<;>\r\nmTitle<:>root<;>\r\nmScore<:>5<;>\r\n<!>\n"
                  "_!Class<:>" +
                  kNs +
                  "TestChild<;>\r\nmId<:>1<;>\r\nmLabel<:>c<;>\r\n_!VarName<:>mChild<;>\n<!>\n"
                  "<!List>\n_!IsList<:>true<;>\n_!VarName<:>mItems<;>\n"
                  "\n_!Class<:>" +
                  kChildList +
                  "<;>\r\n_!Count<:>1<;>\n"
                  "<!>\n_!Class<:>" +
                  kNs +
                  "TestChild<;>\r\nmId<:>2<;>\r\nmLabel<:>i<;>\r\n<!>\n<!List>\n"
                  "_!VarName<:>mEmpty<;>\n<!>\n"
                  "_!VarName<:>mBase<;>\n<!>\n"
                  "_!VarName<:>mAny<;>\n<!>\n");
    EXPECT_EQ(std::count(out.begin(), out.end(), '\n'), 5) << out;  // the root's five object fields
    EXPECT_EQ(CMml4Util::toMml4(nullptr, false), std::nullopt);
}

TEST(CMml4Util, ReadsBackTheRootItsChildAndItsList) {
    auto root = fullRoot();
    // The two items have different classes, so each must be rebuilt from its own class entry and
    // not from the type of the field.
    root->mAny->add(std::make_shared<TF::TestData>());
    root->mAny->add(child(3, "any"));
    // With economic saving, values equal to the defaults are left out of the text, and the new
    // object's own defaults must supply them on reading.
    for (const bool economic : {false, true}) {
        const auto back = read(write(root, economic));
        ASSERT_NE(back, nullptr);
        EXPECT_EQ(back->mScore, 5);
        ASSERT_NE(back->mChild, nullptr);
        EXPECT_EQ(back->mChild->mLabel, "c");
        ASSERT_NE(back->mItems, nullptr);
        ASSERT_EQ(back->mItems->size(), 1);
        EXPECT_EQ(back->mItems->get(0)->mId, 2);
        ASSERT_NE(back->mAny, nullptr);
        ASSERT_EQ(back->mAny->size(), 2);
        EXPECT_NE(std::dynamic_pointer_cast<TF::TestData>(back->mAny->get(0)), nullptr);
        ASSERT_NE(back->mEmpty, nullptr);
        EXPECT_EQ(back->mEmpty->mId, 4);
        ASSERT_NE(back->mBase, nullptr);
        EXPECT_EQ(back->mBase->mLabel, "b");
    }
}

TEST(CMml4Util, SectionsReadInAnyOrderAfterTheRoot) {
    // The list stands before the child, the reverse of the registration order, and has no count
    // entry. Sections are matched to fields by VarName alone.
    const std::string text = "<!List>_!IsList<:>true<;>_!VarName<:>mItems<;>_!Class<:>" + kChildList +
                             "<;><!>_!Class<:>" + kNs +
                             "TestChild<;>mId<:>8<;><!><!List>"
                             "_!Class<:>" +
                             kNs + "TestChild<;>mId<:>9<;>_!VarName<:>mChild<;><!>";
    EXPECT_EQ(read("_!IsRoot<:>true<;>_!Class<:>" + kNs + "TestRoot<;>mScore<:>1<;><!>" + text)->mChild->mId,
              9);
    const auto back = read("_!IsRoot<:>true<;>_!Class<:>" + kNs + "TestRoot<;><!>" + text);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->mItems->get(0)->mId, 8);
    std::string out;
    // The same sections with the root at the end must fail, because there is no root yet to store
    // them in. The search from position 0 checks that the report starts the output.
    EXPECT_EQ(read(text + "_!IsRoot<:>true<;>_!Class<:>" + kNs + "TestRoot<;><!>", &out), nullptr);
    EXPECT_EQ(out.rfind("CMml4Util.getObjectFromMml4: ", 0), 0u) << out;
}

TEST(CMml4Util, AChildOfADerivedClassIsWrittenButNotStoredBack) {
    auto root = fullRoot();
    auto derived = std::make_shared<TF::TestChildDerived>();
    derived->mExtra = 4;
    // The field is declared for TestChild. The writer uses the object's own class, so mExtra is in
    // the text, but the reader stores an object only if its class is exactly that of the field.
    // The field stays null while the rest of the root is still read.
    root->mBase = derived;
    const std::string text = write(root, false);
    EXPECT_NE(text.find("mExtra<:>4<;>\r\n_!VarName<:>mBase<;>"), std::string::npos);
    const auto back = read(text);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->mBase, nullptr);
    EXPECT_NE(back->mChild, nullptr);
}

TEST(CMml4Util, ASectionThatGivesNoObjectFailsTheWholeRead) {
    const std::string head = "_!IsRoot<:>true<;>_!Class<:>" + kNs + "TestRoot<;><!>";
    // Each text breaks a different step: a class that is not registered, a section with neither
    // class nor field name, a list section whose class is not a list, and the name-only sections
    // of null fields.
    const std::string unknownChild = head + "_!Class<:>" + kNs + "Nobody<;>_!VarName<:>mChild<;><!>";
    const std::string noName = head + "mId<:>1<;><!>";
    const std::string badList =
        head + "<!List>_!IsList<:>true<;>_!VarName<:>mItems<;>_!Class<:>" + kNs + "TestChild<;><!><!List>";
    // A field that held no object was written as a section with only its name.
    const std::string emptyField = write(sampleRoot(), false);
    ASSERT_NE(emptyField.find("<!List>\n_!VarName<:>mEmpty<;>\n<!>\n"), std::string::npos);
    for (const std::string& text : {unknownChild, noName, badList, emptyField}) {
        std::string out;
        EXPECT_EQ(read(text, &out), nullptr) << text;
        EXPECT_NE(out.find("CMml4Util.getObjectFromMml4: "), std::string::npos) << out;
    }
    // A text with no content, or with only delimiters and line ends, also gives null.
    EXPECT_EQ(read(""), nullptr);
    EXPECT_EQ(read("\r\n<!List>\n"), nullptr);
}

TEST(CMml4Util, SubSetChildObjectStoresOnlyTheExactClassUnderItsName) {
    auto root = std::make_shared<TF::TestRoot>();
    const auto plain = child(1, "p");
    CMml4Util::subSetChildObject(root, plain, "mBase");
    EXPECT_EQ(root->mBase, plain);
    CMml4Util::subSetChildObject(root, plain, "mbase");
    // A derived object is refused for a TestChild field, so mChild keeps its null.
    CMml4Util::subSetChildObject(root, std::make_shared<TF::TestChildDerived>(), "mChild");
    EXPECT_EQ(root->mChild, nullptr);
    // A null child is not refused: it clears the field that held an object. A null root, tried
    // next, is reported on the standard error.
    CMml4Util::subSetChildObject(root, nullptr, "mBase");
    EXPECT_EQ(root->mBase, nullptr);
    testing::internal::CaptureStderr();
    CMml4Util::subSetChildObject(nullptr, plain, "mBase");
    EXPECT_NE(testing::internal::GetCapturedStderr(), "");
}

TEST(CMml4Util, SavingReplacesTheFileWithTheText) {
    TempFolder folder;
    const auto path = folder.path() / "root.txt";
    const auto root = sampleRoot();
    // Saving logs the null object fields too. This capture must end before write starts its own,
    // because GoogleTest allows one capture of a stream at a time.
    testing::internal::CaptureStdout();
    CMml4Util::toMml4SaveToFile(root, path, true);
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(TempFolder::read(path), write(root, true));
}

}  // namespace
