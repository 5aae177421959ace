/*
 * Drives the like button, the rate popup, the rate manager and the share message through simulated
 * frames, and checks what the player would notice: the toast, the addresses opened, the stored
 * answers and whether a button or panel is still active. The components are reached through their
 * static instance, and each test sets the page addresses it needs on them. Pressing a button or
 * calling a method starts the work, and stepping the runtime lets timed parts such as the like
 * delay and the reminder count go on. Expected toasts are compared as whole translated strings, so
 * a language is chosen before any text is read.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "Assets/Scenes/Prefabs/PromptPrefabs.h"
#include "Assets/Scripts/AView/Pref/EnumLanguage.h"
#include "Assets/Scripts/VeltraBaseProject/FBLikeToUnlock.h"
#include "Assets/Scripts/VeltraBaseProject/LikeUsButton.h"
#include "Assets/Scripts/VeltraBaseProject/RateManager.h"
#include "Assets/Scripts/VeltraBaseProject/RateUsPopup.h"
#include "Assets/Scripts/VeltraBaseProject/ShareManager.h"
#include "Assets/Scripts/VeltraBaseProject/VeltraGameManager.h"
#include "PromptFixture.h"
#include "engine/core/Object.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/storage/StoredSettings.h"

namespace {

using Assets::Scripts::AView::Pref::EnumLanguage;
using engine::StoredSettings;

constexpr const char* kStore = "https://store.example.com/apps/red-light-run";
constexpr const char* kPage = "https://social.example.com/redlightrun";
constexpr const char* kNotAvailableEnglish = "This page isn't available right now.";

class PromptsTest : public PromptFixture {
protected:
    PromptsTest() {
        // The clock is static and this lambda holds the fixture's pointer, so it must not outlast
        // the fixture; the destructor takes it away again.
        FBLikeToUnlock::setClock([this] { return mNow; });
        useLanguage(EnumLanguage::English);
    }
    // A derived destructor runs before its base's, so the clock has let go of mNow before
    // PromptFixture is torn down.
    ~PromptsTest() override { FBLikeToUnlock::setClock(nullptr); }

    engine::SceneNode* placeLike() {
        return PromptPrefabs::placeLikeButton(engine::SceneNode::find("/Canvas"), {0.5f, 0.0f},
                                              {0.0f, 420.0f});
    }
    static engine::SceneNode* popupPanel() { return RateUsPopup::instance->mGameGroupBack.get(); }

    // Seconds, moved on only by the tests themselves. Simulated frames leave it alone, so a stored
    // like date can be compared exactly even after seconds() has run.
    std::int64_t mNow = 1'700'000'000;
};

// The same prompts with PromptFixture given false, under which opening even a valid https address
// fails.
class PromptsWithoutHandlerTest : public PromptFixture {
protected:
    PromptsWithoutHandlerTest() : PromptFixture(false) { useLanguage(EnumLanguage::English); }
};

TEST_F(PromptsTest, RatingOpensTheStorePageOrSaysThePageIsNotAvailable) {
    RateManager* rate = RateManager::instance.get();
    ASSERT_NE(rate, nullptr);
    EXPECT_EQ(rate->androidAppStoreUrl, "") << "no store address is built into the game";

    EXPECT_FALSE(rate->rateGame());
    EXPECT_EQ(toastShown(), kNotAvailableEnglish);
    EXPECT_TRUE(mErrors.empty()) << "an address not set is no error";

    // Each address is refused for its scheme. The errors are cleared on every pass, so the count
    // of one belongs to that address alone.
    for (const char* refused :
         {"http://store.example.com/app", "market://details?id=x", "javascript:alert(1)"}) {
        SCOPED_TRACE(refused);
        mErrors.clear();
        rate->androidAppStoreUrl = refused;
        EXPECT_FALSE(rate->rateGame());
        EXPECT_EQ(mErrors.size(), 1u);
    }
    // Four failed calls have asked for the same message by now. Were the toasts queued one after
    // another, one would still be showing after 3.5 s.
    seconds(3.5);
    EXPECT_EQ(toastShown(), "") << "one toast for the repeated message, gone after 3 s";

    rate->androidAppStoreUrl = kStore;
    // The other store's address differs on purpose: opening exactly kStore shows which of the two
    // fields was used.
    rate->iOSAppStoreUrl = "https://apps.example.com/other";
    EXPECT_TRUE(rate->rateGame());
    EXPECT_EQ(openedAddresses(1), std::vector<std::string>{kStore});
    EXPECT_EQ(toastShown(), "");
}

TEST_F(PromptsWithoutHandlerTest, APageThatCannotBeOpenedIsNotAvailable) {
    RateManager::instance->androidAppStoreUrl = kStore;
    EXPECT_FALSE(RateManager::instance->rateGame());
    EXPECT_EQ(toastShown(), kNotAvailableEnglish);

    // Lets the toast of the failed rating fade first, so that the same text seen after the press
    // can only come from the like button.
    seconds(4.0);
    FBLikeToUnlock::instance->facebookURL = kPage;
    engine::SceneNode* like =
        PromptPrefabs::placeLikeButton(engine::SceneNode::find("/Canvas"), {0.5f, 0.5f}, {});
    press(like->getComponent<engine::Button>());
    EXPECT_EQ(toastShown(), kNotAvailableEnglish);
    // Longer than the 2 s after which an opened page counts as liked, so a like wrongly started
    // would have been stored by now.
    seconds(3.0);
    EXPECT_FALSE(FBLikeToUnlock::instance->Liked()) << "a page that did not open is not liked";
    EXPECT_TRUE(like->activeSelf());
}

TEST_F(PromptsTest, TheLikeButtonMarksThePageLikedOnceItOpenedAndThenGoes) {
    engine::SceneNode* like = placeLike();
    ASSERT_NE(like, nullptr);
    auto* button = like->getComponent<engine::Button>();
    // The text is still the one the prefab is built with, although English is set: placing the
    // button does not translate it.
    EXPECT_EQ(like->findChild("Text")->getComponent<engine::Text>()->text(), "幫我們按讚");

    // No page set: nothing is liked and the player is told.
    press(button);
    seconds(3.0);
    EXPECT_FALSE(FBLikeToUnlock::instance->Liked());
    EXPECT_TRUE(like->activeSelf());
    EXPECT_EQ(openedAddresses(0).size(), 0u);

    FBLikeToUnlock::instance->facebookURL = kPage;
    press(button);
    press(button);  // a second press while the page opens is passed over
    // 1.8 s and then 0.3 s fall on either side of the 2 s delay: no like at 1.8 s, a stored one at
    // 2.1 s.
    seconds(1.8);
    EXPECT_FALSE(FBLikeToUnlock::instance->Liked()) << "the like counts after 2 s on the page";
    seconds(0.3);
    EXPECT_EQ(StoredSettings::getInt("FACEBOOKLIKED"), 1);
    EXPECT_EQ(StoredSettings::getInt("FACEBOOKLIKEDDATE"), 1'700'000'000);
    EXPECT_EQ(FBLikeToUnlock::instance->GetPageLikedDate(), 1'700'000'000);
    mRuntime->step();
    EXPECT_FALSE(like->activeSelf()) << "a liked page hides the button";
    EXPECT_EQ(openedAddresses(1), std::vector<std::string>{kPage});

    // Liking again re-stores the time without opening the page.
    mNow += 3600;
    // The date becomes 1,700,000,000 + 3,600 = 1,700,003,600. The list below still holds one
    // address, the one from the first press, though two are asked for.
    FBLikeToUnlock::instance->LikePage();
    EXPECT_EQ(StoredSettings::getInt("FACEBOOKLIKEDDATE"), 1'700'003'600);
    EXPECT_EQ(openedAddresses(2, 0.3).size(), 1u);
}

TEST_F(PromptsTest, ALikeStoredEarlierHidesTheButtonWithinAFrameWithOrWithoutTheLikeComponent) {
    StoredSettings::setInt("FACEBOOKLIKED", 1);
    engine::SceneNode* like = placeLike();
    mRuntime->step();
    EXPECT_FALSE(like->activeSelf());

    // Without the like component the button reads the default key, and a click says the page is
    // not available.
    engine::Object::destroy(&FBLikeToUnlock::instance->node());
    // The instance is read as empty only after a frame has passed since destroy.
    mRuntime->step();
    ASSERT_FALSE(FBLikeToUnlock::instance);
    EXPECT_EQ(FBLikeToUnlock::getLikedKey(), "FACEBOOKLIKED");
    // Switched on again by hand while the stored like is still 1, the button has to find the key
    // without the component and hide once more.
    like->setActive(true);
    mRuntime->step();
    EXPECT_FALSE(like->activeSelf());

    // The stored like is cleared before the button is switched on; otherwise it would hide within
    // a frame and the click could not be checked.
    StoredSettings::setInt("FACEBOOKLIKED", 0);
    like->setActive(true);
    press(like->getComponent<engine::Button>());
    EXPECT_TRUE(like->activeSelf());
    EXPECT_EQ(toastShown(), kNotAvailableEnglish);
}

TEST_F(PromptsTest, TheLikeTextPulsesOnUnscaledTime) {
    engine::SceneNode* like = placeLike();
    engine::Transform& words = like->findChild("Text")->transform();
    auto* pulse = like->getComponent<LikeUsButton>();
    // One frame at full size comes first, so that initialScale is recorded before the pulse is
    // measured.
    mRuntime->step();
    EXPECT_EQ(pulse->initialScale, engine::Vector3::one());
    // Scaled time now stands still, so any movement of the text has to come from unscaled time.
    engine::Time::setTimeScale(0.0f);
    // The scale moves straight toward (0.9, 0.9, 0.9) at 0.25 units a second, each axis at
    // 0.25 / sqrt(3): about 0.69 s down, 0.69 s back, then again.
    float lowest = 1.0f;
    double lowAt = 0.0;
    double topAgainAt = 0.0;
    // Down and back takes about 1.39 s. The remaining 0.21 s shrinks the text by about 0.03 to
    // 0.97, which the last check sees as below 0.99.
    for (int frame = 1; frame <= frames(1.6); ++frame) {
        mRuntime->step();
        const float x = words.localScale().x;
        EXPECT_GE(x, 0.9f - 1e-5f);
        EXPECT_LE(x, 1.0f + 1e-5f);
        // The small margin keeps rounding noise at the lowest point from moving lowAt to a later
        // frame.
        if (x < lowest - 1e-6f) {
            lowest = x;
            lowAt = frame * kFrame;
        }
        // Only the first return to full size is kept, and only once shrinking has begun, so the
        // size at the start does not count as a return.
        if (lowAt > 0.0 && topAgainAt == 0.0 && x > 1.0f - 1e-5f) {
            topAgainAt = frame * kFrame;
        }
    }
    EXPECT_NEAR(lowest, 0.9f, 1e-4f);
    EXPECT_NEAR(lowAt, 0.1 * std::sqrt(3.0) / 0.25, 0.05);
    EXPECT_NEAR(topAgainAt, 2 * lowAt, 0.05);
    EXPECT_LT(words.localScale().x, 0.99f) << "shrinking again";
    engine::Time::setTimeScale(1.0f);
}

TEST_F(PromptsTest, TheRatePopupShowsTranslatedAndStoresTheAnswer) {
    RateUsPopup* popup = RateUsPopup::instance.get();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->GetRateStatusFromPrefs(), "REMIND");
    EXPECT_FALSE(popupPanel()->activeSelf());

    struct Case {
        const char* button;
        const char* status;
    };
    // The order matters: ButtonRate comes after ButtonDecline and no store address is set, so the
    // failed rating has to leave DECLINE in place.
    for (const Case c :
         {Case{"ImageFrame/ButtonRemind", "REMIND"}, Case{"ImageFrame/ButtonDecline", "DECLINE"},
          Case{"ImageFrame/ButtonRate", "DECLINE"}}) {
        SCOPED_TRACE(c.button);
        popup->Show();
        mRuntime->step();
        ASSERT_TRUE(popupPanel()->activeInHierarchy());
        EXPECT_EQ(popupPanel()->findChild("ImageFrame/TextTitle")->getComponent<engine::Text>()->text(),
                  "Enjoying the game?");
        press(button(popupPanel(), c.button));
        EXPECT_FALSE(popup->showing);
        EXPECT_FALSE(popupPanel()->activeSelf());
        EXPECT_EQ(popup->GetRateStatusFromPrefs(), c.status);
    }
    EXPECT_EQ(toastShown(), kNotAvailableEnglish) << "rating without a store page keeps the last answer";

    RateManager::instance->androidAppStoreUrl = kStore;
    popup->Show();
    mRuntime->step();
    press(button(popupPanel(), "ImageFrame/ButtonRate"));
    EXPECT_EQ(popup->GetRateStatusFromPrefs(), "RATED");
    EXPECT_EQ(openedAddresses(1), std::vector<std::string>{kStore});
}

TEST_F(PromptsTest, TheReminderCountsStoredSecondsAndWaitsForTheRunToEnd) {
    RateUsPopup* popup = RateUsPopup::instance.get();
    popup->showEveryXSeconds = 3;
    popup->SaveSecondsElapsed(1);
    VeltraGameManager::instance->gameState = GameState::game;
    popup->startRoutine(popup->PopUpShowRoutine());
    // One tick takes the stored 1 to 2; the extra 0.05 s carries the test safely past that tick.
    seconds(1.05);
    EXPECT_EQ(popup->GetSecondsElapsed(), 2) << "counting goes on from the stored seconds";
    // Three more seconds would make 5, but the count stops at showEveryXSeconds, which is 3, and
    // waits there while the state is game.
    seconds(3.0);
    EXPECT_EQ(popup->GetSecondsElapsed(), 3);
    EXPECT_FALSE(popup->showing) << "not during a run";

    VeltraGameManager::instance->gameState = GameState::gameover;
    mRuntime->step(2);
    EXPECT_TRUE(popup->showing);
    EXPECT_EQ(popup->GetSecondsElapsed(), 0);
    EXPECT_TRUE(popupPanel()->activeInHierarchy());

    // Answered while the next count runs: that count ends, then the declined reminder stops.
    press(button(popupPanel(), "ImageFrame/ButtonDecline"));
    // Showing the popup set the count back to 0, so 5 s are enough for it to reach 3 again. It
    // stays at 3, because a declined popup is not shown and only showing starts the count over.
    seconds(5.0);
    EXPECT_FALSE(popup->showing);
    EXPECT_EQ(popup->GetSecondsElapsed(), 3);
    seconds(5.0);
    EXPECT_FALSE(popup->showing) << "a declined reminder does not come back";
    EXPECT_EQ(popup->GetSecondsElapsed(), 3);

    popup->ResetTotalSecondsElapsed();
    EXPECT_EQ(popup->totalSecondsElapsed, 0);
}

TEST_F(PromptsTest, ThePromptsOutliveSceneLoadsAndSpeakTheNewLanguage) {
    // The pointers are kept to be compared after the reload: the same objects must survive, not
    // equal copies made with the new scene.
    FBLikeToUnlock* like = FBLikeToUnlock::instance.get();
    RateUsPopup* popup = RateUsPopup::instance.get();
    useLanguage(EnumLanguage::Japanese);
    engine::SceneManager::reloadActiveScene();
    mRuntime->step(2);
    EXPECT_EQ(FBLikeToUnlock::instance.get(), like);
    EXPECT_EQ(RateUsPopup::instance.get(), popup);
    // A second object made by the reloaded scene would show here as a count of 2, even if instance
    // still pointed to the first.
    EXPECT_EQ(engine::SceneNode::findObjectsOfType<FBLikeToUnlock>(true).size(), 1u);
    EXPECT_EQ(engine::SceneNode::findObjectsOfType<RateUsPopup>(true).size(), 1u);
    ASSERT_NE(RateManager::instance.get(), nullptr) << "made anew with the scene";

    popup->Show();
    mRuntime->step();
    EXPECT_EQ(popupPanel()->findChild("ImageFrame/ButtonRemind/Text")->getComponent<engine::Text>()->text(),
              "あとで");
    ShareManager::instance->share();
    EXPECT_EQ(toastShown(), "現在シェア機能はご利用いただけません。");
}

}  // namespace
