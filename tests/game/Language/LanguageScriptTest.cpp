/*
 * Checks how texts authored in traditional Chinese are turned into another language.
 * loadFromResources picks the table and the font face for a language; getTransferString then looks
 * a text up and gives it back unchanged when there is no entry, and replaceText and
 * replaceAllText_UnderSceneNode apply this to text components. The fixture works on small tables
 * in a temporary folder, so a load must come before the lookups. The last two tests use the
 * default resources instead, to compare the real tables and to follow the component through a
 * scene reload.
 */
#include "Assets/Scripts/AView/S_LanguageScript.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "Assets/Scenes/GameScene.h"
#include "Assets/Scripts/AView/Pref/PreferencesGameOptions.h"
#include "Assets/Scripts/AView/Pref/SingletonData.h"
#include "Assets/Scripts/CUtility/Mml/CMml2HashReader.h"
#include "engine/core/LogType.h"
#include "engine/core/Resources.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneNode.h"
#include "engine/render/Screen.h"
#include "engine/sdl/text/FontLibrary.h"
#include "engine/ui/Text.h"
#include "support/TempFolder.h"

namespace {

using Assets::Scripts::AView::S_LanguageScript;
using Assets::Scripts::AView::Pref::EnumLanguage;
using engine::SceneNode;
using engine::SystemLanguage;

// A language component on a headless runtime whose resources are a folder of the test's own.
class LanguageScriptTest : public ::testing::Test {
protected:
    LanguageScriptTest() {
        std::filesystem::create_directories(mResources / "Language");
        // An entry is key<:>value<;>. Line breaks are not part of a key: the second entry here
        // starts with the break after the first, yet has to be found as 商店.
        writeLanguage("tw_en_mml2",
                      "開始<:>Start<;>\r\n商店<:>Shop<;>\r\n最高分<:>Best<;>\r\n兩\r\n行<:>Two lines<;>");
        writeLanguage("tw_cn_mml2", "開始<:>开始<;>");
        writeLanguage("tw_jp_mml2", "開始<:>スタート<;>");
        engine::RuntimeOptions options;
        options.logToConsole = false;
        options.resourcesDir = mResources.path();
        mRuntime = std::make_unique<engine::Runtime>(options);
        // Keeps errors and drops other messages, so a test can demand that a load reports none or
        // exactly one.
        mRuntime->logNotifier().logMessageReceived().add(
            [this](const std::string& message, const std::string&, engine::LogType type) {
                if (type == engine::LogType::Error) {
                    mErrors.push_back(message);
                }
            });
        mLanguage = SceneNode::create("LanguageScript")->addComponent<S_LanguageScript>();
    }
    void writeLanguage(const std::string& pName, const std::string& pText) {
        TempFolder::write(mResources / ("Language/" + pName + ".txt"), pText);
    }
    // The default tag is the one the tree walk looks for. A null pParent is allowed and leaves the
    // node without a parent.
    static engine::Text* text(SceneNode* pParent, const std::string& pName, const std::string& pWords,
                              const std::string& pTag = "Language") {
        SceneNode* node = SceneNode::create(pName, pParent);
        node->setTag(pTag);
        auto* t = node->addComponent<engine::Text>();
        t->setText(pWords);
        return t;
    }
    static SystemLanguage face() { return engine::FontLibrary::instance()->language(); }

