/*
 * Checks sequences of tweens by moving time by hand: nothing advances until mManager.update is
 * given a number of seconds. Steps change mValue or a local variable, the fixture's mWrites shows
 * the values written, and mLog shows the order in which callbacks ran. Each test lays out its
 * steps, advances to chosen moments and compares the value with one worked out from the layout.
 * Steps are added before the first update that plays the sequence, since a started one takes no
 * more.
 */
#include "engine/tween/Sequence.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TweenFixture.h"
#include "engine/tween/TweenManager.h"

using engine::Ease;
using engine::LoopType;
using engine::Sequence;
using engine::Tween;

// Linear easing keeps the expected values easy to work out: a quarter of the time is a quarter of
// the way.
class SequenceTest : public TweenFixture {
protected:
    // A linear float tween on mValue.
    Tween linearTo(float end, float duration) { return floatTo(end, duration).setEase(Ease::Linear); }
    std::vector<std::string> mLog;
    // Builds a callback that adds its own copy of the text to mLog when it runs. It holds the
    // fixture's address, so it must not run after the test has ended.
    std::function<void()> note(std::string text) {
        return [this, text] { mLog.push_back(text); };
    }
};

TEST_F(SequenceTest, BlinkPairRepeatsAndEndsWithCompletion) {
    mValue = 1.0f;
    int completed = 0;
    Sequence blink = Sequence::create();
    // One pass lasts 0.25 + 0.25 = 0.5 seconds, so six loops make 3.0.
    blink.append(linearTo(0.75f, 0.25f)).append(linearTo(0.25f, 0.25f)).setLoops(6).onComplete([&] {
        ++completed;
        mValue = 1.0f;
    });
    EXPECT_FLOAT_EQ(blink.duration(), 3.0f);
    mManager.update(0.125f);
    EXPECT_FLOAT_EQ(mValue, 0.875f);
    mManager.update(0.25f);  // 0.375: second step, from the 0.75 the first one left
    EXPECT_FLOAT_EQ(mValue, 0.5f);
    mManager.update(0.25f);  // 0.625: second loop, first step again from its start value
    EXPECT_FLOAT_EQ(mValue, 0.875f);
    EXPECT_EQ(blink.completedLoops(), 1);
    // Now at 2.625, inside the sixth pass; the next update goes to 3.125, beyond the end.
    mManager.update(2.0f);
    EXPECT_TRUE(blink.isActive());
    mManager.update(0.5f);
    EXPECT_EQ(completed, 1);
    // The last step ends at 0.25, so a value of 1 shows that the completion callback ran after the
    // final write.
    EXPECT_EQ(mValue, 1.0f);
    EXPECT_FALSE(blink.isActive());
}

TEST_F(SequenceTest, IntervalsAndCallbacksInTimeOrder) {
    Sequence s = Sequence::create();
    // Callbacks take no time, so the length is 1.0 for the interval plus 1.0 for the tween. The
    // inserted callback is added last but placed at 0.5, and runs by its time, not by the order of
    // the calls.
    s.appendCallback(note("start"))
        .appendInterval(1.0f)
        .appendCallback(note("after interval"))
        .append(linearTo(10.0f, 1.0f))
        .appendCallback(note("after tween"))
        .insertCallback(0.5f, note("inserted"))
        .onComplete(note("complete"));
    EXPECT_FLOAT_EQ(s.duration(), 2.0f);
    mManager.update(0.1f);
    EXPECT_EQ(mLog, (std::vector<std::string>{"start"}));
    mManager.update(0.8f);
    EXPECT_EQ(mLog, (std::vector<std::string>{"start", "inserted"}));
    EXPECT_TRUE(mWrites.empty());  // the tween has not begun
    // At 1.5 the tween, which begins at 1.0, is half way from 0 to 10.
    mManager.update(0.6f);
    EXPECT_FLOAT_EQ(mValue, 5.0f);
    mManager.update(1.0f);
    EXPECT_EQ(mLog,
              (std::vector<std::string>{"start", "inserted", "after interval", "after tween", "complete"}));
    EXPECT_EQ(mValue, 10.0f);
}

