/*
 * Drives a tween manager by hand with update(seconds) and checks what its bookkeeping does when
 * callbacks interfere with a running update. Tweens made through the fixture register with the
 * installed manager, and the callbacks then kill, restart, create or drop tweens from inside
 * update. The expected values show which tweens still get their turn in that update and which wait
 * for the next one.
 */
#include "engine/tween/TweenManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TweenFixture.h"

using engine::Ease;
using engine::Sequence;
using engine::Tween;
using engine::TweenManager;

using TweenManagerTest = TweenFixture;

TEST_F(TweenManagerTest, CurrentIsWhatTheOwnerInstalls) {
    EXPECT_EQ(TweenManager::current(), &mManager);
    {
        TweenManager other;
        TweenManager::setCurrent(&other);
        EXPECT_EQ(TweenManager::current(), &other);
    }
    // The inner manager was destroyed while it was current. That leaves no current manager and
    // does not bring back the previous one, so the fixture's has to be installed again.
    EXPECT_EQ(TweenManager::current(), nullptr);
    TweenManager::setCurrent(&mManager);
    float value = 0.0f;
    Tween t = mManager.to([&] { return value; }, [&](float v) { value = v; }, 1.0f, 1.0f);
    Sequence s = mManager.sequence();
    // The tween and the still empty sequence count as one each.
    EXPECT_EQ(mManager.activeCount(), 2u);
    s.append(floatTo(3.0f, 1.0f));
    mManager.update(0.1f);
    EXPECT_EQ(mManager.activeCount(), 2u);  // the step belongs to the sequence now
    EXPECT_EQ(mManager.killAll(), 2);
    EXPECT_EQ(mManager.activeCount(), 0u);
    EXPECT_FALSE(t.isActive());
}

TEST_F(TweenManagerTest, KillingALaterTweenFromACallback) {
    float b = 0.0f;
    Tween second;
    // The callback holds second by reference, so it sees the tween that is assigned on the next
    // line.
    floatTo(1.0f, 0.5f).onComplete([&] { second.kill(); });
    second = Tween::to([&] { return b; }, [&](float v) { b = v; }, 1.0f, 1.0f);
    mManager.update(1.0f);
    EXPECT_EQ(mValue, 1.0f);
    EXPECT_EQ(b, 0.0f);  // killed before its turn in the same update
    EXPECT_FALSE(second.isActive());
    EXPECT_EQ(mManager.activeCount(), 0u);
}

TEST_F(TweenManagerTest, TweensCreatedInCallbacksStartNextUpdate) {
    std::vector<Tween> created;
    float b = 0.0f;
    floatTo(1.0f, 0.25f).setEase(Ease::Linear).onUpdate([&] {
        created.push_back(
            Tween::to([&] { return b; }, [&](float v) { b = v; }, 10.0f, 1.0f).setEase(Ease::Linear));
    });
    // The outer tween lasts 0.25 s, so it is still running after both updates and its onUpdate
    // creates one tween in each.
    mManager.update(0.1f);
    ASSERT_EQ(created.size(), 1u);
    EXPECT_EQ(b, 0.0f);
    mManager.update(0.1f);
    EXPECT_FLOAT_EQ(b, 1.0f);  // the first one advanced by this update only
    EXPECT_EQ(created.size(), 2u);
}

TEST_F(TweenManagerTest, CallbacksThatKillOrRestartTheirOwnTween) {
    Tween self;
    int steps = 0;
    self = floatTo(10.0f, 0.1f).setLoops(10).onStepComplete([&] {
        if (++steps == 2) {
            self.kill();
        }
    });
    // Five seconds would cover all ten loops of 0.1 s, so the kill in the second step has to stop
    // the loops still due in this same update.
    mManager.update(5.0f);
    EXPECT_EQ(steps, 2);
    EXPECT_EQ(mValue, 10.0f);
    EXPECT_FALSE(self.isActive());

    int completions = 0;
    Tween again;
    // Back to 0, so that the value a restart returns to differs from the end value 10.
    mValue = 0.0f;
    again = floatTo(10.0f, 1.0f).setEase(Ease::Linear).onComplete([&] {
        if (++completions < 3) {
            again.restart();
        }
    });
    mManager.update(1.5f);  // completes and restarts: the rest of the frame is not replayed
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(mValue, 0.0f);
    EXPECT_TRUE(again.isPlaying());
    // The second completion restarts the tween once more. The third does not, so the tween is then
    // removed.
    mManager.update(1.0f);
    mManager.update(1.0f);
    EXPECT_EQ(completions, 3);
    EXPECT_FALSE(again.isActive());
}

TEST_F(TweenManagerTest, SequenceCallbackKillsItsOwnSequence) {
    Sequence s = Sequence::create();
    std::vector<std::string> log;
    s.appendCallback([&] {
         log.push_back("a");
         s.kill();
     })
        .appendCallback([&] { log.push_back("b"); })
        .append(floatTo(5.0f, 1.0f));
    // Two seconds would reach both callbacks and the whole tween, so anything after "a" would show
    // up here.
    mManager.update(2.0f);
    EXPECT_EQ(log, (std::vector<std::string>{"a"}));
    EXPECT_TRUE(mWrites.empty());
    EXPECT_FALSE(s.isActive());
}

TEST_F(TweenManagerTest, CallbackThatDropsItsHandleAndKillsAll) {
    float other = 0.0f;
    int otherCompleted = 0;
    Tween created;
    Tween t = floatTo(1.0f, 0.1f);
    t.onComplete([&] {
        t = Tween();  // the running tween loses its last handle
        mManager.killAll(true);
        created = floatTo(2.0f, 1.0f);
    });
    // With a duration of 10 s the one-second update cannot finish this tween by itself.
    Tween::to([&] { return other; }, [&](float v) { other = v; }, 3.0f, 10.0f).onComplete([&] {
        ++otherCompleted;
    });
    mManager.update(1.0f);
    EXPECT_EQ(mValue, 1.0f);
    EXPECT_EQ(other, 3.0f);  // completed by killAll(true) before its turn came
    EXPECT_EQ(otherCompleted, 1);
    EXPECT_TRUE(created.isActive());
    EXPECT_EQ(mManager.activeCount(), 1u);
    // The tween made in the callback had not advanced before, so this full second is exactly its
    // duration.
    mManager.update(1.0f);
    EXPECT_EQ(mValue, 2.0f);
}

TEST_F(TweenManagerTest, NestedUpdateIsRefused) {
    floatTo(1.0f, 1.0f).onUpdate([&] { mManager.update(1.0f); });
    testing::internal::CaptureStderr();
    mManager.update(0.5f);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("already updating"), std::string::npos);
    // The default ease gives 1 - 0.5 * 0.5 = 0.75 at half time. A nested second would have brought
    // the value to 1.
    EXPECT_FLOAT_EQ(mValue, 0.75f);
}
