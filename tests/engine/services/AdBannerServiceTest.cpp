/*
 * Follows a banner through the AdBannerService: created, loaded, hidden, moved, replaced and
 * destroyed, with the events and screen insets at each stage. The fixture holds a headless runtime
 * and writes load results to mEvents in the order they arrive. No test steps the runtime, so
 * callbacks must run, and state must change, before the call returns. The size rules are static
 * functions and are tested from a table without a runtime.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/render/Screen.h"
#include "engine/services/AdBannerService.h"

namespace engine {
namespace {

class AdBannerServiceTest : public ::testing::Test {
protected:
    // The runtime has to be built first, as current() gives null without one. The listeners go in
    // here so that no load in a test is missed.
    AdBannerServiceTest() : mRuntime(options()) {
        mAds = AdBannerService::current();
        mAds->onAdLoaded().add([this] { mEvents.push_back("loaded"); });
        mAds->onAdFailedToLoad().add([this](const std::string& m) { mEvents.push_back("failed: " + m); });
    }
    // Static, because it runs in the initializer list, before the other members exist.
    static RuntimeOptions options() {
        RuntimeOptions o;
        o.logToConsole = false;
        return o;
    }

    Runtime mRuntime;
    AdBannerService* mAds = nullptr;
    std::vector<std::string> mEvents;
};

TEST_F(AdBannerServiceTest, CallsWithoutABannerDoNothing) {
    EXPECT_EQ(AdBannerService::existing(), mAds);
    mAds->show();
    mAds->loadAd();
    // Without a banner the position is not remembered either: it still reads Bottom below.
    mAds->setPosition(AdPosition::Top);
    EXPECT_FALSE(mAds->hasBanner());
    EXPECT_FALSE(mAds->isVisible());
    EXPECT_FALSE(mAds->isShown());
    EXPECT_EQ(mAds->position(), AdPosition::Bottom);
    EXPECT_EQ(mAds->heightInPixels(), 0);
    EXPECT_EQ(mAds->bottomInsetPixels(), 0);
    EXPECT_TRUE(mEvents.empty());
}

TEST_F(AdBannerServiceTest, CreateLoadShowHideDestroy) {
    bool initialized = false;
    mAds->initialize([&initialized] { initialized = true; });
    // Checked straight after the call: the callback has already run.
    EXPECT_TRUE(initialized);
    EXPECT_TRUE(mAds->isInitialized());

    mAds->createBanner("unit-1", AdSize::anchoredAdaptivePortrait(AdSize::kFullWidth), AdPosition::Bottom);
    EXPECT_TRUE(mAds->hasBanner());
    EXPECT_TRUE(mAds->isVisible());
    EXPECT_FALSE(mAds->isShown());  // nothing to draw before the ad is loaded
    EXPECT_EQ(mAds->bottomInsetPixels(), 0);

    mAds->loadAd();
    // The event is there as soon as loadAd() returns.
    EXPECT_EQ(mEvents, std::vector<std::string>{"loaded"});
    EXPECT_TRUE(mAds->isShown());
    EXPECT_EQ(mAds->adUnitId(), "unit-1");
    EXPECT_EQ(mAds->widthInPixels(), Screen::width());
    // 540 / 6.4 = 84.4, which gives 84.
    EXPECT_EQ(mAds->heightInPixels(), 84);  // 540 px at 160 dpi: 540 dp / 6.4
    EXPECT_EQ(mAds->bottomInsetPixels(), 84);
    EXPECT_EQ(mAds->topInsetPixels(), 0);

    mAds->hide();
    EXPECT_FALSE(mAds->isShown());
    // Hiding keeps the ad, so show() below needs no second load; only the inset goes to 0, giving
    // the space back to the app.
    EXPECT_TRUE(mAds->isLoaded());
    EXPECT_EQ(mAds->bottomInsetPixels(), 0);
    mAds->setPosition(AdPosition::TopRight);
    mAds->show();
    // A corner position counts towards the inset of its edge: TopRight gives the top inset its
    // full height.
    EXPECT_EQ(mAds->topInsetPixels(), 84);
    EXPECT_EQ(mAds->bottomInsetPixels(), 0);

    mAds->destroyBanner();
    EXPECT_FALSE(mAds->hasBanner());
    EXPECT_FALSE(mAds->isLoaded());
    mAds->show();
    // show() does not bring back a destroyed banner.
    EXPECT_FALSE(mAds->isVisible());
}

TEST_F(AdBannerServiceTest, AnEmptyAdUnitIdFailsToLoadAndANewBannerReplacesTheOld) {
    mAds->createBanner("unit-1", AdSize::banner(), AdPosition::Bottom);
    mAds->loadAd();
    mAds->hide();
    // The new banner takes over nothing from the old: it is visible though the old one was hidden,
    // and not loaded though the old one was.
    mAds->createBanner("", AdSize::banner(), AdPosition::Top);
    EXPECT_FALSE(mAds->isLoaded());
    EXPECT_TRUE(mAds->isVisible());
    EXPECT_EQ(mAds->position(), AdPosition::Top);
    mAds->loadAd();
    // The refusal comes as an event at loadAd(), not at createBanner().
    EXPECT_EQ(mEvents, (std::vector<std::string>{"loaded", "failed: No ad unit id"}));
    // Shown needs both visible and loaded; this banner is only visible, so it takes no inset
    // either.
    EXPECT_FALSE(mAds->isShown());
    EXPECT_EQ(mAds->topInsetPixels(), 0);
}

TEST(AdBannerSizeTest, PixelSizesForTheScreen) {
    const AdSize adaptive = AdSize::anchoredAdaptivePortrait(AdSize::kFullWidth);
    struct Case {
        AdSize size;
        int screenWidth;
        int screenHeight;
        float dpi;
        int width;
        int height;
    };
    // A dp is dpi / 160 pixels. 1080 pixels at 480 dpi are 360 dp, 360 / 6.4 gives 56 dp, and
    // times 3 that is 168 pixels. The cap by screen height wins over the other limits: 960 dp
    // would give 150, held to 90, then to 15 % of 300 = 45. The plain banner is 320 x 50 dp, so
    // 640 x 100 at 320 dpi.
    const Case cases[] = {
        {adaptive, 540, 960, 160.0f, 540, 84},      // 540 dp wide
        {adaptive, 1080, 1920, 480.0f, 1080, 168},  // 360 dp: 56 dp
        {adaptive, 720, 1280, 320.0f, 720, 112},    // 360 dp at 2 px per dp
        {adaptive, 200, 960, 160.0f, 200, 50},      // at least 50 dp
        {adaptive, 1920, 3000, 160.0f, 1920, 90},   // at most 90 dp
        {adaptive, 960, 300, 160.0f, 960, 45},      // at most 15 % of the height
        {adaptive, 540, 960, 0.0f, 540, 84},        // no density: 1 px per dp
        {AdSize::banner(), 1080, 1920, 320.0f, 640, 100},
        {AdSize::banner(), 100, 200, 160.0f, 100, 50},  // never wider than the screen
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.screenWidth) + "x" + std::to_string(c.screenHeight) + " @" +
                     std::to_string(c.dpi));
        EXPECT_EQ(AdBannerService::widthInPixels(c.size, c.screenWidth, c.dpi), c.width);
        EXPECT_EQ(AdBannerService::heightInPixels(c.size, c.screenWidth, c.screenHeight, c.dpi), c.height);
    }
}

// A plain TEST, not one of the fixture, since the fixture would start a runtime. It also needs
// each earlier test to have ended its own.
TEST(AdBannerServiceNoRuntimeTest, NoServiceWithoutARuntime) {
    EXPECT_EQ(AdBannerService::existing(), nullptr);
    EXPECT_EQ(AdBannerService::current(), nullptr);
}

}  // namespace
}  // namespace engine