TEST_F(SequenceTest, LongFramePassesEveryStepInOrder) {
    float other = 0.0f;
    Sequence s = Sequence::create();
    // join starts its tween together with the one appended before it, so it runs from 0.5 to 0.75
    // and adds nothing to the length of 1.5 seconds.
    s.append(linearTo(1.0f, 0.5f))
        .appendCallback(note("a"))
        .append(linearTo(2.0f, 0.5f))
        .join(Tween::to([&] { return other; }, [&](float v) { other = v; }, 7.0f, 0.25f))
        .appendCallback(note("b"))
        .append(linearTo(3.0f, 0.5f).onComplete(note("third done")))
        .onComplete(note("complete"));
    // One update jumps past the whole sequence, yet each step still writes its end value once and
    // in order, and the last step's own completion comes before the sequence's.
    mManager.update(10.0f);
    EXPECT_EQ(mWrites, (std::vector<float>{1.0f, 2.0f, 3.0f}));
    EXPECT_EQ(other, 7.0f);
    EXPECT_EQ(mLog, (std::vector<std::string>{"a", "b", "third done", "complete"}));
    EXPECT_FALSE(s.isActive());
}

TEST_F(SequenceTest, LongFrameAcrossRestartLoops) {
    mValue = 0.0f;
    Sequence s = Sequence::create();
    s.append(linearTo(4.0f, 0.5f)).appendCallback(note("end of pass")).setLoops(3);
    // The remaining 0.2 of a 0.5 second pass is 40% of the way from 0 to 4, hence the 1.6 below.
    mManager.update(1.2f);  // two passes and a bit of the third
    EXPECT_EQ(mLog.size(), 2u);
    // Each pass showed the end value, then rewound to the start before going on.
    ASSERT_EQ(mWrites.size(), 5u);
    // The first four writes are exact end and start values; the fifth is computed on the way and
    // compared separately with a tolerance.
    EXPECT_EQ(std::vector<float>(mWrites.begin(), mWrites.begin() + 4),
              (std::vector<float>{4.0f, 0.0f, 4.0f, 0.0f}));
    EXPECT_FLOAT_EQ(mWrites[4], 1.6f);
}

TEST_F(SequenceTest, YoyoPlaysStepsBackward) {
    Sequence s = Sequence::create();
    s.appendCallback(note("at 0"))
        .append(linearTo(10.0f, 1.0f))
        .appendCallback(note("at 1"))
        .append(linearTo(20.0f, 1.0f))
        .setLoops(2, LoopType::Yoyo);
    // The second tween is half way from 10 to 20.
    mManager.update(1.5f);
    EXPECT_FLOAT_EQ(mValue, 15.0f);
    mManager.update(1.0f);  // 2.5: half a second into the way back
    EXPECT_FLOAT_EQ(mValue, 15.0f);
    // Turning round at 2.0 runs nothing, as no callback sits at that point.
    EXPECT_EQ(mLog, (std::vector<std::string>{"at 0", "at 1"}));
    // The way back has reached position 0.5, so it crossed 1.0 and ran that callback a second
    // time.
    mManager.update(1.0f);  // 3.5
    EXPECT_FLOAT_EQ(mValue, 5.0f);
    EXPECT_EQ(mLog, (std::vector<std::string>{"at 0", "at 1", "at 1"}));
    // At 4.5 both passes are over. The callback at the very start runs last, and the value is back
    // where it began.
    mManager.update(1.0f);
    EXPECT_EQ(mValue, 0.0f);
    EXPECT_EQ(mLog, (std::vector<std::string>{"at 0", "at 1", "at 1", "at 0"}));
}

TEST_F(SequenceTest, KillWithAndWithoutCompleting) {
    Tween first = linearTo(10.0f, 1.0f);
    Sequence s = Sequence::create();
    s.append(first)
        .appendCallback(note("callback"))
        .append(linearTo(20.0f, 1.0f))
        .onComplete(note("complete"));
    mManager.update(0.5f);
    // A plain kill leaves the value where it was, runs no callbacks and ends the steps as well,
    // which the kept handle to the first one shows.
    s.kill();
    EXPECT_FLOAT_EQ(mValue, 5.0f);
    EXPECT_FALSE(s.isActive());
    EXPECT_FALSE(first.isActive());
    EXPECT_TRUE(mLog.empty());

    mValue = 0.0f;
    Sequence t = Sequence::create();
    t.append(linearTo(10.0f, 1.0f))
        .appendCallback(note("callback"))
        .append(linearTo(20.0f, 1.0f))
        .onComplete(note("complete"));
    mManager.update(0.5f);
    // With true the rest is played out at once: the callback in the middle, the second tween to
    // its end value, then the completion.
    t.kill(true);
    EXPECT_EQ(mValue, 20.0f);
    EXPECT_EQ(mLog, (std::vector<std::string>{"callback", "complete"}));
}

