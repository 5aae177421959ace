/*
 * Checks the drawn pictures and the prefabs built from them by using them as a player would: each
 * test instantiates a prefab on the canvas, finds its script, and sends pointer events through the
 * runtime. Full-size buttons placed behind the panels count the clicks that get through, which
 * tells a blocking panel from one that lets the pointer pass. Most checks end on an empty log, so
 * a missing picture or a failed lookup that logs a line shows up as a failure.
 */
#include <gtest/gtest.h>

#include <string>

#include "Assets/Scripts/UUtility/Extend_Kinetra/PanelToastScript.h"
#include "Assets/Scripts/UUtility/Panel/PanelYesNoScript.h"
#include "Assets/Scripts/UUtility/Panel/PanelYesOnlyScript.h"
#include "Assets/Scripts/UUtility/Panel/UPanelPictures.h"
#include "Assets/Scripts/UUtility/Panel/UPanelPrefabs.h"
#include "Assets/Scripts/UUtility/UI/UIJoystickScript.h"
#include "Assets/Scripts/UUtility/Util/UControlUtil.h"
#include "Assets/Scripts/UUtility/Util/UGetChildUtil.h"
#include "engine/core/Object.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneNode.h"
#include "engine/core/Transform.h"
#include "engine/picture/Picture.h"
#include "engine/picture/Pictures.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "tests/UUtility/Panel/PanelCanvasFixture.h"

namespace Assets::Scripts::UUtility::test {
namespace {

using Panel::UPanelPictures;
using Panel::UPanelPrefabs;
using Util::UControlUtil;
using Util::UGetChildUtil;

class UPanelPrefabsTest : public PanelCanvasFixture {
protected:
    UPanelPrefabsTest() { UPanelPrefabs::registerPrefabs(); }

