/*
 * Plays through game over, a new run and a pause to check when the house banner is on screen,
 * where it lies and which message it shows. Two views of the banner are compared: the index its
 * script reports and the child nodes of its content that are really active. The order matters,
 * since the later checks count on from the index the earlier ones left behind. A second, shorter
 * test covers the wording that depends on cleared stages and on a missing best score.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Assets/Scripts/AView/GUI/HouseBannerScript.h"
#include "ScreensFixture.h"
#include "engine/render/Screen.h"
#include "engine/ui/RectTransform.h"

namespace {

using Assets::Scripts::AView::GUI::HouseBannerScript;

class BannerTest : public ScreensFixture {
protected:
    // Looked up afresh on each call, because a relaunch or scene reload replaces the nodes. Null
    // when the banner is missing.
    static engine::SceneNode* strip() {
        engine::SceneNode* banner = engine::SceneNode::find("HouseBanner");
        return banner != nullptr ? banner->findChild("Strip") : nullptr;
    }
    // Has no null check, so the banner must exist before this is called; the tests assert on
    // strip() or reach the game-over screen first.
    static const HouseBannerScript& script() {
        return *engine::SceneNode::find("HouseBanner")->getComponent<HouseBannerScript>();
    }
    // The message on show: the one child of the content that is active.
    static std::string messageShown() {
        // Joins the names of all active messages. With two active at once the result matches
        // neither name, and with none it is empty, so comparing it with a single name also proves
        // that exactly one is on show.
        std::string shown;
        for (const char* name : HouseBannerScript::kMessages) {
            if (strip()->findChild(std::string("Content/") + name)->activeSelf()) {
                shown += name;
            }
        }
        return shown;
    }
    static std::string bodyOf(const char* pMessage) {
        return textAt(strip(), std::string("Content/") + pMessage + "/Body");
    }
};

TEST_F(BannerTest, TheGamesOwnMessagesTakeTurnsWhereTheBannerShows) {
    records().PPreferencesUser->HighScore = 4321;
    records().PPreferencesUser->saveOneFieldToPreferences("HighScore");
    relaunchWith(1, 0);
    ASSERT_NE(strip(), nullptr);
    startQuietRun();
    EXPECT_FALSE(isBannerShown());
    EXPECT_FALSE(strip()->activeInHierarchy());
    EXPECT_TRUE(engine::AdBannerService::existing()->hasHouseAds()) << "the platform draws no placeholder";

    loseTheLastLife();
    ASSERT_TRUE(isBannerShown());
    ASSERT_TRUE(strip()->activeInHierarchy());
    // The strip covers the banner's place: the screen's whole width at its bottom.
    const auto corners = strip()->getComponent<engine::RectTransform>()->getWorldCorners();
    const int height = engine::AdBannerService::existing()->heightInPixels();
    EXPECT_NEAR(corners[0].x, 0.0f, 1.0f);
    EXPECT_NEAR(corners[0].y, 0.0f, 1.0f);
    EXPECT_NEAR(corners[2].x, static_cast<float>(engine::Screen::width()), 1.0f);
    EXPECT_NEAR(corners[2].y, static_cast<float>(height), 1.0f);

    // Every message in turn, each for its time, with the records of now.
    std::vector<std::size_t> turns{script().messageShown()};
    // The list starts with the message on show and grows only when the index changes. Three whole
    // periods bring three changes, hence 4 entries.
    for (int second = 0; second < 3 * static_cast<int>(HouseBannerScript::kSecondsPerMessage); ++second) {
        seconds(1.0);
        if (script().messageShown() != turns.back()) {
            turns.push_back(script().messageShown());
        }
    }
    ASSERT_EQ(turns.size(), 4u);
    for (std::size_t i = 1; i < turns.size(); ++i) {
        // The modulo lets the turn wrap from the last message to the first.
        EXPECT_EQ(turns[i], (turns[i - 1] + 1) % HouseBannerScript::kMessageCount);
    }
    EXPECT_EQ(messageShown(), HouseBannerScript::kMessages[turns.back()]) << "one message at a time";
    // The texts of messages not on show can be read too: textAt looks at the node's text, active
    // or not.
    EXPECT_EQ(textAt(strip(), "Content/MessageShop/Headline"), "NEW IN THE SHOP");
    EXPECT_EQ(bodyOf("MessageShop"), "Purple Racer");
    EXPECT_EQ(textAt(strip(), "Content/MessageShop/Price"), "1000");
    EXPECT_EQ(bodyOf("MessageBoss"), "Clear stage 1 to open boss fights");
    EXPECT_EQ(bodyOf("MessageBest"), "4321");

    // A new run hides it; the next showing goes on from the message after the last one.
    pressOn(gameOverScreen(), "Panel/ButtonPlay");
    seconds(kMenuEntrySeconds);
    startRun();
    seconds(1.0);
    EXPECT_FALSE(strip()->activeInHierarchy());
    // The hidden banner keeps its index, so the showing brought on by the pause must start at
    // before + 1.
    const std::size_t before = script().messageShown();
    // The pause screen stops time; the messages still turn.
    pressHud("ButtonPause");
    ASSERT_TRUE(strip()->activeInHierarchy());
    EXPECT_EQ(script().messageShown(), (before + 1) % HouseBannerScript::kMessageCount);
    // A tenth of a second over one period, enough for exactly one more turn, to before + 2.
    seconds(HouseBannerScript::kSecondsPerMessage + 0.1);
    EXPECT_EQ(script().messageShown(), (before + 2) % HouseBannerScript::kMessageCount);
}

TEST_F(BannerTest, TheBossMessageFollowsTheClearedStagesAndTheBestScoreItsAbsence) {
    relaunchWith(3, 2);
    startQuietRun();
    loseTheLastLife();
    EXPECT_EQ(bodyOf("MessageBoss"), "Take on the bosses you have beaten");
    EXPECT_EQ(bodyOf("MessageBest"), "Go and set one!") << "no score yet";
}

}  // namespace
