/*
 * Checks how a device is classed and how the program is ended: tablet or not from the screen's
 * diagonal, mobile or PC from the platform value, online or not from the reachability value. The
 * classifiers are mostly given explicit arguments, so one run covers platforms and screens it is
 * not running on. The argument-free overloads are then checked against the live runtime. The
 * fixture supplies that runtime as mRuntime.
 */
#include <gtest/gtest.h>

#include <vector>

#include "Assets/Scripts/UUtility/Util/UApp.h"
#include "Assets/Scripts/UUtility/Util/UPlatformUtil.h"
#include "engine/platform/NetworkReachability.h"
#include "engine/platform/RuntimePlatform.h"
#include "engine/render/Screen.h"
#include "tests/UUtility/UtilityRuntimeFixture.h"

namespace Assets::Scripts::UUtility::test {
namespace {

using engine::RuntimePlatform;
using Util::UApp;
using Util::UPlatformUtil;

class UAppTest : public UtilityRuntimeFixture {};

TEST_F(UAppTest, TabletWhenTheDiagonalIsAtLeastEightInches) {
    struct Case {
        int width;
        int height;
        float dpi;
        bool tablet;
    };
    // The 800 x 600 rows have a diagonal of exactly 1000 pixels: 125 dpi gives 8.0 inches and 126
    // dpi gives 7.94, which pins the limit as inclusive. The zero density row matters because a
    // plain division would give infinity and so a tablet.
    const std::vector<Case> cases = {
        {1280, 800, 160.0f, true},                              // 9.43 inches
        {1920, 1080, 400.0f, false},                            // 5.51 inches
        {800, 600, 125.0f, true},                               // exactly 8
        {800, 600, 126.0f, false},   {1280, 800, 0.0f, false},  // no density known
        {1280, 800, -160.0f, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(UApp::checkIsTabletDevice(c.width, c.height, c.dpi), c.tablet)
            << c.width << "x" << c.height << " at " << c.dpi;
    }
    // The overload without arguments takes its values from Screen: a diagonal of 1509 pixels is
    // 9.43 inches at 160 dpi but 3.77 at 400.
    engine::Screen::setResolution(1280, 800);
    engine::Screen::setDpi(160.0f);
    EXPECT_TRUE(UApp::checkIsTabletDevice());
    engine::Screen::setDpi(400.0f);
    EXPECT_FALSE(UApp::checkIsTabletDevice());
}

TEST_F(UAppTest, PlatformTests) {
    struct Case {
        RuntimePlatform platform;
        bool mobile;
        bool pc;
    };
    // Neither group is the complement of the other: the Linux and OSX players belong to neither.
    const std::vector<Case> cases = {
        {RuntimePlatform::LinuxPlayer, false, false},  {RuntimePlatform::WindowsPlayer, false, true},
        {RuntimePlatform::WindowsEditor, false, true}, {RuntimePlatform::OSXPlayer, false, false},
        {RuntimePlatform::Android, true, false},       {RuntimePlatform::IPhonePlayer, true, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(UApp::checkIsAndroidOrIOS(c.platform), c.mobile) << static_cast<int>(c.platform);
        EXPECT_EQ(UApp::checkIsPcOrEditor(c.platform), c.pc) << static_cast<int>(c.platform);
        EXPECT_EQ(UPlatformUtil::checkIsEditorOrPC(c.platform), c.pc) << static_cast<int>(c.platform);
    }
    // This engine runs as a Linux program.
    EXPECT_FALSE(UApp::checkIsAndroidOrIOS());
    EXPECT_FALSE(UApp::checkIsPcOrEditor());
    EXPECT_FALSE(UPlatformUtil::checkIsEditorOrPC());
}

TEST_F(UAppTest, InternetUnlessReportedNotReachable) {
    EXPECT_FALSE(UPlatformUtil::checkIsHaveInternet(engine::NetworkReachability::NotReachable));
    EXPECT_TRUE(
        UPlatformUtil::checkIsHaveInternet(engine::NetworkReachability::ReachableViaCarrierDataNetwork));
    EXPECT_TRUE(
        UPlatformUtil::checkIsHaveInternet(engine::NetworkReachability::ReachableViaLocalAreaNetwork));
}

TEST_F(UAppTest, QuitGameAsksTheRuntimeToQuit) {
    // Quitting is a request recorded on the runtime, so the test carries on and can read it back.
    UApp::quitGame();
    EXPECT_TRUE(mRuntime.isQuitRequested());
}

}  // namespace
}  // namespace Assets::Scripts::UUtility::test
