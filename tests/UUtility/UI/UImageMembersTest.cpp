/*
 * Tests the components that act on a UI image: played once, looped, toggled, picked by index and
 * rotated. The make helper builds an object with an image and the component under test, and the
 * tests then step the runtime and translate the shown sprite back to its index in mList. One
 * engine step is 0.1 s of game time at time scale 1, which the expected sequences rely on. Several
 * tests depend on whether the image exists before the component is created or before its first
 * frame.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "Assets/Scripts/UUtility/UI/UImageAnimateScript.h"
#include "Assets/Scripts/UUtility/UI/UImageChangeScript.h"
#include "Assets/Scripts/UUtility/UI/UImageRepeatAnimateScript.h"
#include "Assets/Scripts/UUtility/UI/UImageRotateScript.h"
#include "Assets/Scripts/UUtility/UI/UImageToggleScript.h"
#include "engine/core/Object.h"
#include "engine/core/SceneNode.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "tests/UUtility/UI/AnimationRuntimeFixture.h"

namespace Assets::Scripts::UUtility::test {
namespace {

using UI::UImageAnimateScript;
using UI::UImageChangeScript;
using UI::UImageRepeatAnimateScript;
using UI::UImageRotateScript;
using UI::UImageToggleScript;
using SpriteList = std::vector<std::shared_ptr<engine::Sprite>>;

class UImageMembersTest : public AnimationRuntimeFixture {
protected:
    // An image control and the component T on a new object.
    template <class T>
    T* make() {
        // The image is added before the component, so a component that looks for it on creation
        // finds it. mImage then refers to the newest object, so shown() follows the latest make
        // call.
        engine::SceneNode* node = engine::SceneNode::create("Image");
        mImage = node->addComponent<engine::Image>();
        return node->addComponent<T>();
    }

    int shown() const { return indexOf(mList, mImage->sprite()); }

    std::vector<int> shownAfterEachFrame(int pFrames) {
        std::vector<int> list;
        for (int i = 0; i < pFrames; ++i) {
            mRuntime.step();
            list.push_back(shown());
        }
        return list;
    }

    SpriteList mList = sprites("Picture", 4);
    engine::Image* mImage = nullptr;
};

TEST_F(UImageMembersTest, AnimatePlaysForwardAndBackwardAndStopsAsSoonAsTheEndIsShown) {
    auto* animate = make<UImageAnimateScript>();
    animate->Sprites = mList;
    animate->FrameDuration = 0.1f;
    // Playing before this step would work with a picture count that has not been taken yet.
    mRuntime.step();  // the first frame takes the image and the count

    // Picture 0 appears within the call, so the three remaining pictures need only three steps of
    // 0.1 s.
    animate->playForward();
    EXPECT_EQ(shown(), 0);
    EXPECT_EQ(shownAfterEachFrame(2), (std::vector<int>{1, 2}));
    EXPECT_TRUE(animate->mIsPlaying);
    EXPECT_EQ(shownAfterEachFrame(1), std::vector<int>{3});
    EXPECT_FALSE(animate->mIsPlaying) << "stopped in the frame that showed the last picture";
    EXPECT_EQ(animate->mCurrentSpriteIndex, 3);

    mImage->setEnabled(false);  // the enabled flag is not consulted
    // Backward play starts at picture 3 at once; the fourth step repeats 0 because play ended when
    // 0 appeared.
    animate->playBackward();
    EXPECT_EQ(shown(), 3);
    EXPECT_EQ(shownAfterEachFrame(4), (std::vector<int>{2, 1, 0, 0}));
    EXPECT_FALSE(animate->mIsPlaying);
    EXPECT_EQ(animate->mCurrentSpriteIndex, 0);

    // Valid indexes are 0 to 3, so one past the end and -1 both leave picture 0 in place.
    animate->setImageByIndex(4);
    animate->setImageByIndex(-1);
    EXPECT_EQ(shown(), 0);
}

TEST_F(UImageMembersTest, AnimateWithOnePictureOrNoneStopsAtOnce) {
    // With no picture or a single one, the first picture is also the end in both directions, so
    // one step must be enough to stop.
    for (const int count : {0, 1}) {
        auto* animate = make<UImageAnimateScript>();
        animate->Sprites = SpriteList(mList.begin(), mList.begin() + count);
        mRuntime.step();
        animate->playForward();
        mRuntime.step();
        EXPECT_FALSE(animate->mIsPlaying) << count;
        animate->playBackward();
        mRuntime.step();
        EXPECT_FALSE(animate->mIsPlaying) << count;
    }
}

TEST_F(UImageMembersTest, AnimateTestPlaysForwardAfterThreeAndAHalfSeconds) {
    auto* animate = make<UImageAnimateScript>();
    animate->Sprites = mList;
    mRuntime.step();
    animate->startRoutine(animate->test());
    // 34 steps make 3.4 s, just short of the wait. The two further steps reach 3.6 s, so the check
    // does not hang on the exact frame in which 3.5 s is reached.
    mRuntime.step(34);
    EXPECT_FALSE(animate->mIsPlaying);
    EXPECT_EQ(mImage->sprite(), nullptr);
    mRuntime.step(2);
    EXPECT_TRUE(animate->mIsPlaying);
    EXPECT_EQ(shown(), 0);
}

TEST_F(UImageMembersTest, RepeatLoopsOnlyWhileTheImageIsEnabledAndAnimating) {
    auto* repeat = make<UImageRepeatAnimateScript>();
    repeat->Sprites = SpriteList(mList.begin(), mList.begin() + 2);
    repeat->setFrameDuration(0.16f);
    // The gathered times 0.1, 0.2, 0.3 and 0.4 s divided by 0.16 give frames 0, 1, 1 and 2, and
    // with two sprites frame 2 wraps to 0.
    EXPECT_EQ(shownAfterEachFrame(4), (std::vector<int>{0, 1, 1, 0}));
    mImage->setEnabled(false);
    EXPECT_EQ(shownAfterEachFrame(2), (std::vector<int>{0, 0}));
    mImage->setEnabled(true);
    repeat->setIsAnimate(false);
    EXPECT_FALSE(repeat->getIsAnimate());
    EXPECT_EQ(shownAfterEachFrame(2), (std::vector<int>{0, 0}));
    // Time stood still at 0.4 s during both pauses, so the next steps are 0.5 and 0.6 s; both fall
    // in frame 3, which wraps to 1.
    repeat->setIsAnimate(true);
    EXPECT_EQ(shownAfterEachFrame(2), (std::vector<int>{1, 1}));

    repeat->Sprites.clear();
    // The count is stored apart from the list, so emptying the list alone would leave the old
    // count in use.
    repeat->mSpriteCount = 0;
    EXPECT_EQ(shownAfterEachFrame(3), (std::vector<int>{1, 1, 1}))
        << "an empty list leaves the picture alone";
}

TEST_F(UImageMembersTest, ToggleTakesItsImageOnCreationAndSetsThePictureOfTheFlag) {
    auto* toggle = engine::SceneNode::create("Early")->addComponent<UImageToggleScript>();
    toggle->node().addComponent<engine::Image>();
    EXPECT_FALSE(toggle->mImage) << "the image was added after the toggle's creation";

    engine::SceneNode* node = engine::SceneNode::create("SoundButton");
    // Building the object while inactive lets the image and both sprites be in place before the
    // toggle becomes active. Activation by itself must not set a picture.
    node->setActive(false);
    mImage = node->addComponent<engine::Image>();
    toggle = node->addComponent<UImageToggleScript>();
    toggle->PSpriteOn = mList[0];
    toggle->PSpriteOff = mList[1];
    node->setActive(true);
    EXPECT_EQ(toggle->mImage, mImage);
    EXPECT_EQ(mImage->sprite(), nullptr);

    // The flag starts as on, so the first switch turns it off and shows the second picture.
    toggle->switchImage();
    EXPECT_FALSE(toggle->PIsOffOrOn);
    EXPECT_EQ(shown(), 1);
    toggle->setImageOn();
    EXPECT_EQ(shown(), 0);
    // A foreign picture is put in to show that the call applies the flag's picture again although
    // the flag has not changed.
    mImage->setSprite(mList[3]);
    toggle->reflashImageByIsOn();
    EXPECT_EQ(shown(), 0);
    toggle->setImageOff();
    EXPECT_EQ(shown(), 1);
    toggle->setImageOffOrOn(true);
    EXPECT_EQ(shown(), 0);
}

TEST_F(UImageMembersTest, ChangeStoresTheIndexAndRepointsAMissingImage) {
    auto* change = make<UImageChangeScript>();
    change->PSprites = SpriteList(mList.begin(), mList.begin() + 3);
    change->reflashImageByIndex(2);  // before the first frame: the image is not taken yet
    EXPECT_EQ(countLog("re-point Image", engine::LogType::Log), 1u);
    EXPECT_EQ(shown(), 2);

    // The index is stored even when it lies outside the list; only the picture change is skipped.
    change->reflashImageByIndex(3);
    EXPECT_EQ(change->PSelectedIndex, 3);
    EXPECT_EQ(shown(), 2) << "outside the list: nothing";
    change->PSelectedIndex = 1;
    change->reflashImageByIndex();
    EXPECT_EQ(shown(), 1);
    // The image found by the first call was kept, so the later calls did not search again.
    EXPECT_EQ(countLog("re-point Image", engine::LogType::Log), 1u);

    // With the image gone the component searches once more, finds nothing and must return without
    // touching a picture.
    engine::Object::destroyImmediate(mImage);
    change->reflashImageByIndex(0);
    EXPECT_EQ(countLog("re-point Image", engine::LogType::Log), 2u);
    EXPECT_FALSE(change->mImage);
}

TEST_F(UImageMembersTest, RotateTurnsClockwiseThreeHundredDegreesASecondOfGameTime) {
    auto* rotate = engine::SceneNode::create("Early")->addComponent<UImageRotateScript>();
    rotate->node().addComponent<engine::Image>();
    EXPECT_FALSE(rotate->mImage) << "taken on creation, before the image was added";
    engine::SceneNode* node = engine::SceneNode::create("Spinner");
    node->setActive(false);
    node->addComponent<engine::Image>();
    rotate = node->addComponent<UImageRotateScript>();
    node->setActive(true);
    ASSERT_TRUE(rotate->mImage);

    mRuntime.step();
    // One step turns by -30 degrees, which reads as 330 because the angle is reported within a
    // full turn.
    EXPECT_NEAR(node->transform().localEulerAngles().z, 330.0f, 1e-3f);
    mRuntime.step(9);
    EXPECT_NEAR(node->transform().localEulerAngles().z, 60.0f, 1e-2f);  // -300 degrees
    engine::Time::setTimeScale(0.0f);
    mRuntime.step(3);
    EXPECT_NEAR(node->transform().localEulerAngles().z, 60.0f, 1e-2f);
    engine::Time::setTimeScale(1.0f);
    // A negative speed reverses the turn: -1 adds 6 degrees in a 0.1 s step, from 60 to 66.
    rotate->PRotateSpeed = -1.0f;
    mRuntime.step();
    EXPECT_NEAR(node->transform().localEulerAngles().z, 66.0f, 1e-2f);
}

}  // namespace
}  // namespace Assets::Scripts::UUtility::test
