/*
 * Checks the life of an ad banner driven by S_BillboScript: created, loaded and hidden in the
 * first frame, then shown, moved, hidden or requested again by calls. The banner's state is read
 * from the current AdBannerService, which the script's bannerView points to after that frame.
 * Calls made before the first frame have no banner to act on, so most tests step the runtime
 * first. The rest covers the ad unit id for each platform, a scene reload and copying the script.
 */
#include "Assets/Scripts/UUtility/Extend_Billbo/S_BillboScript.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneNode.h"
#include "engine/platform/RuntimePlatform.h"
#include "engine/services/AdBannerService.h"
#include "tests/UUtility/UtilityRuntimeFixture.h"

namespace Assets::Scripts::UUtility::Extend_Billbo {
namespace {

constexpr const char* kScene = "S_BillboScriptTestScene";

class S_BillboScriptTest : public test::UtilityRuntimeFixture {
protected:
    // Sets the ids before a frame is stepped, as the first frame already requests the banner.
    static S_BillboScript* makeBanner(const std::string& pName = "Billbo") {
        auto* script = engine::SceneNode::create(pName)->addComponent<S_BillboScript>();
        script->PBillboBannerID_Android = "android-unit";
        script->PBillboBannerID_IOS = "ios-unit";
        return script;
    }
    // Looks the service up on each call and dereferences it unchecked, so a current service must
    // exist.
    static engine::AdBannerService& ads() { return *engine::AdBannerService::current(); }

    bool logged(const std::string& pLine) const {
        for (const auto& line : mLog) {
            if (line.message == pLine) {
                return true;
            }
        }
        return false;
    }
};

TEST_F(S_BillboScriptTest, FirstFrameMakesLoadsAndHidesTheBanner) {
    S_BillboScript* script = makeBanner();
    EXPECT_EQ(S_BillboScript::getInstance(), script);
    // Before the first frame there is no banner: showing changes nothing.
    script->showBanner();
    script->showBanner_BottomLeft();
    EXPECT_EQ(script->bannerView, nullptr);
    EXPECT_FALSE(ads().hasBanner());

    mRuntime.step(1);
    EXPECT_TRUE(logged("Billbo Start"));
    EXPECT_TRUE(ads().isInitialized());
    EXPECT_EQ(script->bannerView, &ads());
    EXPECT_TRUE(ads().isLoaded());
    EXPECT_FALSE(ads().isShown());
    EXPECT_EQ(ads().adUnitId(), "unexpected_platform");  // this program runs on Linux
    EXPECT_EQ(ads().size(), engine::AdSize::anchoredAdaptivePortrait(engine::AdSize::kFullWidth));
    EXPECT_EQ(ads().position(), engine::AdPosition::Bottom);
    // The node has moved out of its own scene, which lets the banner outlive the reload tested
    // below.
    EXPECT_EQ(script->node().scene()->name(), "DontDestroyOnLoad");

    script->showBanner();
    EXPECT_TRUE(ads().isShown());
    EXPECT_GT(ads().bottomInsetPixels(), 0);
    script->hideBanner();
    EXPECT_FALSE(ads().isShown());
    script->showBanner_BottomLeft();
    EXPECT_TRUE(ads().isShown());
    EXPECT_EQ(ads().position(), engine::AdPosition::BottomLeft);
}

TEST_F(S_BillboScriptTest, RequestingAgainReplacesTheBanner) {
    S_BillboScript* script = makeBanner();
    mRuntime.step(1);
    // Moves the banner away from the bottom first; otherwise the position check could not tell a
    // new request from no effect.
    script->showBanner_BottomLeft();
    script->requestBanner();
    // A new banner view, at the bottom, visible as a new view is.
    EXPECT_EQ(ads().position(), engine::AdPosition::Bottom);
    EXPECT_TRUE(ads().isShown());
}

TEST_F(S_BillboScriptTest, AdUnitIdPerPlatform) {
    // No frame is needed: the id depends on the platform passed in and the two fields, not on a
    // banner.
    const S_BillboScript* script = makeBanner();
    EXPECT_EQ(script->adUnitIdFor(engine::RuntimePlatform::Android), "android-unit");
    EXPECT_EQ(script->adUnitIdFor(engine::RuntimePlatform::IPhonePlayer), "ios-unit");
    for (auto platform : {engine::RuntimePlatform::LinuxPlayer, engine::RuntimePlatform::WindowsPlayer,
                          engine::RuntimePlatform::OSXPlayer}) {
        EXPECT_EQ(script->adUnitIdFor(platform), "unexpected_platform");
    }
}

TEST_F(S_BillboScriptTest, AReloadedSceneKeepsTheFirstBannerAndItsState) {
    // The builder runs again on reload and makes a second script. Its node name sets the
    // "BillboInScene Start" line counted below.
    engine::SceneManager::registerScene(kScene, [] { makeBanner("BillboInScene"); });
    engine::SceneManager::loadScene(kScene);
    mRuntime.step(1);
    S_BillboScript* first = S_BillboScript::getInstance();
    ASSERT_NE(first, nullptr);
    // The first frame leaves the banner hidden, so still finding it shown after the reload means
    // that the second script did not request or hide it.
    first->showBanner();

    engine::SceneManager::reloadActiveScene();
    mRuntime.step(2);
    EXPECT_EQ(S_BillboScript::getInstance(), first);
    EXPECT_EQ(engine::SceneNode::findObjectsOfType<S_BillboScript>().size(), 1u);
    EXPECT_TRUE(ads().isShown());
    int starts = 0;
    for (const auto& line : mLog) {
        starts += line.message == "BillboInScene Start" ? 1 : 0;
    }
    // The second script must be gone before its start logic runs, or the line would appear twice.
    EXPECT_EQ(starts, 1);
}

TEST_F(S_BillboScriptTest, ACopyIsNotTheInstanceAndHasNoBanner) {
    S_BillboScript* script = makeBanner();
    mRuntime.step(1);
    // Copying takes over the two ids but not bannerView, so the copy does not refer to the
    // original's banner.
    S_BillboScript copy(*script);
    EXPECT_EQ(copy.bannerView, nullptr);
    EXPECT_EQ(copy.PBillboBannerID_Android, "android-unit");
    EXPECT_EQ(copy.PBillboBannerID_IOS, "ios-unit");
}

}  // namespace
}  // namespace Assets::Scripts::UUtility::Extend_Billbo
