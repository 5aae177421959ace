/*
 * Checks how a canvas turns the screen size into a scale factor, and where rectangles placed by
 * anchors, pivot and size land on the screen. The tests start from a 1080 x 1920 screen with a 540
 * x 960 reference, so the scale is 2 and one canvas unit covers two pixels. Screen and scaler
 * settings change midway and the results are read at once; only the destroyed scaler gets a
 * runtime step first. Screen points count from the lower left corner, positions in the canvas from
 * its centre.
 */
#include <gtest/gtest.h>

#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneNode.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

class RectTransformTest : public ::testing::Test {
protected:
    RectTransformTest() : runtime(options()) {
        Screen::setResolution(1080, 1920);
        root = SceneNode::create("Canvas");
        root->addComponent<RectTransform>();
        canvas = root->addComponent<Canvas>();
        scaler = root->addComponent<CanvasScaler>();
        scaler->setReferenceResolution({540.0f, 960.0f});
    }
    static RuntimeOptions options() {
        RuntimeOptions o;
        o.logToConsole = false;
        return o;
    }
    Runtime runtime;
    SceneNode* root = nullptr;
    Canvas* canvas = nullptr;
    CanvasScaler* scaler = nullptr;
};

TEST_F(RectTransformTest, ScalerMatchesWidthOrHeight) {
    // Both ratios agree here, 1080 / 540 and 1920 / 960, so the match setting makes no difference
    // yet.
    EXPECT_FLOAT_EQ(canvas->scaleFactor(), 2.0f);
    EXPECT_EQ(canvas->size(), Vector2(540.0f, 960.0f));
    Screen::setResolution(1080, 960);  // width ratio 2, height ratio 1
    // The match setting is still at its default, which follows the width alone.
    EXPECT_FLOAT_EQ(canvas->scaleFactor(), 2.0f);
    scaler->setMatchWidthOrHeight(1.0f);
    EXPECT_FLOAT_EQ(canvas->scaleFactor(), 1.0f);
    scaler->setMatchWidthOrHeight(0.5f);
    // Halfway is the geometric mean of the ratios 2 and 1, about 1.414; a plain average would give
    // 1.5.
    EXPECT_NEAR(canvas->scaleFactor(), std::sqrt(2.0f), 1e-5f);
    scaler->setUiScaleMode(CanvasScaler::ScaleMode::ConstantPixelSize);
    scaler->setConstantScaleFactor(-1.0f);  // refused
    EXPECT_FLOAT_EQ(canvas->scaleFactor(), 1.0f);
}

// The canvas keeps the scaler it found until its node's components change.
TEST_F(RectTransformTest, TheScalerFollowsItsComingAndGoing) {
    EXPECT_FLOAT_EQ(canvas->scaleFactor(), 2.0f);
    scaler->setEnabled(false);
    EXPECT_FLOAT_EQ(canvas->scaleFactor(), 1.0f);
    scaler->setEnabled(true);
    EXPECT_FLOAT_EQ(canvas->scaleFactor(), 2.0f);
    Object::destroy(scaler);
    // The check waits for a step after destroy(), so it does not depend on the scaler vanishing at
    // once.
    runtime.step();
    EXPECT_FLOAT_EQ(canvas->scaleFactor(), 1.0f);
    // With no scaler the scale is 1, and the canvas measures the screen in plain pixels.
    EXPECT_EQ(canvas->size(), Vector2(1080.0f, 1920.0f));
    auto* other = root->addComponent<CanvasScaler>();
    other->setUiScaleMode(CanvasScaler::ScaleMode::ConstantPixelSize);
    other->setConstantScaleFactor(3.0f);
    EXPECT_FLOAT_EQ(canvas->scaleFactor(), 3.0f);
}

TEST_F(RectTransformTest, ExpandKeepsTheWholeReferenceOnScreenAndShrinkFillsIt) {
    scaler->setScreenMatchMode(CanvasScaler::ScreenMatchMode::Expand);
    Screen::setResolution(1920, 1080);  // landscape: the height decides, the canvas grows wide
    // The ratios are 1920 / 540 = 3.56 and 1080 / 960 = 1.125. Expand takes the smaller one, so
    // the width becomes 1920 / 1.125 = 1706.67 units.
    EXPECT_FLOAT_EQ(canvas->scaleFactor(), 1.125f);
    EXPECT_NEAR(canvas->size().x, 1706.67f, 0.01f);
    EXPECT_NEAR(canvas->size().y, 960.0f, 0.01f);
    Screen::setResolution(1080, 2400);  // a tall phone: the width decides, the canvas grows tall
    EXPECT_FLOAT_EQ(canvas->scaleFactor(), 2.0f);
    EXPECT_NEAR(canvas->size().y, 1200.0f, 0.01f);
    scaler->setScreenMatchMode(CanvasScaler::ScreenMatchMode::Shrink);
    // Shrink takes the larger of 1080 / 540 = 2 and 2400 / 960 = 2.5, which leaves 1080 / 2.5 =
    // 432 units of width, less than the reference.
    EXPECT_FLOAT_EQ(canvas->scaleFactor(), 2.5f);
    EXPECT_NEAR(canvas->size().x, 432.0f, 0.01f);
}