    TempFolder mResources;
    std::unique_ptr<engine::Runtime> mRuntime;
    std::vector<std::string> mErrors;
    S_LanguageScript* mLanguage = nullptr;
};

TEST_F(LanguageScriptTest, TranslatesTheTaggedTextsBelowTheObjectInactiveOnesIncluded) {
    SceneNode* screen = SceneNode::create("Screen");
    // The starting node carries the right tag and a known text, yet must stay unchanged, because
    // the walk takes in what lies below it and not the node itself.
    screen->setTag("Language");
    engine::Text* own = screen->addComponent<engine::Text>();
    own->setText("開始");
    engine::Text* tagged = text(screen, "Tagged", "開始");
    engine::Text* untagged = text(screen, "Untagged", "開始", "Untagged");
    SceneNode* hidden = SceneNode::create("Hidden", screen);
    engine::Text* deep = text(SceneNode::create("Group", hidden), "Deep", "商店");
    hidden->setActive(false);
    // The trailing space makes this a different key from 最高分: texts are not trimmed before the
    // lookup.
    engine::Text* unknown = text(screen, "Unknown", "最高分 ");
    engine::Text* broken = text(screen, "Broken", "兩\n行");
    engine::Text* later = text(screen, "Later", "最高分");

    ASSERT_EQ(S_LanguageScript::getInstance(), mLanguage);
    mLanguage->loadFromResources(EnumLanguage::English);
    std::vector<engine::Text*> found;
    mLanguage->getRecursionAll(screen, found);
    // The order counts as well. The walk goes depth first, so Deep, two levels further down under
    // an inactive node, comes before its parent's later sibling Unknown.
    EXPECT_EQ(found, (std::vector<engine::Text*>{tagged, deep, unknown, broken, later}));

    mLanguage->replaceAllText_UnderSceneNode(screen);
    EXPECT_EQ(own->text(), "開始");
    EXPECT_EQ(tagged->text(), "Start");
    EXPECT_EQ(untagged->text(), "開始");
    EXPECT_EQ(deep->text(), "Shop");
    EXPECT_EQ(unknown->text(), "最高分 ");
    EXPECT_EQ(broken->text(), "兩\n行");  // the file's entry across two lines is the key "兩行"
    EXPECT_EQ(later->text(), "Best");

    // A second pass does no harm, since a translated text such as Start is no key in the table.
    mLanguage->replaceAllText_UnderSceneNode(screen);
    EXPECT_EQ(tagged->text(), "Start");
    EXPECT_EQ(later->text(), "Best");
    // Called directly, replaceText does not look at the tag.
    mLanguage->replaceText(untagged);
    EXPECT_EQ(untagged->text(), "Start");
    EXPECT_EQ(mLanguage->getTransferString("兩行"), "Two lines");
    EXPECT_TRUE(mErrors.empty());
}

TEST_F(LanguageScriptTest, EachLanguageUsesItsOwnTableAndFace) {
    struct Case {
        EnumLanguage language;
        bool isLoad;
        const char* start;
        SystemLanguage face;
    };
    // Languages with a table alternate with values that have none, so a table left over would
    // show: after Japanese, traditional Chinese must give 開始 and not スタート. Values without a table
    // go back to the authored texts and their face, even one outside the named languages.
    for (const Case c :
         {Case{EnumLanguage::Japanese, true, "スタート", SystemLanguage::Japanese},
          Case{EnumLanguage::ChineseTraditional, false, "開始", SystemLanguage::ChineseTraditional},
          Case{EnumLanguage::ChineseSimplified, true, "开始", SystemLanguage::ChineseSimplified},
          Case{EnumLanguage::None, false, "開始", SystemLanguage::ChineseTraditional},
          Case{EnumLanguage::English, true, "Start", SystemLanguage::English},
          Case{static_cast<EnumLanguage>(9), false, "開始", SystemLanguage::ChineseTraditional}}) {
        SCOPED_TRACE(static_cast<int>(c.language));
        mLanguage->loadFromResources(c.language);
        EXPECT_EQ(mLanguage->mEnumLanguage_Load, c.language);
        EXPECT_EQ(mLanguage->mIsLoad, c.isLoad);
        EXPECT_EQ(mLanguage->getTransferString("開始"), c.start);
        EXPECT_EQ(face(), c.face);
        engine::Text* t = text(nullptr, "Button", "開始");
        mLanguage->replaceText(t);
        EXPECT_EQ(t->text(), c.start);
    }
    // Having no table is a normal case for these values and is not reported as a failed load.
    EXPECT_TRUE(mErrors.empty());
}

TEST_F(LanguageScriptTest, TheFileIsReadOnEveryLoadAndAFileThatCannotBeUsedKeepsTheAuthoredTexts) {
    mLanguage->loadFromResources(EnumLanguage::Japanese);
    // The same language is loaded again with new content; a table kept from the first load would
    // still answer スタート.
    writeLanguage("tw_jp_mml2", "開始<:>はじめる<;>");
    mLanguage->loadFromResources(EnumLanguage::Japanese);
    EXPECT_EQ(mLanguage->getTransferString("開始"), "はじめる");

    for (const char* content : {"", "\xFF\xFE\x00\x41"}) {
        SCOPED_TRACE(content);
        writeLanguage("tw_jp_mml2", content);
        // Cleared on each pass so that the count covers this load alone. The table of the load
        // before must go too: the lookup has to return the key, not はじめる.
        mErrors.clear();
        mLanguage->loadFromResources(EnumLanguage::Japanese);
        EXPECT_EQ(mErrors.size(), 1u);
        EXPECT_EQ(mLanguage->getTransferString("開始"), "開始");
        EXPECT_EQ(face(), SystemLanguage::ChineseTraditional) << "the authored texts draw in their own face";
    }
    std::filesystem::remove(mResources / "Language/tw_jp_mml2.txt");
    mErrors.clear();
    SceneNode* screen = SceneNode::create("Screen");
    engine::Text* t = text(screen, "Title", "開始");
    mLanguage->loadFromResources(EnumLanguage::Japanese);
    mLanguage->replaceAllText_UnderSceneNode(screen);
    EXPECT_EQ(t->text(), "開始");
    // One error for both calls: the failed load reports the missing file, and replacing texts
    // without a table adds nothing. The assertion also guards the access to mErrors[0].
    ASSERT_EQ(mErrors.size(), 1u);
    EXPECT_NE(mErrors[0].find("Language/tw_jp_mml2"), std::string::npos) << mErrors[0];
}

TEST(LanguageFilesTest, TheThreeFilesTranslateTheSameTexts) {
    engine::RuntimeOptions options;
    options.logToConsole = false;
    engine::Runtime runtime(options);
    std::set<std::string> keysOfEnglish;
    for (const char* path : {S_LanguageScript::kPathEnglish, S_LanguageScript::kPathChineseSimplified,
                             S_LanguageScript::kPathJapanese}) {
        SCOPED_TRACE(path);
        const std::optional<std::string> content = engine::Resources::loadText(path);
        ASSERT_TRUE(content.has_value());
        // The capture has to start before the reader is built, as the constructor parses the text
        // and malformed entries are reported on stderr.
        testing::internal::CaptureStderr();
        const Assets::Scripts::CUtility::Mml::CMml2HashReader reader(*content);
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "") << "no malformed entry";
        std::set<std::string> keys;
        for (const auto& [key, value] : reader.getHashMap()) {
            keys.emplace(key);
            EXPECT_FALSE(value.empty()) << key;
        }
        EXPECT_FALSE(keys.empty());
        // The English file comes first and sets the reference; the other two must match its keys
        // exactly, so a missing key fails as much as an extra one.
        if (keysOfEnglish.empty()) {
            keysOfEnglish = keys;
        }
        EXPECT_EQ(keys, keysOfEnglish);
    }
}

