/*
 * Tests the components that act on a sprite renderer: played once, looped, walking, toggled and
 * picked by index. As in the image tests, make builds the object, and the tests step the runtime
 * in units of 0.1 s and compare the shown sprite with its position in a list. The timed components
 * gather time only while they are allowed to run, so pauses are checked by resuming and looking
 * for the sequence to continue. The toggle and index components act within the call and need no
 * step.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "Assets/Scripts/UUtility/UI/USpriteAnimateScript.h"
#include "Assets/Scripts/UUtility/UI/USpriteChangeScript.h"
#include "Assets/Scripts/UUtility/UI/USpriteRepeatAnimateScript.h"
#include "Assets/Scripts/UUtility/UI/USpriteToggleScript.h"
#include "Assets/Scripts/UUtility/UI/USpriteWalkScript.h"
#include "engine/core/Object.h"
#include "engine/core/SceneNode.h"
#include "engine/core/Time.h"
#include "engine/render/SpriteRenderer.h"
#include "tests/UUtility/UI/AnimationRuntimeFixture.h"

namespace Assets::Scripts::UUtility::test {
namespace {

using CUtility::Enum::CEnumDirection;
using UI::USpriteAnimateScript;
using UI::USpriteChangeScript;
using UI::USpriteRepeatAnimateScript;
using UI::USpriteToggleScript;
using UI::USpriteWalkScript;
using SpriteList = std::vector<std::shared_ptr<engine::Sprite>>;

class USpriteMembersTest : public AnimationRuntimeFixture {
protected:
    // A sprite renderer and the component T on a new object.
    template <class T>
    T* make() {
        engine::SceneNode* node = engine::SceneNode::create("Sprite");
        // The renderer comes before the component, so it is already there when the component looks
        // for it. Calling make again moves mRenderer on to the newest object.
        mRenderer = node->addComponent<engine::SpriteRenderer>();
        return node->addComponent<T>();
    }

    // The index in pList of the sprite shown after each of pFrames engine frames.
    std::vector<int> shownAfterEachFrame(const SpriteList& pList, int pFrames) {
        std::vector<int> shown;
        for (int i = 0; i < pFrames; ++i) {
            mRuntime.step();
            shown.push_back(indexOf(pList, mRenderer->sprite()));
        }
        return shown;
    }

    SpriteList mList = sprites("Frame", 4);
    engine::SpriteRenderer* mRenderer = nullptr;
};

TEST_F(USpriteMembersTest, AnimateShowsTheListOnceThenStopsAndRunsTheEndAction) {
    auto* animate = make<USpriteAnimateScript>();
    animate->PSprites = mList;
    animate->setFrameDuration(0.2f);
    int ends = 0;
    animate->setActionAnimateEnd(
        [&ends, this] { ends += indexOf(mList, mRenderer->sprite()) == 3 ? 1 : 100; });
    mRuntime.step();  // the first frame takes the renderer and the count
    EXPECT_EQ(animate->mSpriteCount, 4);

    animate->playAnimate();
    EXPECT_EQ(indexOf(mList, mRenderer->sprite()), 0);
    // The call itself shows picture 0, and a new picture comes with every second step: 1 at 0.2 s,
    // 2 at 0.4 s and 3 at 0.6 s.
    EXPECT_EQ(shownAfterEachFrame(mList, 7), (std::vector<int>{0, 1, 1, 2, 2, 3, 3}));
    EXPECT_EQ(ends, 0);
    // The last picture gets its full 0.2 s before play ends at 0.8 s. The image variant differs
    // here, as it stops in the very frame that shows its last picture.
    mRuntime.step();  // one frame duration after 3 appeared
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(animate->mIsPlaying);
    mRuntime.step(5);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(indexOf(mList, mRenderer->sprite()), 3);

    animate->setSpriteByIndex(4);
    animate->setSpriteByIndex(-1);
    EXPECT_EQ(indexOf(mList, mRenderer->sprite()), 3) << "indexes outside the list are ignored";
    animate->setSpriteByIndex(1);
    EXPECT_EQ(indexOf(mList, mRenderer->sprite()), 1);
}

TEST_F(USpriteMembersTest, AnimateHoldsWhileTheRendererIsDisabled) {
    auto* animate = make<USpriteAnimateScript>();
    animate->PSprites = mList;
    animate->PFrameDuration = 0.1f;
    mRuntime.step();
    animate->playAnimate();
    // Disabling the renderer holds the play without ending it. The three steps missed are not made
    // up, so it goes on with picture 1.
    mRenderer->setEnabled(false);
    mRuntime.step(3);
    EXPECT_EQ(animate->mCurrentSpriteIndex, 0);
    mRenderer->setEnabled(true);
    EXPECT_EQ(shownAfterEachFrame(mList, 2), (std::vector<int>{1, 2}));
}

TEST_F(USpriteMembersTest, RepeatLoopsByGatheredTimeAndResumesWhereItPaused) {
    auto* repeat = make<USpriteRepeatAnimateScript>();
    repeat->Sprites = SpriteList(mList.begin(), mList.begin() + 3);
    repeat->setFrameDuration(0.16f);  // every sample away from a frame edge
    // The step count times 0.1 s is divided by 0.16: 0.4 s gives 2.5 and picture 2, 0.5 s gives
    // 3.125 and wraps to 0, and 0.7 s gives 4.375 and picture 1.
    EXPECT_EQ(shownAfterEachFrame(mList, 7), (std::vector<int>{0, 1, 1, 2, 0, 0, 1}));

    repeat->setIsAnimate(false);
    EXPECT_FALSE(repeat->getIsAnimate());
    EXPECT_EQ(shownAfterEachFrame(mList, 3), (std::vector<int>{1, 1, 1}));
    repeat->setIsAnimate(true);
    EXPECT_EQ(shownAfterEachFrame(mList, 2), (std::vector<int>{2, 2}));

    // Hiding works through the renderer's enabled flag, and no time is gathered while it is off.
    repeat->hide();
    EXPECT_FALSE(mRenderer->enabled());
    EXPECT_EQ(shownAfterEachFrame(mList, 3), (std::vector<int>{2, 2, 2}));
    repeat->show();
    EXPECT_TRUE(mRenderer->enabled());
    // This is the tenth step that counts: 1.0 / 0.16 is 6.25, and frame 6 of three wraps to 0.
    EXPECT_EQ(shownAfterEachFrame(mList, 1), std::vector<int>{0});
}

// A list without any sprite, or a duration that is not positive, shows nothing and never fails.
TEST_F(USpriteMembersTest, RepeatWithNothingToLoopLeavesThePictureAlone) {
    struct Case {
        int count;
        float duration;
    };
    for (const Case c : {Case{0, 0.5f}, Case{2, 0.0f}, Case{2, -1.0f}}) {
        auto* repeat = make<USpriteRepeatAnimateScript>();
        repeat->Sprites = SpriteList(mList.begin(), mList.begin() + c.count);
        repeat->FrameDuration = c.duration;
        // Picture 3 is in none of the lists used here, so a write by the component would show up
        // as another index.
        mRenderer->setSprite(mList[3]);
        EXPECT_EQ(shownAfterEachFrame(mList, 3), (std::vector<int>{3, 3, 3})) << c.count << " " << c.duration;
    }
}

TEST_F(USpriteMembersTest, WalkAlternatesTheTwoPicturesOfTheDirection) {
    auto* walk = make<USpriteWalkScript>();
    const SpriteList pictures = sprites("Walk", 8);
    walk->PSpriteUp1 = pictures[0];
    walk->PSpriteUp2 = pictures[1];
    walk->PSpriteDown1 = pictures[2];
    walk->PSpriteDown2 = pictures[3];
    walk->PSpriteLeft1 = pictures[4];
    walk->PSpriteLeft2 = pictures[5];
    walk->PSpriteRight1 = pictures[6];
    walk->PSpriteRight2 = pictures[7];
    mRenderer->setSprite(mList[0]);

    mRuntime.step(2);
    EXPECT_EQ(mRenderer->sprite(), mList[0]) << "no direction leaves the picture alone";

    walk->setCEnumDirection(CEnumDirection::Left);
    // Steps may have gathered time before the direction was set, so the clock is put back to zero
    // to make the samples predictable.
    walk->mAccSeconds = 0.0f;
    // Left1 for 0.3 s, then Left2 for 0.3 s, and so on (sampled away from the edges).
    const std::vector<int> shown = shownAfterEachFrame(pictures, 8);
    // Entry i is sampled at (i + 1) * 0.1 s. Entries 2 and 5 fall on the changes at 0.3 and 0.6 s,
    // where float rounding could go either way, so they are left unchecked.
    EXPECT_EQ(shown[0], 4);
    EXPECT_EQ(shown[1], 4);
    EXPECT_EQ(shown[3], 5);
    EXPECT_EQ(shown[4], 5);
    EXPECT_EQ(shown[6], 4);
    EXPECT_EQ(shown[7], 4);

    struct Case {
        CEnumDirection direction;
        int first;
    };
    for (const Case c :
         {Case{CEnumDirection::Up, 0}, Case{CEnumDirection::Down, 2}, Case{CEnumDirection::Right, 6}}) {
        walk->setCEnumDirection(c.direction);
        // The step adds 0.1 s, giving 0.15 s in the first half of the cycle; 0.35 s below becomes
        // 0.45 s in the second half.
        walk->mAccSeconds = 0.05f;
        EXPECT_EQ(shownAfterEachFrame(pictures, 1), std::vector<int>{c.first});
        walk->mAccSeconds = 0.35f;
        EXPECT_EQ(shownAfterEachFrame(pictures, 1), std::vector<int>{c.first + 1});
    }

    walk->setIsAnimate(false);
    EXPECT_FALSE(walk->getIsAnimate());
    const float gathered = walk->mAccSeconds;
    mRuntime.step(4);
    // An exact comparison is right here, because a paused walk adds nothing to the value.
    EXPECT_EQ(walk->mAccSeconds, gathered);
}

TEST_F(USpriteMembersTest, ToggleSetsTheSpriteOfTheFlagEveryTime) {
    auto* toggle = make<USpriteToggleScript>();
    toggle->P_SpriteOn = mList[0];
    toggle->P_SpriteOff = mList[1];
    EXPECT_EQ(toggle->mSpriteRenderer, mRenderer);
    EXPECT_EQ(mRenderer->sprite(), nullptr) << "enabling alone shows nothing";

    toggle->setSpriteOff();
    EXPECT_EQ(mRenderer->sprite(), mList[1]);
    toggle->switchSprite();
    EXPECT_TRUE(toggle->mIsOffOrOn);
    EXPECT_EQ(mRenderer->sprite(), mList[0]);
    // Another picture is put in while the flag is already on, so a setter that returned early on
    // an unchanged flag would fail the next check.
    mRenderer->setSprite(mList[3]);
    toggle->setSpriteOn();
    EXPECT_EQ(mRenderer->sprite(), mList[0]) << "set even when the flag was already on";
    toggle->setSpriteOffOrOn(false);
    EXPECT_EQ(mRenderer->sprite(), mList[1]);
    mRenderer->setSprite(nullptr);
    toggle->reflashSpriteByIsOn();
    EXPECT_EQ(mRenderer->sprite(), mList[1]);
}

TEST_F(USpriteMembersTest, ChangeShowsTheListElementOnlyForIndexesInside) {
    auto* change = make<USpriteChangeScript>();
    change->PSprites = SpriteList(mList.begin(), mList.begin() + 2);
    // No frame has run yet, so the renderer must already be known by the time of this call.
    change->reflashSpriteByIndex(1);
    EXPECT_EQ(mRenderer->sprite(), mList[1]);
    // The list holds two sprites, so 2 is the first index past its end.
    change->reflashSpriteByIndex(2);
    change->reflashSpriteByIndex(-1);
    EXPECT_EQ(mRenderer->sprite(), mList[1]);

    engine::Object::destroyImmediate(mRenderer);
    change->reflashSpriteByIndex(0);  // no renderer: nothing
    EXPECT_FALSE(change->mSpriteRenderer);
}

}  // namespace
}  // namespace Assets::Scripts::UUtility::test
