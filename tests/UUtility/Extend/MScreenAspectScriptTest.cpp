/*
 * Checks the components that fit a camera or an interface canvas to the screen's shape. Each test
 * sets a resolution, adds a component, steps the runtime and reads back the camera's viewport or
 * size, the scaler's weight, the canvas size or the log. Two parameterised suites cover the first
 * frame with tables of resolutions around each design aspect; the single tests cover defaults,
 * turning the screen, log lines and missing targets. The resolution has to be set before the step,
 * since the adaptation happens during the frame. The later frames depend on IsRejustedOnGUI and on
 * the aspect a component last adapted to.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "Assets/Scripts/UUtility/Extend/MCamera16x9Script.h"
#include "Assets/Scripts/UUtility/Extend/MCamera540x864Script.h"
#include "Assets/Scripts/UUtility/Extend/MCamera800x480Script.h"
#include "Assets/Scripts/UUtility/Extend/MCamera864x540Script.h"
#include "Assets/Scripts/UUtility/Extend/MCanvas16x9Script.h"
#include "Assets/Scripts/UUtility/Extend/MCanvas540x864Script.h"
#include "Assets/Scripts/UUtility/Extend/MCanvas864x540Script.h"
#include "Assets/Scripts/UUtility/Extend/MCanvasAspectLandscapeScript.h"
#include "Assets/Scripts/UUtility/Extend/MCanvasLandscapeOld800x480Script.h"
#include "Assets/Scripts/UUtility/Extend/MCanvasPortraitOld800x480Script.h"
#include "Assets/Scripts/UUtility/Extend/MCarCamera540x864Script.h"
#include "Assets/Scripts/UUtility/Extend/MCarCanvas540x864Script.h"
#include "engine/core/SceneNode.h"
#include "engine/math/Rect.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "tests/UUtility/UtilityRuntimeFixture.h"

namespace Assets::Scripts::UUtility::test {
namespace {

using namespace Extend;

// Returns the base pointer, so add<T> has the same signature for every component and fits the
// AddFn column of the case tables. T must derive from MScreenAspectScript for the conversion to
// compile.
template <class T>
MScreenAspectScript* add(engine::SceneNode* pNode) {
    return pNode->addComponent<T>();
}
using AddFn = MScreenAspectScript* (*)(engine::SceneNode*);

// A main camera and an interface root "Canvas" with a scaler (its weight preset to 0.5, so that
// writing either 0 or 1 shows).
class ScreenAdaptFixture : public UtilityRuntimeFixture {
protected:
    // The camera carries the main camera tag and sits on a node of its own. Tests add camera
    // scripts to other nodes and still expect this camera to change, so a script has to find it
    // rather than look on its own node.
    ScreenAdaptFixture() {
        engine::SceneNode* cameraNode = engine::SceneNode::create("Main Camera");
        cameraNode->setTag(engine::Camera::kMainCameraTag);
        mCamera = cameraNode->addComponent<engine::Camera>();
        mCanvas = engine::SceneNode::create("Canvas");
        mCanvasRect = mCanvas->addComponent<engine::RectTransform>();
        mCanvas->addComponent<engine::Canvas>();
        mScaler = mCanvas->addComponent<engine::CanvasScaler>();
        mScaler->setMatchWidthOrHeight(0.5f);
    }

    // Counts whole-line matches; use logStartingWith for lines that end in a value.
    int logCount(std::string_view pMessage) const {
        return static_cast<int>(std::count_if(mLog.begin(), mLog.end(),
                                              [&](const LoggedLine& l) { return l.message == pMessage; }));
    }
    // rfind with position 0 can match only at the start of the line, which makes it a prefix test.
    // The lines keep their log order, so callers can compare the whole sequence.
    std::vector<std::string> logStartingWith(std::string_view pPrefix) const {
        std::vector<std::string> lines;
        for (const LoggedLine& l : mLog) {
            if (l.message.rfind(pPrefix, 0) == 0) {
                lines.push_back(l.message);
            }
        }
        return lines;
    }

    // The tolerance absorbs float rounding: expected values such as (1 - 1.6 / 1.602) / 2 need not
    // be computed in the same steps as in the scripts.
    static void expectRect(const engine::Rect& pActual, const engine::Rect& pExpected) {
        EXPECT_NEAR(pActual.x, pExpected.x, 1e-5f);
        EXPECT_NEAR(pActual.y, pExpected.y, 1e-5f);
        EXPECT_NEAR(pActual.width, pExpected.width, 1e-5f);
        EXPECT_NEAR(pActual.height, pExpected.height, 1e-5f);
    }

    // Raw pointers to objects of the node tree: they must not be used once a test has destroyed
    // the nodes and stepped a frame.
    engine::Camera* mCamera = nullptr;
    engine::SceneNode* mCanvas = nullptr;
    engine::RectTransform* mCanvasRect = nullptr;
    engine::CanvasScaler* mScaler = nullptr;
};

// ---- Viewports of the letterboxing cameras ----

struct ViewportCase {
    const char* label;
    AddFn addScript;
    int width;
    int height;
    // x, y, width and height as fractions of the screen. Where one side shrinks, its offset is
    // half of what is left over, for example (1 - 0.9) / 2 = 0.05.
    engine::Rect expected;
};

// GoogleTest finds this overload by argument lookup and prints a failing case as, for example,
// "864x540 1920x1080" instead of raw bytes.
void PrintTo(const ViewportCase& pCase, std::ostream* pOut) {
    *pOut << pCase.label << " " << pCase.width << "x" << pCase.height;
}

class ViewportTest : public ScreenAdaptFixture, public ::testing::WithParamInterface<ViewportCase> {};

TEST_P(ViewportTest, FirstFrameSetsTheViewport) {
    const ViewportCase& c = GetParam();
    // A rectangle that no case expects. Without it, the kFull cases could pass on a camera that
    // the script never touched.
    mCamera->setRect(engine::Rect(0.3f, 0.3f, 0.3f, 0.3f));
    engine::Screen::setResolution(c.width, c.height);
    // The script goes on a separate node, so the result also shows that it reached the main
    // camera.
    c.addScript(engine::SceneNode::create("Adapter"));
    mRuntime.step(1);
    expectRect(mCamera->rect(), c.expected);
}

constexpr engine::Rect kFull(0.0f, 0.0f, 1.0f, 1.0f);

// The cases close to a design aspect fix the width of the band that counts as a match. For
// 864x540, 1.599 and 1.601 give the full screen, while 1.598 and 1.602 are already cut. For
// 800x480 the band reaches from 1.665 to 1.667, with 1.664 and 1.668 outside. A screen wider than
// the design loses width and keeps its height; a narrower one loses height and keeps its width.
// Changing a tolerance or a comparison in a script shows here first.
INSTANTIATE_TEST_SUITE_P(
    Cameras, ViewportTest,
    ::testing::Values(
        // 864 x 540 (aspect 1.6): a = 1.6 / 1.777... = 0.9 on 16:9.
        ViewportCase{"864x540", add<MCamera864x540Script>, 1920, 1080, {0.05f, 0.0f, 0.9f, 1.0f}},
        ViewportCase{"864x540", add<MCamera864x540Script>, 1600, 1000, kFull},
        ViewportCase{"864x540", add<MCamera864x540Script>, 1601, 1000, kFull},
        ViewportCase{"864x540", add<MCamera864x540Script>, 1599, 1000, kFull},
        ViewportCase{"864x540",
                     add<MCamera864x540Script>,
                     1602,
                     1000,
                     {(1.0f - 1.6f / 1.602f) / 2.0f, 0.0f, 1.6f / 1.602f, 1.0f}},
        // Narrower: a = 0.625 / (1000 / 1598) = 0.99875.
        ViewportCase{"864x540", add<MCamera864x540Script>, 1598, 1000, {0.0f, 0.000625f, 1.0f, 0.99875f}},
        ViewportCase{"864x540", add<MCamera864x540Script>, 1000, 1000, {0.0f, 0.1875f, 1.0f, 0.625f}},
        // 540 x 864 portrait (height / width 1.6): a = 864 / (2160 / 2) = 0.8.
        ViewportCase{"540x864", add<MCamera540x864Script>, 1080, 2160, {0.0f, 0.1f, 1.0f, 0.8f}},
        ViewportCase{"540x864", add<MCamera540x864Script>, 1000, 1601, kFull},
        ViewportCase{"540x864", add<MCamera540x864Script>, 1000, 1599, kFull},
        ViewportCase{"540x864",
                     add<MCamera540x864Script>,
                     1000,
                     1602,
                     {0.0f, (1.0f - 1.6f / 1.602f) / 2.0f, 1.0f, 1.6f / 1.602f}},
        // Wider: b = 540 / (1000 / (1500 / 864)) = 0.9375.
        ViewportCase{"540x864", add<MCamera540x864Script>, 1000, 1500, {0.03125f, 0.0f, 0.9375f, 1.0f}},
        // 800 x 480 (aspect 5/3): a = 1.6666666 / 1.777... = 0.9375 on 16:9; 0.6 / 0.625 = 0.96 at 1.6.
        ViewportCase{"800x480", add<MCamera800x480Script>, 1920, 1080, {0.03125f, 0.0f, 0.9375f, 1.0f}},
        ViewportCase{"800x480", add<MCamera800x480Script>, 1600, 1000, {0.0f, 0.02f, 1.0f, 0.96f}},
        ViewportCase{"800x480", add<MCamera800x480Script>, 800, 480, kFull},
        ViewportCase{"800x480", add<MCamera800x480Script>, 1667, 1000, kFull},
        ViewportCase{"800x480", add<MCamera800x480Script>, 1665, 1000, kFull},
        ViewportCase{"800x480",
                     add<MCamera800x480Script>,
                     1668,
                     1000,
                     {(1.0f - 1.6666666f / 1.668f) / 2.0f, 0.0f, 1.6666666f / 1.668f, 1.0f}},
        ViewportCase{"800x480",
                     add<MCamera800x480Script>,
                     1664,
                     1000,
                     {0.0f, (1.0f - 0.6f * 1.664f) / 2.0f, 1.0f, 0.6f * 1.664f}}));

// ---- Match weights of the interface scaler ----

struct WeightCase {
    const char* label;
    AddFn addScript;
    int width;
    int height;
    // Either 0 or 1, so the fixture's preset of 0.5 fails every case if the script writes nothing.
    float expected;
};

void PrintTo(const WeightCase& pCase, std::ostream* pOut) {
    *pOut << pCase.label << " " << pCase.width << "x" << pCase.height;
}

class WeightTest : public ScreenAdaptFixture, public ::testing::WithParamInterface<WeightCase> {};

TEST_P(WeightTest, FirstFrameSetsTheMatchWeight) {
    const WeightCase& c = GetParam();
    engine::Screen::setResolution(c.width, c.height);
    // Unlike the viewport test, the script is added to the canvas node itself, next to the scaler.
    c.addScript(mCanvas);
    mRuntime.step(1);
    // An exact comparison is enough, as 0 and 1 have exact float values.
    EXPECT_EQ(mScaler->matchWidthOrHeight(), c.expected);
}

// Pairs of neighbouring sizes pin each threshold. For 540x864, height / width of 1.602 gives 0 and
// 1.601 gives 1, so the near-design band falls on the side of the wider screens. For 864x540,
// width / height of 1.602 gives 1 and 1.601 gives 0. The Old800x480 components switch between
// 1.665 and 1.666. Portrait and landscape components use opposite values: a tall screen gets 0 in
// the first group, a wide one gets 1 in the second.
INSTANTIATE_TEST_SUITE_P(
    Canvases, WeightTest,
    ::testing::Values(
        WeightCase{"540x864", add<MCanvas540x864Script>, 1080, 2160, 0.0f},
        WeightCase{"540x864", add<MCanvas540x864Script>, 1000, 1602, 0.0f},
        WeightCase{"540x864", add<MCanvas540x864Script>, 1000, 1601, 1.0f},
        WeightCase{"540x864", add<MCanvas540x864Script>, 1000, 1500, 1.0f},
        WeightCase{"864x540", add<MCanvas864x540Script>, 1602, 1000, 1.0f},
        WeightCase{"864x540", add<MCanvas864x540Script>, 1601, 1000, 0.0f},
        WeightCase{"864x540", add<MCanvas864x540Script>, 1000, 1500, 0.0f},
        // 1.777... >= 1.777 on an exact 16:9 screen; the edge itself counts as wide enough.
        WeightCase{"AspectLandscape", add<MCanvasAspectLandscapeScript>, 1920, 1080, 1.0f},
        WeightCase{"AspectLandscape", add<MCanvasAspectLandscapeScript>, 1777, 1000, 1.0f},
        WeightCase{"AspectLandscape", add<MCanvasAspectLandscapeScript>, 17769, 10000, 0.0f},
        WeightCase{"LandscapeOld800x480", add<MCanvasLandscapeOld800x480Script>, 800, 480, 1.0f},
        WeightCase{"LandscapeOld800x480", add<MCanvasLandscapeOld800x480Script>, 1666, 1000, 1.0f},
        WeightCase{"LandscapeOld800x480", add<MCanvasLandscapeOld800x480Script>, 1665, 1000, 0.0f},
        WeightCase{"PortraitOld800x480", add<MCanvasPortraitOld800x480Script>, 1000, 1666, 0.0f},
        WeightCase{"PortraitOld800x480", add<MCanvasPortraitOld800x480Script>, 1000, 1665, 1.0f},
        WeightCase{"CarCanvas540x864", add<MCarCanvas540x864Script>, 1000, 1602, 0.0f},
        WeightCase{"CarCanvas540x864", add<MCarCanvas540x864Script>, 1000, 1601, 1.0f}));

// ---- The remaining adaptations and their log lines ----

class ScreenAdaptTest : public ScreenAdaptFixture {};

// Pins the defaults of the public fields. Changing one alters whether a component reacts to a
// turned screen when nobody has set the flag.
TEST_F(ScreenAdaptTest, IsRejustedOnGUIDefaults) {
    struct Case {
        AddFn addScript;
        bool expected;
    };
    const Case cases[] = {
        {add<MCamera16x9Script>, false},
        {add<MCamera540x864Script>, true},
        {add<MCamera800x480Script>, true},
        {add<MCamera864x540Script>, true},
        {add<MCanvas16x9Script>, false},
        {add<MCanvas540x864Script>, true},
        {add<MCanvas864x540Script>, true},
        {add<MCanvasAspectLandscapeScript>, false},
        {add<MCanvasLandscapeOld800x480Script>, false},
        {add<MCanvasPortraitOld800x480Script>, false},
        {add<MCarCamera540x864Script>, true},
        {add<MCarCanvas540x864Script>, true},
    };
    // One node holds all the components and no frame is stepped, so the values read are those set
    // at construction and none has been adapted.
    engine::SceneNode* holder = engine::SceneNode::create("Holder");
    for (const Case& c : cases) {
        EXPECT_EQ(c.addScript(holder)->IsRejustedOnGUI, c.expected);
    }
    EXPECT_EQ(MCanvas864x540Script::Const_DesignWidth, 864);
    EXPECT_EQ(holder->getComponent<MCanvasAspectLandscapeScript>()->DesignScreenAspect, 1.777f);
    EXPECT_EQ(holder->getComponent<MCarCamera540x864Script>()->P_OriginOrthographicSize, 20.0f);
}

// The orthographic size grows with height / width beyond the design's 1.6 and otherwise stays at
// the original 20.
TEST_F(ScreenAdaptTest, CarCameraWidensTheViewOnTallerScreens) {
    struct Case {
        int width;
        int height;
        float expected;
        const char* line;
    };
    const Case cases[] = {
        {1080, 2160, 25.0f, "adjustCamera orthographicSize:25"},  // 20 x 2 / 1.6
        {1000, 1601, 20.0f, "adjustCamera orthographicSize:20"},  // the design band
        {1000, 1500, 20.0f, "adjustCamera orthographicSize:20"},  // wider: never narrowed
    };
    for (const Case& c : cases) {
        engine::Screen::setResolution(c.width, c.height);
        // Drops the lines of the previous case, so the comparison below sees one case alone.
        mLog.clear();
        engine::SceneNode* holder = engine::SceneNode::create("CarCamera");
        holder->addComponent<MCarCamera540x864Script>();
        mRuntime.step(1);
        EXPECT_FLOAT_EQ(mCamera->orthographicSize(), c.expected) << c.width << "x" << c.height;
        // Exactly one line is expected: the first frame adapts once, although the flag is on by
        // default.
        EXPECT_EQ(logStartingWith("adjustCamera"), std::vector<std::string>{c.line});
        // The old component has to be gone before the next resolution is set. With its flag on it
        // would adapt to that size as well and add a second "adjustCamera" line. The extra step
        // lets the destruction take effect.
        engine::Object::destroy(holder);
        mRuntime.step(1);
    }
}

// The number is logged without decimals, as "0" or "1".
TEST_F(ScreenAdaptTest, CarCanvasLogsTheWeight) {
    engine::Screen::setResolution(1080, 2160);
    mCanvas->addComponent<MCarCanvas540x864Script>();
    mRuntime.step(1);
    EXPECT_EQ(logStartingWith("adjustCanvas"), std::vector<std::string>{"adjustCanvas matchWidthOrHeight:0"});
    // Height / width falls from 2160 / 1080 = 2 to 1.6, so the weight turns from 0 to 1. No flag
    // is set here because this component has it on by default.
    engine::Screen::setResolution(1000, 1600);
    mRuntime.step(1);
    EXPECT_EQ(logStartingWith("adjustCanvas").back(), "adjustCanvas matchWidthOrHeight:1");
}

// The width of 960 stays fixed and the height follows from the aspect: 960 / 1.777... = 540 for
// the canvas, and 540 / 200 = 2.7 for the camera's orthographic size.
TEST_F(ScreenAdaptTest, SixteenByNineKeepsTheWorldWidthAndTheCanvasWidth) {
    engine::Screen::setResolution(1920, 1080);
    auto* camera = mCanvas->addComponent<MCamera16x9Script>();
    auto* canvas = mCanvas->addComponent<MCanvas16x9Script>();
    mRuntime.step(1);
    EXPECT_FLOAT_EQ(mCamera->orthographicSize(), 2.7f);  // 960 / 1.777... / 200
    EXPECT_NEAR(mCanvasRect->sizeDelta().x, 960.0f, 1e-3f);
    EXPECT_NEAR(mCanvasRect->sizeDelta().y, 540.0f, 1e-3f);
    EXPECT_EQ(logCount("change Camera orthographicSize"), 1);
    EXPECT_EQ(logCount("change Canvas height"), 1);

    // Without the flag a turn changes nothing; with it the next pass adapts and logs again.
    engine::Screen::setResolution(1080, 1920);
    mRuntime.step(1);
    EXPECT_FLOAT_EQ(mCamera->orthographicSize(), 2.7f);
    EXPECT_EQ(logCount("change Camera orthographicSize"), 1);
    // The screen was turned while the flag was off, and that change is not lost: the next pass
    // with the flag on still sees an aspect other than the one adapted to.
    camera->IsRejustedOnGUI = true;
    canvas->IsRejustedOnGUI = true;
    // Two frames but one more log line each: the first pass adapts and the second finds the aspect
    // unchanged.
    mRuntime.step(2);
    // 1080 / 1920 = 0.5625, which gives a canvas height of about 1706.67 and an orthographic size
    // of about 8.53.
    EXPECT_NEAR(mCamera->orthographicSize(), 960.0f / 0.5625f / 200.0f, 1e-4f);
    EXPECT_NEAR(mCanvasRect->sizeDelta().y, 960.0f / 0.5625f, 1e-2f);
    EXPECT_EQ(logCount("change Camera orthographicSize"), 2);
    EXPECT_EQ(logCount("change Canvas height"), 2);
}

TEST_F(ScreenAdaptTest, TurningReadaptsAtTheNextInterfacePassOnlyWithTheFlag) {
    engine::Screen::setResolution(1920, 1080);
    auto* script = engine::SceneNode::create("Adapter")->addComponent<MCamera864x540Script>();
    mRuntime.step(1);
    expectRect(mCamera->rect(), {0.05f, 0.0f, 0.9f, 1.0f});

    // 1600 / 1000 is the design aspect, so the side bars of the 16:9 screen disappear.
    engine::Screen::setResolution(1600, 1000);
    mRuntime.step(1);
    expectRect(mCamera->rect(), kFull);
    // The component remembers the aspect it has just adapted to; later passes are measured against
    // it.
    EXPECT_FLOAT_EQ(script->mOldScreenAspect, 1.6f);

    // Back on 16:9 the viewport would be 0.9 wide again. The full rectangle stays because the flag
    // is off.
    script->IsRejustedOnGUI = false;
    engine::Screen::setResolution(1920, 1080);
    mRuntime.step(1);
    expectRect(mCamera->rect(), kFull);
}

TEST_F(ScreenAdaptTest, AspectChangeIsLoggedOncePerChangeBeforeAdapting) {
    engine::Screen::setResolution(1920, 1080);
    auto* script = mCanvas->addComponent<MCanvasAspectLandscapeScript>();
    // Both components choose the same weight at both sizes: 1 at 1.777... and 0 at 1.6. The scaler
    // checks therefore hold whichever of them writes to it.
    auto* old = engine::SceneNode::create("Old")->addComponent<MCanvasLandscapeOld800x480Script>();
    script->IsRejustedOnGUI = true;
    old->IsRejustedOnGUI = true;
    mRuntime.step(1);
    EXPECT_EQ(mScaler->matchWidthOrHeight(), 1.0f);
    EXPECT_EQ(logCount("ScreenAspect change"), 0);  // not on the first frame

    engine::Screen::setResolution(1600, 1000);
    // Three frames at the new shape: a component that logged on every pass would bring the count
    // to six.
    mRuntime.step(3);
    EXPECT_EQ(mScaler->matchWidthOrHeight(), 0.0f);
    EXPECT_EQ(logCount("ScreenAspect change"), 2);  // one per component, once
}

// Every component keeps the aspect it adapted to, so turning back to the first shape adapts to
// it again and a shape is adapted to (and logged) once, not on every pass.
TEST_F(ScreenAdaptTest, TurningBackAdaptsToTheFirstShapeAgain) {
    engine::Screen::setResolution(1000, 1600);
    // The two scripts share one camera without clashing: this one sets the orthographic size, the
    // other the viewport rectangle.
    engine::SceneNode::create("CarCamera")->addComponent<MCarCamera540x864Script>();
    auto* viewport = engine::SceneNode::create("Viewport")->addComponent<MCamera540x864Script>();
    mRuntime.step(1);
    engine::Screen::setResolution(1080, 2160);
    // Height / width is now 2, giving 20 x 2 / 1.6 = 25 and a viewport height of 1.6 / 2 = 0.8.
    // The extra frames must not log again.
    mRuntime.step(3);
    EXPECT_FLOAT_EQ(mCamera->orthographicSize(), 25.0f);
    expectRect(mCamera->rect(), {0.0f, 0.1f, 1.0f, 0.8f});
    engine::Screen::setResolution(1000, 1600);
    mRuntime.step(3);
    EXPECT_FLOAT_EQ(mCamera->orthographicSize(), 20.0f);
    expectRect(mCamera->rect(), kFull);
    // The portrait component stores height / width: 1600 / 1000 = 1.6, not 0.625.
    EXPECT_FLOAT_EQ(viewport->mOldScreenAspect, 1.6f);
    // Seven frames and three shapes in a row give three lines, the return to the first shape
    // included.
    EXPECT_EQ(
        logStartingWith("adjustCamera"),
        (std::vector<std::string>{"adjustCamera orthographicSize:20", "adjustCamera orthographicSize:25",
                                  "adjustCamera orthographicSize:20"}));
}

TEST_F(ScreenAdaptTest, AMissingCameraOrScalerIsAWarningNotACrash) {
    engine::Object::destroy(&mCamera->node());
    engine::Object::destroy(mCanvas);
    // Lets the destruction take effect before the scripts are added, so that none of them finds a
    // target about to go.
    mRuntime.step(1);
    engine::SceneNode* bare = engine::SceneNode::create("Bare");
    bare->addComponent<MCamera864x540Script>();
    bare->addComponent<MCarCamera540x864Script>();
    bare->addComponent<MCamera16x9Script>();
    bare->addComponent<MCanvas540x864Script>();
    bare->addComponent<MCarCanvas540x864Script>();
    bare->addComponent<MCanvas16x9Script>();
    // Counting starts here, so the six warnings belong to the six components' first frame, one for
    // each.
    mLog.clear();
    mRuntime.step(1);
    const auto warnings = std::count_if(
        mLog.begin(), mLog.end(), [](const LoggedLine& l) { return l.type == engine::LogType::Warning; });
    EXPECT_EQ(warnings, 6);
    // The prefix covers both "adjustCamera" and "adjustCanvas": a component without its target
    // must not report a value.
    EXPECT_TRUE(logStartingWith("adjustC").empty());
}

}  // namespace
}  // namespace Assets::Scripts::UUtility::test
