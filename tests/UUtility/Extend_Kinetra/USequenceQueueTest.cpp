/*
 * Checks a queue that runs callbacks and tweens one after another on the runtime's frames of 1/8
 * s. Steps are appended first and nothing runs until the runtime steps; the queue then works
 * through them, carrying unused frame time into the next step. The fixture's mValue is the number
 * the tweens move, and mMarks collects which callbacks ran and in which frame. The later tests
 * cover ending a queue early: from outside, by its destructor and from one of its own steps.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Assets/Scripts/UUtility/Extend_Kinetra/USequenceQueue.h"
#include "engine/core/Time.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenManager.h"
#include "tests/UUtility/UtilityRuntimeFixture.h"

namespace Assets::Scripts::UUtility::test {
namespace {

using Extend_Kinetra::USequenceQueue;

class USequenceQueueTest : public UtilityRuntimeFixture {
protected:
    // The start value comes from the getter when the tween begins, not when it is built. Two
    // queued moves to 1 and then to 0 therefore run 0 to 1 and 1 to 0, though mValue is still 0
    // when both are made.
    engine::Tween moveTo(float end, float seconds) {
        return engine::Tween::to([this] { return mValue; }, [this](float v) { mValue = v; }, end, seconds)
            .setEase(engine::Ease::Linear);
    }
    // Records the frame a step ran in.
    std::function<void()> mark(std::string name) {
        // The frame number is read when the step runs; the name is copied, since the callback
        // outlives this call.
        return [this, name] { mMarks.push_back(name + "@" + std::to_string(engine::Time::frameCount())); };
    }

    float mValue = 0.0f;
    std::vector<std::string> mMarks;
};

TEST_F(USequenceQueueTest, StepsRunInOrderAndTimeLeftOverFlowsIntoTheNext) {
    USequenceQueue queue;
    EXPECT_FALSE(queue.IsRunning());
    queue.AppendCallback(mark("start"));
    queue.Append(moveTo(1.0f, 0.3f));
    queue.Append(moveTo(0.0f, 0.3f));
    queue.AppendCallback(mark("end"));
    EXPECT_TRUE(queue.IsRunning());
    EXPECT_EQ(queue.mSequenceQueue.size(), 4u);

    mRuntime.step(2);  // 0.25 s
    EXPECT_NEAR(mValue, 0.25f / 0.3f, 1e-5f);
    mRuntime.step(2);  // 0.5 s: the first tween ended at 0.3, the second has run 0.2 of its 0.3
    EXPECT_NEAR(mValue, 1.0f - 0.2f / 0.3f, 1e-5f);
    mRuntime.step();  // 0.625 s: the second ended at 0.6, within this frame
    EXPECT_FLOAT_EQ(mValue, 0.0f);
    // The start mark falls in frame 1, the first one stepped. The tweens end at 0.6 s, inside
    // frame 5 (0.5 to 0.625 s), and the end mark runs in that same frame.
    EXPECT_EQ(mMarks, (std::vector<std::string>{"start@1", "end@5"}));
    EXPECT_FALSE(queue.IsRunning());
    EXPECT_EQ(engine::TweenManager::current()->activeCount(), 0u);
}

TEST_F(USequenceQueueTest, StepsQueuedByAStepRunAfterTheOnesAlreadyQueued) {
    USequenceQueue queue;
    queue.AppendCallback([this, &queue] {
        mMarks.push_back("first");
        // Appended while the queue is already running, so it goes behind the tween and "second".
        // The tween ends at exactly 0.25 s, which lets both remaining marks run in frame 2.
        queue.AppendCallback(mark("queued by first"));
    });
    queue.Append(moveTo(1.0f, 0.25f));
    queue.AppendCallback(mark("second"));
    mRuntime.step(3);
    EXPECT_EQ(mMarks, (std::vector<std::string>{"first", "second@2", "queued by first@2"}));
    EXPECT_FALSE(queue.IsRunning());
}

TEST_F(USequenceQueueTest, ManyStepsEndingInOneFrameRunWithoutNesting) {
    USequenceQueue queue;
    std::vector<int> order;
    // Large enough that a queue starting each step from inside the previous one would risk running
    // out of stack.
    constexpr int kSteps = 20000;
    for (int i = 0; i < kSteps; ++i) {
        queue.AppendCallback([&order, i] { order.push_back(i); });
    }
    mRuntime.step();
    ASSERT_EQ(order.size(), static_cast<std::size_t>(kSteps));
    for (int i = 0; i < kSteps; ++i) {
        ASSERT_EQ(order[static_cast<std::size_t>(i)], i);
    }
    EXPECT_FALSE(queue.IsRunning());
}

TEST_F(USequenceQueueTest, DestroyStopsWhereItStandsAndTheQueueCanStartAgain) {
    USequenceQueue queue;
    queue.Append(moveTo(1.0f, 0.5f));
    queue.AppendCallback(mark("never"));
    mRuntime.step(2);
    // Two frames are 0.25 s of a 0.5 s tween, so the value stands at one half. Destroy must leave
    // it there instead of jumping to the end value.
    EXPECT_FLOAT_EQ(mValue, 0.5f);
    queue.Destroy();
    EXPECT_FALSE(queue.IsRunning());
    mRuntime.step(8);
    EXPECT_FLOAT_EQ(mValue, 0.5f) << "not completed";
    EXPECT_TRUE(mMarks.empty());
    EXPECT_EQ(engine::TweenManager::current()->activeCount(), 0u);

    queue.AppendCallback(mark("again"));
    mRuntime.step();
    EXPECT_EQ(mMarks.size(), 1u);
}

TEST_F(USequenceQueueTest, AQueueGoneStopsItsSteps) {
    auto queue = std::make_unique<USequenceQueue>();
    queue->Append(moveTo(1.0f, 1.0f));
    queue->AppendCallback(mark("never"));
    mRuntime.step(4);
    // Half of the 1 s tween has run. The tween writes to the fixture, which outlives the queue, so
    // one that kept running would show as a value above 0.5.
    queue.reset();
    mRuntime.step(8);
    EXPECT_FLOAT_EQ(mValue, 0.5f);
    EXPECT_TRUE(mMarks.empty());
}

TEST_F(USequenceQueueTest, AStepMayDestroyTheQueueItRunsIn) {
    USequenceQueue queue;
    // Destroy arrives from within the step being executed. The step behind it would have run in
    // the same frame and must be dropped all the same.
    queue.AppendCallback([&queue] { queue.Destroy(); });
    queue.AppendCallback(mark("never"));
    mRuntime.step(2);
    EXPECT_TRUE(mMarks.empty());
    EXPECT_FALSE(queue.IsRunning());
}

}  // namespace
}  // namespace Assets::Scripts::UUtility::test