    // Instantiates the prefab under the canvas and runs one frame before returning, so the tests
    // see the node after its first step. The path must have been registered, which the constructor
    // does.
    engine::SceneNode* make(const char* path) {
        engine::SceneNode* node = engine::Object::instantiate(engine::Resources::loadPrefab(path), mCanvas);
        mRuntime.step();
        return node;
    }
    static int fontSizeOf(const engine::SceneNode* node) { return UControlUtil::getText(node)->fontSize(); }
};

TEST_F(UPanelPrefabsTest, PicturesAreDrawnAtTheirSizesWithRoundedCorners) {
    struct Case {
        const char* name;
        int width;
        int height;
    };
    // Expected sizes come from the same constants the drawing code publishes, so a change of size
    // there needs no change here.
    const Case cases[] = {
        {UPanelPictures::kFrame, UPanelPictures::kFrameSize, UPanelPictures::kFrameSize},
        {UPanelPictures::kButtonYes, UPanelPictures::kButtonWidth, UPanelPictures::kButtonHeight},
        {UPanelPictures::kButtonNo, UPanelPictures::kButtonWidth, UPanelPictures::kButtonHeight},
        {UPanelPictures::kToastBack, UPanelPictures::kToastWidth, UPanelPictures::kToastHeight},
        {UPanelPictures::kJoystickRing, UPanelPictures::kRingSize, UPanelPictures::kRingSize},
        {UPanelPictures::kJoystickKnob, UPanelPictures::kKnobSize, UPanelPictures::kKnobSize}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const engine::Picture p = engine::Pictures::make(c.name);
        // The sizes are asserted, not just expected, because the pixel reads below use them as
        // coordinates.
        ASSERT_EQ(p.width(), c.width);
        ASSERT_EQ(p.height(), c.height);
        EXPECT_EQ(p.pixel(0, 0).a, 0) << "the corner is outside the rounded shape";
        EXPECT_GT(p.pixel(c.width / 2, c.height / 2).a, 0) << "the middle is drawn";
        // More than a third of the area must count as drawn, which rules out a picture with only a
        // few pixels in the middle.
        EXPECT_GT(p.countOpaque(0, 0, c.width, c.height, 40), c.width * c.height / 3);
    }
    // The same pixel is read from both button pictures, which share one size, so a difference
    // comes from the colour and not from the position.
    EXPECT_NE(engine::Pictures::make(UPanelPictures::kButtonYes).pixel(48, 36),
              engine::Pictures::make(UPanelPictures::kButtonNo).pixel(48, 36))
        << "yes and no have their own colours";
    EXPECT_TRUE(mLog.empty()) << "no picture is missing";
}

TEST_F(UPanelPrefabsTest, TheYesNoPanelTakesClicksOnItsButtonsOnly) {
    int behind = 0;
    // Created before the panel, so the panel becomes the later child of the canvas and lies in
    // front. At 540 by 960 the button also lies under the point clicked on the veil, so its
    // counter tells whether that click was stopped.
    engine::SceneNode* backButton = engine::SceneNode::create("ButtonBehind", mCanvas);
    backButton->addComponent<engine::RectTransform>()->setSizeDelta({540.0f, 960.0f});
    backButton->addComponent<engine::Image>();
    backButton->addComponent<engine::Button>()->onClick().add([&behind] { ++behind; });

    engine::SceneNode* root = make(UPanelPrefabs::kPanelYesNo);
    auto* panel = root->getComponent<Panel::PanelYesNoScript>();
    ASSERT_NE(panel, nullptr);
    // The references are asserted because the lines below dereference them; a prefab that leaves
    // one unset stops the test here instead of crashing it.
    ASSERT_TRUE(panel->mGameButtonYes && panel->mGameButtonNo && panel->mGameTextTitle &&
                panel->mGameTextHint);
    EXPECT_EQ(fontSizeOf(panel->mGameTextTitle.get()), 32);
    EXPECT_EQ(fontSizeOf(panel->mGameTextHint.get()), 28);
    EXPECT_EQ(UControlUtil::getButtonText(panel->mGameButtonYes.get())->fontSize(), 30);
    EXPECT_TRUE(UGetChildUtil::getChildComponent<engine::Image>(root, "GroupBack", "ImageFrame")->sliced());

    int yes = 0;
    int no = 0;
    panel->show(
        "Restart?", "The run starts again", [&yes] { ++yes; }, [&no] { ++no; });
    click(270.0f, 900.0f);  // on the veil, away from the card
    EXPECT_EQ(behind, 0) << "the veil covers what is behind the panel";
    EXPECT_TRUE(panel->mGameGroupBack->activeSelf());
    clickNode(*panel->mGameButtonYes);
    EXPECT_EQ(yes, 1);
    EXPECT_FALSE(panel->mGameGroupBack->activeSelf());

    // The click on Yes has hidden the panel, so it must be shown again before No can be clicked.
    panel->show(
        "Restart?", "The run starts again", [&yes] { ++yes; }, [&no] { ++no; });
    clickNode(*panel->mGameButtonNo);
    // Still 1: the No button runs only its own action, and the second show does not run the Yes
    // action by itself.
    EXPECT_EQ(yes, 1);
    EXPECT_EQ(no, 1);
    // The same point as the first click. The veil stopped it then and behind stayed 0; now the
    // group is inactive and the button behind counts 1.
    click(270.0f, 900.0f);
    EXPECT_EQ(behind, 1) << "a hidden panel lets the pointer through";
    EXPECT_TRUE(mLog.empty());
}

TEST_F(UPanelPrefabsTest, TheYesOnlyPanelTakesAClickOnItsButton) {
    engine::SceneNode* root = make(UPanelPrefabs::kPanelYesOnly);
    auto* panel = root->getComponent<Panel::PanelYesOnlyScript>();
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(panel->mTextTitle && panel->mTextHint && panel->mGameButtonYesOnly);
    int understood = 0;
    // This form of show takes no button text, so the button carries the default one checked on the
    // next line.
    panel->show("New record", "12 345 points", [&understood] { ++understood; });
    EXPECT_EQ(UControlUtil::getButtonText(panel->mGameButtonYesOnly.get())->text(), "了解");
    clickNode(*panel->mGameButtonYesOnly);
    EXPECT_EQ(understood, 1);
    EXPECT_FALSE(panel->mGameGroupBack->activeSelf());
    EXPECT_TRUE(mLog.empty());
}

TEST_F(UPanelPrefabsTest, TheToastShowsAndLetsThePointerThrough) {
    int behind = 0;
    // A button under the toast, created first so that the toast lies in front of it. Its counter
    // shows whether a click on the toast reaches what is behind.
    engine::SceneNode* backButton = engine::SceneNode::create("ButtonBehind", mCanvas);
    backButton->addComponent<engine::RectTransform>()->setSizeDelta({540.0f, 960.0f});
    backButton->addComponent<engine::Image>();
    backButton->addComponent<engine::Button>()->onClick().add([&behind] { ++behind; });

    engine::SceneNode* root = make(UPanelPrefabs::kPanelToast);
    auto* toast = root->getComponent<Extend_Kinetra::PanelToastScript>();
    ASSERT_NE(toast, nullptr);
    ASSERT_TRUE(toast->mCanvasGroup && toast->mTextToast);
    // A new toast is hidden until toast() is called, so the active state checked further down
    // comes from that call.
    EXPECT_FALSE(toast->mGameGroupBack->activeSelf());
    toast->toast("Shield!");
    mRuntime.step();
    EXPECT_TRUE(toast->mGameGroupBack->activeSelf());
    EXPECT_EQ(toast->mTextToast->text(), "Shield!");
    EXPECT_EQ(toast->mTextToast->fontSize(), UPanelPrefabs::kToastFontSize);
    // The click is aimed at the toast while it is shown; unlike the veil of the yes/no panel, it
    // must not take the click, so the button behind counts it.
    clickNode(*toast->mGameGroupBack);
    EXPECT_EQ(behind, 1);
    EXPECT_TRUE(mLog.empty());
}

TEST_F(UPanelPrefabsTest, TheJoystickFollowsAPressAndADrag) {
    engine::SceneNode* root = make(UPanelPrefabs::kJoystick);
    auto* joystick = root->getComponent<UI::UIJoystickScript>();
    ASSERT_NE(joystick, nullptr);
    ASSERT_TRUE(joystick->ImgBg && joystick->ImgJoystick);
    EXPECT_EQ(joystick->radius, UPanelPrefabs::kJoystickRadius);
    // With the centre at x = 160 and the knob's full reach of 80, an offset of 40 gives 40 / 80 =
    // 0.5 on the x axis.
    mInput->pointerDown(200.0f, 180.0f);  // 40 right of the centre
    mRuntime.step();
    EXPECT_EQ(joystick->InputVector(), engine::Vector3(0.5f, 0.0f, 0.0f));
    // Straight above the centre and 220 away, far beyond the reach. The vector is limited to
    // length 1 and the knob stops at 80, while x returns to 0 because the pointer is back on the
    // centre line.
    mInput->pointerMove(160.0f, 400.0f);
    // Pointer events are followed by a step before the joystick is read, so that the frame has
    // handled them.
    mRuntime.step();
    EXPECT_EQ(joystick->InputVector(), engine::Vector3(0.0f, 1.0f, 0.0f));
    EXPECT_EQ(joystick->ImgJoystick->node().transform().localPosition(), engine::Vector3(0.0f, 80.0f, 0.0f));
    mInput->pointerUp(160.0f, 400.0f);
    mRuntime.step();
    EXPECT_TRUE(mLog.empty());
}

}  // namespace
}  // namespace Assets::Scripts::UUtility::test