TEST(LanguageSceneTest, TheFirstLanguageComponentOutlivesSceneLoadsAndItsCopiesGo) {
    TempFolder data;
    engine::RuntimeOptions options;
    options.logToConsole = false;
    options.dataDir = data.path();
    // The singleton can outlive a test, so an earlier instance is dropped before this runtime
    // starts on its own data folder.
    Assets::Scripts::AView::Data::SingletonData::resetInstance();
    engine::Runtime runtime(options);
    engine::Screen::setResolution(540, 960);
    GameScene::registerContent();
    GameScene::loadScene();
    runtime.step(2);
    S_LanguageScript* first = S_LanguageScript::getInstance();
    ASSERT_NE(first, nullptr);
    // The menu of each scene loads the stored language.
    const auto& stored = Assets::Scripts::AView::Data::SingletonData::getInstance()->PPreferencesGameOptions;
    // Stored as well as loaded: the menu of the reloaded scene loads the stored language and would
    // otherwise replace Japanese.
    stored->PEnumLanguage = EnumLanguage::Japanese;
    stored->saveOneFieldToPreferences("PEnumLanguage");
    first->loadFromResources(EnumLanguage::Japanese);

    engine::SceneManager::reloadActiveScene();
    runtime.step(2);
    EXPECT_EQ(S_LanguageScript::getInstance(), first);
    // The argument takes in inactive objects, so a copy from the reloaded scene that was merely
    // switched off would be counted too.
    EXPECT_EQ(SceneNode::findObjectsOfType<S_LanguageScript>(true).size(), 1u);
    EXPECT_TRUE(first->mIsLoad);
    EXPECT_EQ(first->mEnumLanguage_Load, EnumLanguage::Japanese);
    EXPECT_EQ(engine::FontLibrary::instance()->language(), SystemLanguage::Japanese);
}

}  // namespace
