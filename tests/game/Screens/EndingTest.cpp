/*
 * Plays the all-clear ending, once after a real win over the last boss and once by the fixture's
 * short cut, and checks typed texts, fades, fireworks, score and play button against the game
 * clock. Times are absolute from one starting point, and until() drives only what is left, so
 * small overruns do not add up. References to nodes are held across their destruction to see that
 * they are really gone. A separate table checks how the typing splits text into characters and
 * tags.
 */
#include <gtest/gtest.h>

#include <string>

#include "Assets/Scripts/AView/GUI/TypeTextUtil.h"
#include "Assets/Scripts/AView/S_LanguageScript.h"
#include "ScreensFixture.h"
#include "engine/ui/EventSystem.h"

namespace {

using Assets::Scripts::AView::S_LanguageScript;
using Assets::Scripts::AView::GUI::AllClearGUI_Script;
using Assets::Scripts::AView::GUI::TypeTextUtil;

class EndingTest : public ScreensFixture {
protected:
    static AllClearGUI_Script* ending() {
        return endingScreen() != nullptr ? endingScreen()->getComponent<AllClearGUI_Script>() : nullptr;
    }
    // Expects the ending screen to exist; the tests assert that it is shown before they read the
    // story.
    static const engine::Text& story() {
        return *endingScreen()->findChild("TextEnd")->getComponent<engine::Text>();
    }
    static bool isGroupEndShown() { return endingScreen()->findChild("GroupEnd")->activeSelf(); }
    static int shellsInTheSky() {
        return static_cast<int>(engine::SceneNode::findNodesWithTag("Dressing").size());
    }
    // Frames until pSeconds of game time have passed since pFrom.
    void until(double pFrom, double pSeconds) { drive(pSeconds - (engine::Time::time() - pFrom)); }
};

// A normal run clears stage 8: the final tank rammed to death, the all-clear, then the ending's
// 74.56 s of typed texts in the chosen language, the score and the play button.
TEST_F(EndingTest, ClearingStageEightPlaysTheEndingThenTheScoreAndReportsIt) {
    launchIn("ja_JP.UTF-8");
    relaunchWith(8, 7);
    startRun();
    ASSERT_TRUE(driveUntilLevel("8-4", 80.0));
    runtime->step();
    ASSERT_NE(boss(), nullptr);
    // The reference turns false once the node is destroyed, so the loop can test the tank after
    // each ram, where a plain pointer would dangle.
    engine::Ref<engine::SceneNode> tank(&boss()->node());
    for (int i = 0; i < 20 && tank; ++i) {
        ram(*tank);
        if (tank) {
            drive(2.2);
        }
    }
    ASSERT_FALSE(tank) << "the final tank outlived its rams";
    const double died = engine::Time::time();
    // Two looks bracket the moment: 0.1 s before it the ending must still be hidden, 0.05 s after
    // it shown.
    until(died, 9.5 + InGameGUI::kAllClearEndAfter - 0.1);
    EXPECT_FALSE(isShown(endingScreen()));
    until(died, 9.5 + InGameGUI::kAllClearEndAfter + 0.05);
    ASSERT_TRUE(isShown(endingScreen()));
    EXPECT_FALSE(isShown(screens().inGameGUI.get()));
    const std::int64_t score = ScoreHandler::instance->score;
    ASSERT_FALSE(reportedScores().empty());
    EXPECT_EQ(reportedScores().front(), score) << "the cleared run's score goes to the leaderboard";
    ASSERT_TRUE(ending()->aGameFireworkGroup);

    // The texts, taken in Japanese when the sequence was set up.
    const std::string first = S_LanguageScript::getInstance()->getTransferString(AllClearGUI_Script::kText1);
    // The constant is the key of the translation. If the two were equal, the later comparisons
    // would pass on untranslated text.
    ASSERT_NE(first, AllClearGUI_Script::kText1);
    // Zero is the beginning of the frame that brought the ending on, one frame length before the
    // present time.
    const double start = engine::Time::time() - engine::Time::deltaTime();
    runtime->step();
    EXPECT_EQ(story().text(), "");
    // Halfway through the 21.56 s of typing, at 10.78 s, half the characters must stand there,
    // give or take 1.5 for the frame the look falls in.
    until(start, 21.56 * 0.5);
    const auto half = static_cast<double>(TypeTextUtil::countCharacters(first)) * 0.5;
    EXPECT_NEAR(static_cast<double>(TypeTextUtil::countCharacters(story().text())), half, 1.5) << "evenly";
    // rfind with position 0 can match only at the start, which makes this a prefix test.
    EXPECT_EQ(first.rfind(story().text(), 0), 0u) << "the start of the text";
    until(start, 21.6);
    EXPECT_EQ(story().text(), first);
    // The full text stands for 6 s and then fades for 4 s. At 29.56 s the fade is halfway, so the
    // alpha must be clear of both ends.
    until(start, 21.56 + 6.0 + 2.0);
    EXPECT_GT(story().color().a, 0.05f) << "fading";
    EXPECT_LT(story().color().a, 0.95f) << "fading";
    until(start, 21.56 + 6.0 + 4.0 + 0.05);
    EXPECT_FLOAT_EQ(story().color().a, 1.0f);
    // The size is in bytes and a Japanese character takes three, so fewer than 6 means one such
    // character at most.
    EXPECT_LT(story().text().size(), 6u) << "the second text starts afresh";
    until(start, 41.6);
    EXPECT_EQ(story().text(), S_LanguageScript::getInstance()->getTransferString(AllClearGUI_Script::kText2));
    until(start, 64.6);
    EXPECT_EQ(story().text(), S_LanguageScript::getInstance()->getTransferString(AllClearGUI_Script::kText3));
    // 74.4 s and 74.7 s lie on either side of the 74.56 s at which the score group appears.
    until(start, 74.4);
    EXPECT_FALSE(isGroupEndShown());
    until(start, 74.7);
    ASSERT_TRUE(isGroupEndShown()) << "after 74.56 s";
    EXPECT_EQ(textAt(endingScreen(), "GroupEnd/ScoreText"), std::to_string(score));
    EXPECT_EQ(engine::EventSystem::current()->currentSelectedGameObject(),
              endingScreen()->findChild("GroupEnd/ButtonPlay"));

    // Kept from before the reload, so that the empty reference afterwards proves the group was
    // destroyed and not just hidden.
    const engine::Ref<engine::SceneNode> fireworks = ending()->aGameFireworkGroup;
    pressOn(endingScreen(), "GroupEnd/ButtonPlay");
    runtime->step();
    ASSERT_NE(menu(), nullptr);
    EXPECT_TRUE(menu()->node().activeInHierarchy()) << "the scene reloaded to the menu";
    EXPECT_FALSE(fireworks);
    EXPECT_EQ(shellsInTheSky(), 0);
}

TEST_F(EndingTest, TheFireworksLiveWithTheScreenAndTheTextsAreTypedOnce) {
    reachTheEnding();
    drive(4.0);
    EXPECT_GT(shellsInTheSky(), 0);
    const engine::Ref<engine::SceneNode> first = ending()->aGameFireworkGroup;
    ASSERT_TRUE(first);
    const std::size_t typed = story().text().size();
    ASSERT_GT(typed, 0u);

    // Hiding the screen destroys the firework group by the next frame. Shells already in the sky
    // are separate nodes and run out by themselves, hence the longer wait before counting them.
    endingScreen()->setActive(false);
    runtime->step();
    EXPECT_FALSE(first);
    drive(3.3);  // a shell lives one period of its launcher at most
    EXPECT_EQ(shellsInTheSky(), 0);

    endingScreen()->setActive(true);
    drive(1.0);
    EXPECT_TRUE(ending()->aGameFireworkGroup);
    EXPECT_GT(shellsInTheSky(), 0);
    // After 4 s typed before and only 1 s now, a text begun again would be shorter than the old
    // one.
    EXPECT_GT(story().text().size(), typed) << "the typing went on, not again from the start";
}

TEST(TypeTextUtilTest, TypesWholeCharactersAndWholeTags) {
    // count is the number of characters in the whole text, typed the number asked for, and part
    // the piece expected for it.
    struct Case {
        const char* text;
        std::size_t count;
        std::size_t typed;
        const char* part;
    };
    // Known tags count as nothing and a closing tag comes with the character before it: two
    // characters in the bold row, and typing one gives the first with both its tags. In the colour
    // row the unknown tag adds three, so typing two ends after its opening bracket. Asking for 9
    // of 4 gives the whole text. The four-byte row is split in two literals because the b would
    // otherwise be read as another hex digit of the escape.
    const Case cases[] = {
        {"abc", 3, 2, "ab"},
        {"自由..", 4, 1, "自"},
        {"自由..", 4, 0, ""},
        {"自由..", 4, 9, "自由.."},
        {"a\xF0\x9F\x9A\x93"
         "b",
         3, 2, "a\xF0\x9F\x9A\x93"},                                   // a four-byte code point
        {"<b>粗</b>體", 2, 1, "<b>粗</b>"},                            // tags come whole
        {"<color=red>紅</color><x>", 4, 2, "<color=red>紅</color><"},  // an unknown tag is text
        {"\xE6\xB8", 2, 1, "\xE6"},                                    // a malformed byte is one
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(TypeTextUtil::countCharacters(c.text), c.count);
        EXPECT_EQ(TypeTextUtil::typedPart(c.text, c.typed), c.part);
    }
}

}  // namespace