TEST_F(SequenceTest, CreatedPausedPlaysLater) {
    Sequence s = Sequence::create();
    s.append(linearTo(1.0f, 1.0f)).pause();
    mManager.update(1.0f);
    EXPECT_TRUE(mWrites.empty());
    // The start value is read when the sequence begins to play, not when it is built. Half way
    // from 0.5 to 1 is 0.75; a start of 0 would give 0.5.
    mValue = 0.5f;
    s.play();
    mManager.update(0.5f);
    EXPECT_FLOAT_EQ(mValue, 0.75f);
}

TEST_F(SequenceTest, QueueOfSequencesPlaysOneAfterAnother) {
    // Each step's completion plays the next paused one, as a first-in first-out queue does.
    std::vector<Sequence> queue;
    // Removes the finished sequence and starts the one behind it. The lambda refers to the queue
    // itself, so the queue must live as long as updates can run these callbacks.
    auto next = [&] {
        queue.erase(queue.begin());
        if (!queue.empty()) {
            queue.front().play();
        }
    };
    for (float end : {1.0f, 0.0f, 1.0f}) {
        Sequence s = Sequence::create();
        s.append(linearTo(end, 1.0f)).pause();
        s.onComplete(next);
        queue.push_back(s);
    }
    // Only the first is started by hand; the others stay paused until the completion before them
    // plays them.
    queue.front().play();
    mManager.update(1.0f);
    EXPECT_EQ(mValue, 1.0f);
    // Played from a callback during the update: it waits for the next update.
    EXPECT_EQ(queue.size(), 2u);
    // Exactly half way from 1 to 0, so the sequence started in the last update had used up no time
    // before this one.
    mManager.update(0.5f);
    EXPECT_FLOAT_EQ(mValue, 0.5f);
    mManager.update(0.5f);
    EXPECT_EQ(mValue, 0.0f);
    mManager.update(1.0f);
    EXPECT_EQ(mValue, 1.0f);
    EXPECT_TRUE(queue.empty());
}

TEST_F(SequenceTest, PrependInsertAndNesting) {
    Sequence inner = Sequence::create();
    inner.append(linearTo(2.0f, 1.0f)).appendCallback(note("inner end"));
    Sequence outer = Sequence::create();
    // The inner sequence is pushed from 0 to 0.5 by the prepended interval, which gives 0.5 + 1.0
    // = 1.5 in total. The prepended callback lands at 0, and the inserted tween fills 0.25 to 0.5,
    // ending just as the inner one begins.
    outer.append(inner)
        .prependInterval(0.5f)
        .prependCallback(note("first"))
        .insert(0.25f, linearTo(-1.0f, 0.25f));
    EXPECT_FLOAT_EQ(outer.duration(), 1.5f);
    // The inserted tween has run 0.15 of its 0.25 seconds, 60% of the way from 0 to -1.
    mManager.update(0.4f);
    EXPECT_FLOAT_EQ(mValue, -0.6f);
    mManager.update(0.6f);  // 1.0: inner half way from the -1 the inserted tween left
    EXPECT_FLOAT_EQ(mValue, 0.5f);
    mManager.update(1.0f);
    EXPECT_EQ(mValue, 2.0f);
    EXPECT_EQ(mLog, (std::vector<std::string>{"first", "inner end"}));
    EXPECT_FALSE(inner.isActive());
}

