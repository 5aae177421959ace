/*
 * Tests a component that plays named sprite sequences on a renderer, with loops, counted passes
 * and actions tied to frames. Enabling it turns the list of sequences into lookup tables keyed by
 * type and frame; a play call shows frame 0 at once, and later steps gather game time and move on
 * by at most one frame. One engine step is 0.1 s at time scale 1, so Normal advances on each step
 * and Fast on every second one. Tests read the renderer's sprite, the component's state, the
 * recorded events or the log.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Assets/Scripts/UUtility/UI/USpriteCustomAnimateScript.h"
#include "engine/core/Object.h"
#include "engine/core/SceneNode.h"
#include "engine/core/Time.h"
#include "engine/render/SpriteRenderer.h"
#include "tests/UUtility/UI/AnimationRuntimeFixture.h"

namespace Assets::Scripts::UUtility::test {
namespace {

using UI::AParam;
using UI::USpriteCustomAnimateScript;
using SpriteList = std::vector<std::shared_ptr<engine::Sprite>>;

class USpriteCustomAnimateScriptTest : public AnimationRuntimeFixture {
protected:
    // An object with a renderer and the component, its sequences "Normal" (3 frames of 0.1 s) and
    // "Fast" (2 frames of 0.2 s) set before it is enabled.
    USpriteCustomAnimateScriptTest() {
        engine::SceneNode* node = engine::SceneNode::create("Boss");
        // The tables are filled on enabling, so the object stays inactive until the sequences are
        // set. mNormal and mFast are usable here because member initialisers run before the
        // constructor body.
        node->setActive(false);
        mRenderer = node->addComponent<engine::SpriteRenderer>();
        mAnimate = node->addComponent<USpriteCustomAnimateScript>();
        mAnimate->PListAParam = {AParam{"Normal", 0.1f, mNormal}, AParam{"Fast", 0.2f, mFast}};
        node->setActive(true);
    }

    // A sprite that is not in the Normal list gives -1, which one test below uses to recognise a
    // replaced sprite.
    int shownNormal() const { return indexOf(mNormal, mRenderer->sprite()); }

    // The Normal frame shown after each of pFrames engine frames.
    std::vector<int> stepNormal(int pFrames) {
        std::vector<int> shown;
        for (int i = 0; i < pFrames; ++i) {
            mRuntime.step();
            shown.push_back(shownNormal());
        }
        return shown;
    }

    SpriteList mNormal = sprites("Normal", 3);
    SpriteList mFast = sprites("Fast", 2);
    engine::SpriteRenderer* mRenderer = nullptr;
    USpriteCustomAnimateScript* mAnimate = nullptr;
};

TEST_F(USpriteCustomAnimateScriptTest, EnableFillsTheFrameTableByFrameKey) {
    EXPECT_EQ(mAnimate->mSpriteRenderer, mRenderer);
    // Three Normal frames and two Fast frames share one table, which works because the key joins
    // type and index, as in Normal_2.
    EXPECT_EQ(mAnimate->mCDictStringSprite.size(), 5u);
    EXPECT_EQ(mAnimate->mCDictStringSprite.get("Normal_2"), mNormal[2]);
    EXPECT_EQ(mAnimate->mCDictStringSprite.get("Fast_1"), mFast[1]);
    EXPECT_FLOAT_EQ(mAnimate->mCDictAnimateType_AParam.get("Fast").FrameDuration, 0.2f);
    EXPECT_EQ(USpriteCustomAnimateScript::frameKey("Normal", 0), "Normal_0");
    EXPECT_EQ(mAnimate->getMaxFrameIndex("Normal"), 2);
    EXPECT_EQ(mAnimate->getMaxFrameIndex("Fast"), 1);
    // The highest index is the frame count less one, so a type without frames gives -1.
    EXPECT_EQ(mAnimate->getMaxFrameIndex("Missing"), -1);
}

TEST_F(USpriteCustomAnimateScriptTest, LoopShowsEachFrameForItsDurationAndStandsStillAtTimeScaleZero) {
    mAnimate->playAnimateLoop("Normal");
    EXPECT_EQ(shownNormal(), 0) << "frame 0 is shown at once";
    // -1 stands for a loop without end, while a counted play runs down to 0.
    EXPECT_EQ(mAnimate->getPlayRemainTimes(), -1);
    EXPECT_EQ(stepNormal(7), (std::vector<int>{1, 2, 0, 1, 2, 0, 1}));

    // At scale 0 a step adds no game time, so frame 1 stays; afterwards the loop goes on with
    // frame 2 and does not start over.
    engine::Time::setTimeScale(0.0f);
    EXPECT_EQ(stepNormal(5), (std::vector<int>{1, 1, 1, 1, 1}));
    EXPECT_EQ(mAnimate->getFrameIndex(), 1);
    engine::Time::setTimeScale(1.0f);
    EXPECT_EQ(stepNormal(2), (std::vector<int>{2, 0}));
}

TEST_F(USpriteCustomAnimateScriptTest, EachTypeKeepsItsOwnFrameDuration) {
    mAnimate->playAnimateLoop("Fast");
    std::vector<int> shown;
    for (int i = 0; i < 6; ++i) {
        mRuntime.step();
        shown.push_back(indexOf(mFast, mRenderer->sprite()));
    }
    // Frame 1 appears when 0.2 s have gathered, on the second step, and the wrap to 0 follows on
    // the fourth, at 0.4 s.
    EXPECT_EQ(shown, (std::vector<int>{0, 1, 1, 0, 0, 1}));
    EXPECT_FLOAT_EQ(mAnimate->mFrameDuration, 0.2f);
}

TEST_F(USpriteCustomAnimateScriptTest, CountedPassesEndOnTheLastFrameWithIndexZero) {
    mAnimate->playAnimate("Normal", 2);
    // Frame 0 of the first pass is shown by the call itself, so five steps finish the two passes.
    // From the sixth step on the last frame stays.
    EXPECT_EQ(stepNormal(9), (std::vector<int>{1, 2, 0, 1, 2, 2, 2, 2, 2}));
    EXPECT_EQ(mAnimate->getPlayRemainTimes(), 0);
    // Picture and index differ after the end: the renderer still shows frame 2 while the index is
    // back at 0. Code that asks for the index cannot tell from it which frame is visible.
    EXPECT_EQ(mAnimate->getFrameIndex(), 0);
    EXPECT_EQ(mAnimate->getAnimateType(), std::optional<std::string>("Normal"));

    mAnimate->playAnimateOnce("Normal");
    EXPECT_EQ(shownNormal(), 0) << "a new play starts over from frame 0";
    EXPECT_EQ(stepNormal(4), (std::vector<int>{1, 2, 2, 2}));
}

// Fixes actions on Normal that record their name and the frame shown when they run.
class USpriteCustomAnimateActionTest : public USpriteCustomAnimateScriptTest {
protected:
    USpriteCustomAnimateActionTest() {
        mAnimate->addActionToFrameFront("Normal", 0, record("front0"));
        mAnimate->addActionToFrameFront("Normal", 1, record("front1"));
        // The last frame is worked out from the filled tables, index 2 for Normal, so the
        // sequences must be enabled before this call.
        mAnimate->addActionToTypeLast("Normal", record("back2"));
        mAnimate->addActionToFrameBack("Normal", 0, record("back0"));
    }

    USpriteCustomAnimateScript::Action record(const std::string& pName) {
        // The suffix is the frame visible at the moment of the call, which shows whether an action
        // ran before or after the picture changed.
        return [this, pName] { mEvents.push_back(pName + "@" + std::to_string(shownNormal())); };
    }

    std::vector<std::string> mEvents;
};

TEST_F(USpriteCustomAnimateActionTest, LoopRunsFrontActionsBeforeTheFrameAndBackActionsAfterTheNext) {
    mAnimate->playAnimateLoop("Normal");
    EXPECT_TRUE(mEvents.empty()) << "no front action for the first frame 0";
    // In step 1 front1 runs while frame 0 is visible, then frame 1 is shown, then back0 runs. Step
    // 3 wraps in the same order: front0 still sees frame 2, and back2 already sees frame 0.
    mRuntime.step(6);
    // Two passes: the last frame's back action once per pass, frame 0's front action at the start
    // of every pass but the first.
    EXPECT_EQ(mEvents, (std::vector<std::string>{"front1@0", "back0@1", "front0@2", "back2@0",  //
                                                 "front1@0", "back0@1", "front0@2", "back2@0"}));
}

TEST_F(USpriteCustomAnimateActionTest, TheFinalPassRunsTheLastBackActionOnceAndShowsNoFurtherFrame) {
    mAnimate->playAnimate("Normal", 2);
    mRuntime.step(9);
    // In step 6 no frame follows, so back2 sees frame 2 itself and front0 does not run a third
    // time. The three steps after that add no event.
    EXPECT_EQ(mEvents, (std::vector<std::string>{"front1@0", "back0@1", "front0@2", "back2@0",  //
                                                 "front1@0", "back0@1", "back2@2"}));
}

TEST_F(USpriteCustomAnimateActionTest, ARegisteredActionIsReplacedAndMayReplaceItselfWhileRunning) {
    // The action replaces its own table entry halfway through. The running callable has to outlive
    // that, because it still uses its captured pointer for the next push. The replacement takes
    // effect the next time frame 1 comes up, in step 4.
    mAnimate->addActionToFrameFront("Normal", 1, [this] {
        mEvents.push_back("first");
        mAnimate->addActionToFrameFront("Normal", 1, [this] { mEvents.push_back("second"); });
        mEvents.push_back("still running");
    });
    mAnimate->playAnimateLoop("Normal");
    mRuntime.step(4);
    EXPECT_EQ(mEvents, (std::vector<std::string>{"first", "still running", "back0@1", "front0@2", "back2@0",
                                                 "second", "back0@1"}));
}

TEST_F(USpriteCustomAnimateScriptTest, ALongFrameAdvancesOneFrameAndTheSurplusCarriesOver) {
    mAnimate->playAnimateLoop("Normal");
    engine::Time::setTimeScale(10.0f);  // one frame of 1 s of game time
    EXPECT_EQ(stepNormal(1), std::vector<int>{1});
    // The step brought 1 s, and one frame duration of 0.1 s was used for the single advance, which
    // leaves 0.9 s.
    EXPECT_NEAR(mAnimate->mAccSeconds, 0.9f, 1e-5f);
    engine::Time::setTimeScale(0.5f);  // 0.05 s frames: the carried time still gives one frame each
    // Each step adds 0.05 s and uses 0.1 s, so the surplus shrinks from 0.9 to 0.7 s over four
    // steps. Without the surplus, a frame would need two such steps.
    EXPECT_EQ(stepNormal(4), (std::vector<int>{2, 0, 1, 2}));
}

TEST_F(USpriteCustomAnimateScriptTest, PausingKeepsTheFrameAndTheGatheredTime) {
    mAnimate->playAnimateLoop("Normal");
    engine::Time::setTimeScale(0.5f);
    // Half a frame duration, 0.05 s, is gathered here and must survive the pause.
    mRuntime.step();
    mAnimate->setIsAnimate(false);
    engine::Time::setTimeScale(1.0f);
    EXPECT_EQ(stepNormal(3), (std::vector<int>{0, 0, 0}));
    EXPECT_FALSE(mAnimate->getIsAnimate());
    mAnimate->setIsAnimate(true);
    engine::Time::setTimeScale(0.5f);
    // The first step completes 0.1 s with the kept 0.05 s and shows frame 1; the second gathers
    // only half a duration again.
    EXPECT_EQ(stepNormal(2), (std::vector<int>{1, 1})) << "0.05 s gathered before the pause counts";
}

TEST_F(USpriteCustomAnimateScriptTest, ContinueLeavesTheRunningTypeAloneAndSwitchesAnotherWithoutResuming) {
    mAnimate->playAnimateLoop("Normal");
    mRuntime.step();
    // Continuing the type that already plays must not reset its index, so it can be called
    // repeatedly without holding the animation at frame 0.
    mAnimate->continuePlayAnimateLoop("Normal");
    EXPECT_EQ(mAnimate->getFrameIndex(), 1);
    mAnimate->playAnimateLoop("Normal");
    EXPECT_EQ(mAnimate->getFrameIndex(), 0) << "a play restarts even the type that is playing";

    mAnimate->setIsAnimate(false);
    // A different type is taken over with its frame 0 and an endless count, but the pause stays in
    // force, so the three steps below change nothing.
    mAnimate->continuePlayAnimateLoop("Fast");
    EXPECT_EQ(mRenderer->sprite(), mFast[0]);
    EXPECT_EQ(mAnimate->getAnimateType(), std::optional<std::string>("Fast"));
    EXPECT_EQ(mAnimate->getPlayRemainTimes(), -1);
    EXPECT_FALSE(mAnimate->getIsAnimate());
    mRuntime.step(3);
    EXPECT_EQ(mRenderer->sprite(), mFast[0]);
}

TEST_F(USpriteCustomAnimateScriptTest, AMissingFrameWarnsKeepsPictureAndDurationButTheIndexAdvances) {
    // A null entry stands for a frame without a picture. The play passes through it: the index
    // reaches 1, frame 0 stays visible, and frame 2 appears on the following step.
    mAnimate->replaceSprite("Normal", 1, nullptr);
    mAnimate->playAnimateLoop("Normal");
    mRuntime.step();
    EXPECT_EQ(shownNormal(), 0);
    EXPECT_EQ(mAnimate->getFrameIndex(), 1);
    EXPECT_EQ(countLog("changeSpriteByAnimateTypeFrameIndex_B  aSprite == null", engine::LogType::Warning),
              1u);
    EXPECT_EQ(stepNormal(1), std::vector<int>{2});
}

TEST_F(USpriteCustomAnimateScriptTest, ATypeWithoutSequenceWrapsToFrameZeroAndWarnsEveryStep) {
    mAnimate->addActionToTypeLast("Missing", [] {});
    // Without frames the last index is -1, and the action is stored under that key instead of
    // being refused.
    EXPECT_TRUE(mAnimate->mCDictStringActionBack.contains("Missing_-1"));
    // Playing Normal first leaves a picture and a duration of 0.1 s behind, so the type without
    // frames still advances on every step.
    mAnimate->playAnimateLoop("Normal");
    mAnimate->playAnimateLoop("Missing");
    EXPECT_EQ(shownNormal(), 0) << "the picture stays";
    mRuntime.step(4);
    EXPECT_EQ(mAnimate->getFrameIndex(), 0);
    // One warning comes from the play call and one from each of the four steps.
    EXPECT_EQ(countLog("changeSpriteByAnimateTypeFrameIndex_B  aSprite == null", engine::LogType::Warning),
              5u);
}

TEST_F(USpriteCustomAnimateScriptTest, SetSpriteByShowsAFrameWithoutTouchingThePlay) {
    mAnimate->mIsDebugLog = true;
    mAnimate->playAnimateLoop("Normal");
    // This changes the renderer alone. Type, index and duration still belong to Normal, so the
    // next step shows Normal frame 1 as if nothing had happened.
    mAnimate->setSpriteBy("Fast", 1);
    EXPECT_EQ(mRenderer->sprite(), mFast[1]);
    EXPECT_EQ(countLog("setSpriteBy Fast 1", engine::LogType::Log), 1u);
    mAnimate->setSpriteBy("Fast", 7);
    EXPECT_EQ(mRenderer->sprite(), mFast[1]) << "a missing frame does nothing";
    EXPECT_EQ(mAnimate->getAnimateType(), std::optional<std::string>("Normal"));
    EXPECT_FLOAT_EQ(mAnimate->mFrameDuration, 0.1f);
    EXPECT_EQ(stepNormal(1), std::vector<int>{1});
}

TEST_F(USpriteCustomAnimateScriptTest, DebugLinesNameTheFrameShownAndTheBackActionRun) {
    mAnimate->mIsDebugLog = true;
    mAnimate->addActionToFrameBack("Normal", 0, [] {});
    mAnimate->playAnimateLoop("Normal");
    mRuntime.step();
    std::vector<std::string> lines;
    for (const auto& line : mLog) {
        lines.push_back(line.message);
    }
    // The first line comes from the play call. The step then logs the new frame before the back
    // action of the frame it left.
    EXPECT_EQ(lines, (std::vector<std::string>{"changeSprite Normal_0", "changeSprite Normal_1",
                                               "subCheckActionBack Normal_0"}));
}

TEST_F(USpriteCustomAnimateScriptTest, ReplacedSpritesShowWhenAskedAndTheListsWinAgainOnEnable) {
    const SpriteList other = sprites("Other", 2);
    mAnimate->playAnimateLoop("Normal");
    // Replacing a sprite changes the table, so the visible picture stays until the frame is next
    // shown; the extra argument in the second call shows the new one at once.
    mAnimate->replaceSprite("Normal", 1, other[0]);
    EXPECT_EQ(mRenderer->sprite(), mNormal[0]);
    mAnimate->replaceSprite("Normal", 2, other[1], true);
    EXPECT_EQ(mRenderer->sprite(), other[1]);
    mAnimate->replaceSprite("Extra", 0, other[0]);
    // The index was still 0, so the step shows frame 1. Its sprite is now from another list, hence
    // -1.
    EXPECT_EQ(stepNormal(1), std::vector<int>{-1});
    EXPECT_EQ(mRenderer->sprite(), other[0]);

    // Enabling again writes the listed sequences over the tables without clearing them first.
    mAnimate->setEnabled(false);
    mAnimate->setEnabled(true);
    EXPECT_EQ(mAnimate->mCDictStringSprite.get("Normal_1"), mNormal[1]);
    EXPECT_EQ(mAnimate->mCDictStringSprite.get("Extra_0"), other[0]) << "keys no list fills stay";
}

TEST_F(USpriteCustomAnimateScriptTest, NothingPlaysBeforeAPlayOrWithoutARenderer) {
    // Nothing has been asked to play, so the steps set no sprite and the type stays an empty
    // optional.
    mRuntime.step(3);
    EXPECT_EQ(mRenderer->sprite(), nullptr);
    EXPECT_FALSE(mAnimate->getAnimateType());

    engine::Object::destroyImmediate(mRenderer);
    mAnimate->playAnimateLoop("Normal");
    mRuntime.step(3);
    EXPECT_EQ(mAnimate->getFrameIndex(), 0);
}

TEST_F(USpriteCustomAnimateScriptTest, ASequenceWithoutTypeNameIsSkippedWithAWarning) {
    engine::SceneNode* node = engine::SceneNode::create("Other");
    node->setActive(false);
    node->addComponent<engine::SpriteRenderer>();
    auto* animate = node->addComponent<USpriteCustomAnimateScript>();
    // The entry without a name cannot form a key. Only its own frames are dropped, and Fast, which
    // follows it, is still registered.
    animate->PListAParam = {AParam{std::nullopt, 0.1f, mNormal}, AParam{"Fast", 0.2f, mFast}};
    node->setActive(true);
    EXPECT_EQ(animate->mCDictStringSprite.size(), 2u);
    EXPECT_EQ(animate->mCDictAnimateType_AParam.size(), 1u);
    ASSERT_EQ(mLog.size(), 1u);
    EXPECT_EQ(mLog[0].type, engine::LogType::Warning);
}

TEST_F(USpriteCustomAnimateScriptTest, ACloneKeepsTheSequencesAndDrivesItsOwnRenderer) {
    mAnimate->mIsDebugLog = true;
    engine::SceneNode* copy = engine::Object::instantiate(mAnimate->node());
    auto* animate = copy->getComponent<USpriteCustomAnimateScript>();
    auto* renderer = copy->getComponent<engine::SpriteRenderer>();
    ASSERT_NE(animate, nullptr);
    EXPECT_TRUE(animate->mIsDebugLog);
    // The renderer reference must be the copy's own, or playing the copy would change the first
    // object's picture.
    EXPECT_EQ(animate->mSpriteRenderer, renderer);
    animate->playAnimateLoop("Fast");
    EXPECT_EQ(renderer->sprite(), mFast[0]);
    EXPECT_EQ(mRenderer->sprite(), nullptr);
}

}  // namespace
}  // namespace Assets::Scripts::UUtility::test
