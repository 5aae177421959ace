/*
 * Checks the translations and the language screen on the full menu scene. A choice on the screen
 * is stored at once, but texts and title picture change when leaving the screen reloads the scene,
 * so pointers into the old scene have to be fetched again. The helpers compare tagged texts with
 * the values of a translation table. Other tests look for missing table keys and for how the list
 * treats a stored number or an object name it doesn't know.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <set>
#include <string>

#include "Assets/Art/ArtNames.h"
#include "Assets/Scripts/AView/GUI/AllClearGUI_Script.h"
#include "Assets/Scripts/AView/Panel/PanelSelectLanguageScript.h"
#include "MenuFixture.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/EventTrigger.h"

namespace {

using Assets::Scripts::AView::S_LanguageScript;
using Assets::Scripts::AView::Pref::EnumLanguage;

class LanguageScreenTest : public MenuFixture {
protected:
    // Walks up the parents and counts the node itself as being under pRoot. A null pRoot matches
    // nothing, so a null entry in a skip list skips nothing.
    static bool isUnder(const engine::SceneNode* pNode, const engine::SceneNode* pRoot) {
        for (const engine::SceneNode* n = pNode; n != nullptr; n = n->parent()) {
            if (n == pRoot) {
                return true;
            }
        }
        return false;
    }
    // Every tagged text below pRoot (the game's canvas when null, apart from those below pSkip) reads
    // a Japanese translation.
    static void expectJapanese(const engine::SceneNode* pRoot,
                               std::initializer_list<const engine::SceneNode*> pSkip = {}) {
        if (pRoot == nullptr) {
            pRoot = engine::SceneNode::find("Canvas");
        }
        // Read once and kept for later calls, since the table doesn't change during the tests.
        static const std::map<std::string, std::string> japanese = table(S_LanguageScript::kPathJapanese);
        // Just the values are compared, so a text passes when it equals some Japanese entry, even
        // one that belongs to another key. Where the exact wording matters, a test has to check it
        // separately.
        std::set<std::string> values;
        for (const auto& [key, value] : japanese) {
            values.insert(value);
        }
        int checked = 0;
        for (const engine::Text* text : taggedTexts()) {
            const bool skipped =
                std::any_of(pSkip.begin(), pSkip.end(),
                            [text](const engine::SceneNode* skip) { return isUnder(&text->node(), skip); });
            if (!isUnder(&text->node(), pRoot) || skipped) {
                continue;
            }
            EXPECT_TRUE(values.count(text->text()) == 1) << text->node().name() << ": " << text->text();
            ++checked;
        }
        // Without this, a wrong root or a skip list that covers too much would pass with no text
        // looked at.
        EXPECT_GT(checked, 0);
    }
};

TEST_F(LanguageScreenTest, EveryAuthoredTextHasATranslationInEachLanguage) {
    // On a Traditional Chinese device the texts on screen are still the authored ones, and these
    // are the keys of the other three tables. Under another locale the loop below would collect
    // translations instead of keys.
    launch("zh_TW.UTF-8");
    // The lines made in code: the best score and the games played, the ending's closing texts.
    using Assets::Scripts::AView::GUI::AllClearGUI_Script;
    std::set<std::string> authored{menu()->originalHighScoreText, menu()->originalGamesPlayedText,
                                   std::string(AllClearGUI_Script::kText1),
                                   std::string(AllClearGUI_Script::kText2),
                                   std::string(AllClearGUI_Script::kText3)};
    for (const engine::Text* text : taggedTexts()) {
        authored.insert(text->text());
    }
    // The set drops repeated texts, so this asks for more than 20 different ones and guards
    // against a scene that yielded almost none.
    EXPECT_GT(authored.size(), 20u);
    for (const char* path : {S_LanguageScript::kPathEnglish, S_LanguageScript::kPathChineseSimplified,
                             S_LanguageScript::kPathJapanese}) {
        SCOPED_TRACE(path);
        const std::map<std::string, std::string> entries = table(path);
        for (const std::string& key : authored) {
            EXPECT_TRUE(entries.count(key) == 1) << key;
        }
    }
    // The language list shows each language in its own words, in every language.
    for (int i = 1; i <= 4; ++i) {
        const engine::Toggle* toggle = languageToggle(i);
        ASSERT_NE(toggle, nullptr);
        // A label without the Language tag is left out of translation, which keeps each name in
        // its own language.
        EXPECT_FALSE(toggle->node().findChild("Label")->compareTag("Language"));
    }
}

TEST_F(LanguageScreenTest, ChoosingALanguageReloadsTheSceneAndEveryScreenSpeaksIt) {
    launch("en_US.UTF-8");
    openLanguageScreen();
    ASSERT_TRUE(languageScreen()->activeSelf());
    EXPECT_FALSE(menu()->node().activeSelf());
    EXPECT_EQ(textOf(languageChild("PanelSelectLanguage/GroupBack/ImageBlack/Frame/TextTitle")),
              "Choose Language");
    EXPECT_TRUE(languageToggle(1)->isOn()) << "the stored language";
    press(languageToggle(4));
    // The toggles act as a group: turning on the fourth turns off the first.
    EXPECT_TRUE(languageToggle(4)->isOn());
    EXPECT_FALSE(languageToggle(1)->isOn());
    // The key is the options prefix followed by the field's name, and the value is the language's
    // name, not its number.
    EXPECT_EQ(engine::StoredSettings::getString(std::string(kOptionsKey) + "PEnumLanguage"), "Japanese");
    EXPECT_EQ(textOf(languageChild("PanelSelectLanguage/GroupBack/ImageBlack/ButtonReturn/Text")), "Back")
        << "the screen keeps its language until the scene reloads";

    // This reference turns null once the old menu is destroyed, which proves a real reload and not
    // a menu that was merely shown again.
    const engine::Ref<engine::SceneNode> before(&menu()->node());
    press(languageReturn());
    EXPECT_TRUE(before == nullptr) << "a new scene";
    seconds(kMenuEntrySeconds);
    ASSERT_NE(menu(), nullptr);
    EXPECT_TRUE(menu()->node().activeSelf());
    EXPECT_FALSE(languageScreen()->activeSelf());
    EXPECT_EQ(titlePicture(), ArtNames::kTitleJapanese);
    expectJapanese(&menu()->node());

    // The language screen in Japanese; Escape leaves it as its return button does.
    openLanguageScreen();
    expectJapanese(languageScreen());
    EXPECT_TRUE(languageToggle(4)->isOn());
    pressKey(engine::KeyCode::Escape);
    seconds(kMenuEntrySeconds);
    ASSERT_NE(menu(), nullptr);
    EXPECT_TRUE(menu()->node().activeSelf());

    // The screens of a run, each shown once: the tutorial of the first run (closed by the player),
    // the pause, one more chance (shown only through the screen manager), the game over. The ending
    // speaks every language in its own test.
    startRun();
    // The pause button reacts through an EventTrigger while the buttons on the panels are Button
    // components, hence the different lookups.
    press(GUIManager::instance->inGameGUI->findChild("ButtonPause")->getComponent<engine::EventTrigger>());
    seconds(kScreenEntrySeconds);
    press(GUIManager::instance->pauseGUI->findChild("Panel/ButtonResume")->getComponent<engine::Button>());
    // The screen is opened directly and closed by its button before the last life is lost, so its
    // texts have been shown once when the check below reads them.
    GUIManager::instance->ShowOneMoreChanceGUI();
    seconds(kScreenEntrySeconds);
    press(GUIManager::instance->oneMoreChanceGUI->findChild("Panel/ButtonChance")
              ->getComponent<engine::Button>());
    loseTheLastLife();
    // A null root means the whole canvas, hidden screens included. The language screen is left out
    // because it was checked on its own above.
    expectJapanese(nullptr, {languageScreen(), GUIManager::instance->AllClearGUI.get()});
    // The check above accepts any Japanese entry; this one pins the label to its own translation.
    EXPECT_EQ(textOf(GUIManager::instance->gameOverGUI->findChild("Panel/TextScoreLabel")), "今回のスコア");
}

TEST_F(LanguageScreenTest, TheListMarksTheStoredLanguageAndReadsOnlyTheNamesItKnows) {
    using Assets::Scripts::AView::Panel::PanelSelectLanguageScript;
    launch("en_US.UTF-8");
    // The number 9 lies outside the list of four languages. After a relaunch the title falls back
    // to English and the first toggle is marked.
    storeLanguage(static_cast<EnumLanguage>(9));
    relaunch();
    EXPECT_EQ(titlePicture(), ArtNames::kTitleEnglish);
    openLanguageScreen();
    EXPECT_TRUE(languageToggle(1)->isOn()) << "a language outside the list marks the first";

    auto* panel = languageChild("PanelSelectLanguage")->getComponent<PanelSelectLanguageScript>();
    engine::EventSystem* events = engine::EventSystem::current();
    // The value is read before the clicks, so the checks ask for no change and don't depend on
    // which language is in place.
    const EnumLanguage kept = records().PPreferencesGameOptions->PEnumLanguage;
    events->setSelectedGameObject(nullptr);
    // The handler takes no argument and goes by the name of the selected object. No selection and
    // a toggle's node, whose name it doesn't know, both leave the option as it was.
    panel->onClickButton_GenericByName();
    EXPECT_EQ(records().PPreferencesGameOptions->PEnumLanguage, kept) << "no selection";
    events->setSelectedGameObject(&languageToggle(3)->node());
    panel->onClickButton_GenericByName();
    EXPECT_EQ(records().PPreferencesGameOptions->PEnumLanguage, kept) << "another name";
    // A bare node is enough, since the name alone decides: "Button2" selects the second language,
    // Traditional Chinese.
    engine::SceneNode* button = engine::SceneNode::create("Button2", languageChild("PanelSelectLanguage"));
    events->setSelectedGameObject(button);
    panel->onClickButton_GenericByName();
    EXPECT_EQ(records().PPreferencesGameOptions->PEnumLanguage, EnumLanguage::ChineseTraditional);
}

}  // namespace