TEST_F(SequenceTest, RefusesStepsItCannotTake) {
    Tween running = linearTo(1.0f, 1.0f);
    mManager.update(0.1f);  // started: can no longer become a step
    Sequence s = Sequence::create();
    testing::internal::CaptureStderr();
    // Three steps to refuse: a tween already running, the sequence itself and an empty handle.
    s.append(running).append(s).append(Tween());
    Sequence other = Sequence::create();
    other.append(s);
    s.append(other);  // would contain itself
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("already in a sequence"), std::string::npos);
    EXPECT_NE(err.find("cannot contain itself"), std::string::npos);
    // No refused step has added to the length, and the refused tween goes on running by itself.
    EXPECT_EQ(s.duration(), 0.0f);
    EXPECT_TRUE(running.isActive());

    Sequence started = Sequence::create();
    started.append(linearTo(1.0f, 1.0f));
    mManager.update(0.1f);
    testing::internal::CaptureStderr();
    started.appendInterval(5.0f).setLoops(3);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("already started"), std::string::npos);
    // Had the interval been taken the length would be 6, with the loops alone 3, and with both 18.
    EXPECT_FLOAT_EQ(started.duration(), 1.0f);
}

TEST_F(SequenceTest, EndingLayoutLastsItsSum) {
    // Type, wait, fade, reset, type, wait, fade, wait, reset, type, wait, fade.
    float alpha = 1.0f;
    // Each call makes a new tween down to 0 that starts from alpha as it then is, so the callbacks
    // in the layout set alpha back to 1 to give the later fades something to do.
    auto fade = [&](float seconds) {
        return Tween::to([&] { return alpha; }, [&](float a) { alpha = a; }, 0.0f, seconds);
    };
    Sequence s = Sequence::create();
    s.append(linearTo(1.0f, 21.56f))
        .appendInterval(6.0f)
        .append(fade(4.0f))
        .appendCallback([&] { alpha = 1.0f; })
        .append(linearTo(2.0f, 10.0f))
        .appendInterval(7.0f)
        .append(fade(3.0f))
        .appendInterval(3.0f)
        .appendCallback([&] { alpha = 1.0f; })
        .append(linearTo(3.0f, 10.0f))
        .appendInterval(6.0f)
        .append(fade(4.0f))
        .onComplete(note("group end"));
    // The three groups last 31.56, 23 and 20 seconds. The tolerance allows for rounding when
    // floats are added.
    EXPECT_NEAR(s.duration(), 74.56f, 1e-4f);
    // 4440 frames of 1/60 second make about 74 seconds, 0.56 short of the end, so nothing may have
    // completed yet. The extra second then passes it.
    for (int i = 0; i < 74 * 60; ++i) {
        mManager.update(1.0f / 60.0f);
    }
    EXPECT_TRUE(mLog.empty());
    mManager.update(1.0f);
    EXPECT_EQ(mLog, (std::vector<std::string>{"group end"}));
    EXPECT_EQ(alpha, 0.0f);
    EXPECT_EQ(mValue, 3.0f);
}

TEST_F(SequenceTest, LinkDeathKillsTheSequence) {
    bool alive = true;
    Sequence s = Sequence::create();
    s.append(linearTo(1.0f, 1.0f)).onComplete(note("complete")).setLink([&] { return alive; });
    mManager.update(0.5f);
    alive = false;
    // Long enough to finish the tween, but the link is found dead first, so neither the value nor
    // the completion callback is touched.
    mManager.update(1.0f);
    EXPECT_FALSE(s.isActive());
    EXPECT_FLOAT_EQ(mValue, 0.5f);
    EXPECT_TRUE(mLog.empty());
}

TEST_F(SequenceTest, ChildLinkDeathLeavesItsValueAlone) {
    bool alive = true;
    float other = 0.0f;
    Sequence s = Sequence::create();
    s.append(linearTo(1.0f, 1.0f).setLink([&] { return alive; }))
        .join(
            Tween::to([&] { return other; }, [&](float v) { other = v; }, 1.0f, 1.0f).setEase(Ease::Linear));
    mManager.update(0.5f);
    alive = false;
    // Only the step with the dead link stops, at 0.5; its neighbour goes on to 0.75, so the
    // sequence itself is still playing.
    mManager.update(0.25f);
    EXPECT_FLOAT_EQ(mValue, 0.5f);
    EXPECT_FLOAT_EQ(other, 0.75f);
}