TEST_F(RectTransformTest, AnchorsPivotAndCorners) {
    SceneNode* panel = SceneNode::create("Panel", root);
    auto* pr = panel->addComponent<RectTransform>();
    pr->setAnchorMin({0.0f, 0.0f});
    pr->setAnchorMax({1.0f, 0.0f});  // stretched along the bottom edge
    pr->setPivot({0.5f, 0.0f});
    pr->setSizeDelta({-40.0f, 100.0f});
    pr->setAnchoredPosition({0.0f, 10.0f});
    // The size delta adds to the span between the anchors: 540 - 40 = 500 wide, and 0 + 100 high
    // because both anchors share one height.
    EXPECT_EQ(pr->rect().size(), Vector2(500.0f, 100.0f));
    // The lower left corner from the canvas's centre: half the width gives x = -250, and 10 above
    // the bottom edge at -480 gives y = -470.
    EXPECT_EQ(pr->rectInParent().position(), Vector2(-250.0f, -470.0f));

    SceneNode* button = SceneNode::create("Button", panel);
    auto* br = button->addComponent<RectTransform>();
    br->setAnchorMin({1.0f, 1.0f});
    br->setAnchorMax({1.0f, 1.0f});
    br->setPivot({1.0f, 1.0f});
    br->setSizeDelta({50.0f, 20.0f});
    // Corner 0 is the lower left and corner 2 the upper right. The size of 50 x 20 units covers
    // 100 x 40 pixels, hence 940 and 180 for corner 0.
    const auto corners = br->getWorldCorners();  // screen pixels, scale 2
    EXPECT_NEAR(corners[2].x, 1040.0f, 1e-3f);   // (540 - 20) * 2
    EXPECT_NEAR(corners[2].y, 220.0f, 1e-3f);    // (10 + 100) * 2
    EXPECT_NEAR(corners[0].x, 940.0f, 1e-3f);
    EXPECT_NEAR(corners[0].y, 180.0f, 1e-3f);

    Vector2 local;
    ASSERT_TRUE(RectTransform::screenPointToLocalPointInRectangle(*br, {1040.0f, 220.0f}, local));
    // Local points count from the pivot, which here is the upper right corner itself.
    EXPECT_EQ(local, Vector2(0.0f, 0.0f));
    EXPECT_TRUE(RectTransform::rectangleContainsScreenPoint(*br, {1000.0f, 200.0f}));
    EXPECT_FALSE(RectTransform::rectangleContainsScreenPoint(*br, {900.0f, 200.0f}));

    button->transform().setLocalScale({2.0f, 2.0f, 1.0f});  // grows from its pivot
    // Doubled, the button reaches 200 pixels left of its pivot, from 1040 to 840, so x = 900 now
    // falls inside.
    EXPECT_TRUE(RectTransform::rectangleContainsScreenPoint(*br, {900.0f, 200.0f}));
    button->transform().setLocalEulerAngles({0.0f, 0.0f, 90.0f});
    ASSERT_TRUE(br->screenToLocal({1040.0f, 220.0f}, local));
    EXPECT_NEAR(local.x, 0.0f, 1e-3f);
    Vector2 back;
    ASSERT_TRUE(br->localToScreen({-10.0f, -5.0f}, back));
    ASSERT_TRUE(br->screenToLocal(back, local));
    EXPECT_EQ(local, Vector2(-10.0f, -5.0f));
}

TEST_F(RectTransformTest, LocalPositionAndAnchoredPositionMoveTogether) {
    SceneNode* n = SceneNode::create("Corner", root);
    auto* r = n->addComponent<RectTransform>();
    r->setAnchorMin({1.0f, 1.0f});  // the upper right corner
    r->setAnchorMax({1.0f, 1.0f});
    r->setAnchoredPosition({-20.0f, -30.0f});
    // The anchor lies at (270, 480) from the canvas's centre, and the anchored position is added
    // to it.
    EXPECT_EQ(Vector2(n->transform().localPosition()), Vector2(250.0f, 450.0f));
    n->transform().setLocalPosition({0.0f, 0.0f, 5.0f});  // the canvas's centre
    EXPECT_EQ(r->anchoredPosition(), Vector2(-270.0f, -480.0f));
    r->setAnchoredPosition({-20.0f, -30.0f});
    // An anchored position sets x and y only; the depth given through the transform has to survive
    // it.
    EXPECT_FLOAT_EQ(n->transform().localPosition().z, 5.0f);
    Screen::setResolution(1080, 2400);  // the canvas grows to 540 x 1200: the node keeps to its corner
    EXPECT_EQ(r->anchoredPosition(), Vector2(-20.0f, -30.0f));
    Vector2 screen;
    ASSERT_TRUE(r->localToScreen({0.0f, 0.0f}, screen));
    // The corner is now at (540, 1200) units, so the node is at (520, 1170), times the scale of 2.
    EXPECT_EQ(screen, Vector2(1040.0f, 2340.0f));
}

TEST_F(RectTransformTest, NoCanvasMeansNoScreenPoint) {
    SceneNode* loose = SceneNode::create("Loose");
    auto* r = loose->addComponent<RectTransform>();
    Vector2 local;
    EXPECT_FALSE(r->screenToLocal({1.0f, 1.0f}, local));
    EXPECT_EQ(r->canvas(), nullptr);
}

}  // namespace
}  // namespace engine
