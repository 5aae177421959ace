/*
 * Runs toasts through a real panel prefab and checks text, opacity and visibility at chosen
 * moments. The fixture hangs the prefab under the canvas and steps one frame before the test body,
 * so the times given to stepTo count from the toast calls. Calls made together join one queue: a
 * toast shows its text at full opacity, fades and hides the panel before the next takes over.
 * Messages shown with toast_Pause go around that queue and share the same text and opacity with
 * it.
 */
#include <gtest/gtest.h>

#include <string>

#include "Assets/Scripts/UUtility/Extend_Kinetra/PanelToastScript.h"
#include "Assets/Scripts/UUtility/Panel/UPanelPrefabs.h"
#include "engine/core/Object.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneNode.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "tests/UUtility/Panel/PanelCanvasFixture.h"

namespace Assets::Scripts::UUtility::test {
namespace {

using Extend_Kinetra::PanelToastScript;
using Panel::UPanelPrefabs;

class PanelToastScriptTest : public PanelCanvasFixture {
protected:
    PanelToastScriptTest() {
        // Registration has to come before loadPrefab, which looks the panel up by its key.
        UPanelPrefabs::registerPrefabs();
        engine::SceneNode* node =
            engine::Object::instantiate(engine::Resources::loadPrefab(UPanelPrefabs::kPanelToast), mCanvas);
        mToast = node->getComponent<PanelToastScript>();
        mRuntime.step();
    }

    // Steps to `seconds` after the moment the toasts were asked for.
    void stepTo(double seconds) {
        // Times are absolute, so they must not decrease within a test: at 1/8 s a frame,
        // stepTo(2.0) after stepTo(0.125) runs 16 - 1 = 15 frames.
        const int target = frames(seconds);
        mRuntime.step(target - mFrames);
        mFrames = target;
    }
    bool shown() const { return mToast->mGameGroupBack->activeSelf(); }
    float alpha() const { return mToast->mCanvasGroup->alpha(); }
    std::string text() const { return mToast->mTextToast->text(); }

    PanelToastScript* mToast = nullptr;
    int mFrames = 0;
};

TEST_F(PanelToastScriptTest, TwoToastsShowOneAfterTheOtherTwoSecondsEachAndFadeForOne) {
    ASSERT_NE(mToast, nullptr);
    EXPECT_FALSE(shown());
    mToast->toast("first");
    mToast->toast("second");
    EXPECT_FALSE(shown()) << "the queue starts at the next frame";

    stepTo(0.125);
    EXPECT_TRUE(shown());
    EXPECT_EQ(text(), "first");
    EXPECT_FLOAT_EQ(alpha(), 1.0f);
    stepTo(2.0);
    EXPECT_FLOAT_EQ(alpha(), 1.0f) << "held for 2 s";
    stepTo(2.5);
    // OutQuad from 1 to 0 leaves (1 - t)^2. The fade starts at 2 s, so 2.5 s gives 0.5^2 = 0.25
    // and 2.875 s gives 0.125^2 = 1/64.
    EXPECT_NEAR(alpha(), 0.25f, 1e-5f) << "half way through the default OutQuad fade";
    stepTo(2.875);
    EXPECT_NEAR(alpha(), 1.0f / 64.0f, 1e-5f);
    EXPECT_EQ(text(), "first");

    stepTo(3.0);  // the first is gone and the second shows in the same frame
    EXPECT_TRUE(shown());
    EXPECT_EQ(text(), "second");
    EXPECT_FLOAT_EQ(alpha(), 1.0f);
    stepTo(5.0);
    EXPECT_FLOAT_EQ(alpha(), 1.0f);
    stepTo(5.5);
    EXPECT_NEAR(alpha(), 0.25f, 1e-5f);
    stepTo(5.875);
    EXPECT_TRUE(shown());
    stepTo(6.0);
    EXPECT_FALSE(shown());
    EXPECT_FLOAT_EQ(alpha(), 0.0f);
    EXPECT_FALSE(mToast->mUSequenceQueue->IsRunning());
    EXPECT_TRUE(mLog.empty());
}

TEST_F(PanelToastScriptTest, APausedMessageShowsAtOnceUntilTheQueueMovesOn) {
    mToast->toast("first");
    mToast->toast("second");
    stepTo(2.5);
    // The first toast is halfway through its fade here. The call sets the text and full opacity at
    // once but leaves the queue running, so the fade goes on lowering the opacity in later frames.
    mToast->toast_Pause("paused");
    EXPECT_TRUE(shown());
    EXPECT_EQ(text(), "paused");
    EXPECT_FLOAT_EQ(alpha(), 1.0f);
    stepTo(2.875);
    EXPECT_EQ(text(), "paused") << "the running fade only changes the opacity";
    EXPECT_LT(alpha(), 1.0f);
    stepTo(3.0);
    EXPECT_EQ(text(), "second") << "the next toast's first step overwrites it";
    stepTo(6.0);
    EXPECT_FALSE(shown()) << "the last step of a toast hides the panel again";

    // The queue is empty by now, so no step is left to overwrite or hide this message and it stays
    // until hide().
    mToast->toast_Pause("stays");
    stepTo(20.0);
    EXPECT_TRUE(shown());
    EXPECT_EQ(text(), "stays");
    EXPECT_FLOAT_EQ(alpha(), 1.0f);
    mToast->hide();
    EXPECT_FALSE(shown());
    EXPECT_FLOAT_EQ(alpha(), 0.0f);
}

TEST_F(PanelToastScriptTest, FontSizesAndTimesOfEachForm) {
    ASSERT_EQ(mToast->mDefaultFontSize, UPanelPrefabs::kToastFontSize);
    mToast->toast(40, "big");
    mToast->toastLong("long");
    // The three forms run back to back: the first takes 3 s, the long one 3 + 1 s and so ends at 7
    // s, and the custom one 0.5 + 0.25 s, ending at 7.75 s.
    mToast->toast("custom", 0.5f, 0.25f);
    stepTo(0.125);
    EXPECT_EQ(mToast->mTextToast->fontSize(), 40);
    stepTo(3.0);
    EXPECT_EQ(text(), "long");
    // The size 40 belonged to the first toast alone; a toast without a size goes back to the
    // default.
    EXPECT_EQ(mToast->mTextToast->fontSize(), UPanelPrefabs::kToastFontSize);
    stepTo(6.0);
    EXPECT_FLOAT_EQ(alpha(), 1.0f) << "a long toast stays 3 s";
    stepTo(7.0);
    EXPECT_EQ(text(), "custom");
    stepTo(7.75);
    EXPECT_FALSE(shown());

    // The default is read again on every enable.
    mToast->mTextToast->setFontSize(20);
    mToast->setEnabled(false);
    mToast->setEnabled(true);
    EXPECT_EQ(mToast->mDefaultFontSize, 20);
    mToast->toast_Pause("small");
    EXPECT_EQ(mToast->mTextToast->fontSize(), 20);
}

TEST_F(PanelToastScriptTest, TheQueueEndsWithTheToast) {
    mToast->toast("first");
    mToast->toast("second");
    stepTo(1.0);
    // Destroyed 1 s into the first toast with the second still waiting. Both must go with the
    // node, or a later step would reach a text and canvas group that no longer exist.
    engine::Object::destroy(&mToast->node());
    stepTo(10.0);
    EXPECT_EQ(engine::TweenManager::current()->activeCount(), 0u);
    EXPECT_TRUE(mLog.empty());
}

}  // namespace
}  // namespace Assets::Scripts::UUtility::test
