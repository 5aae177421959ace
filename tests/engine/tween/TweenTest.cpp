/*
 * Checks the life of a single tween: when it reads its start value, how delay, loops, ease and
 * time scale turn elapsed time into a value, and how the control calls change its state. Most
 * tests create a tween on the fixture's float, advance the manager by chosen amounts and compare
 * the value with one worked out by hand. Settings are made before the first update, because they
 * are refused after it. The last two tests use no fixture, since they need to run without a
 * current manager or outlive one.
 */
#include "engine/tween/Tween.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "TweenFixture.h"
#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/tween/TweenManager.h"

using engine::Color;
using engine::Ease;
using engine::LoopType;
using engine::Quaternion;
using engine::Tween;
using engine::TweenManager;
using engine::Vector3;

using TweenBasics = TweenFixture;

TEST_F(TweenBasics, DefaultEaseIsOutQuadAndEndIsExact) {
    mValue = 0.1f;
    int completed = 0;
    Tween t = floatTo(0.7f, 1.0f).onComplete([&] { ++completed; });
    // Creating a tween writes nothing; the first write comes with an update.
    EXPECT_TRUE(mWrites.empty());
    mManager.update(0.5f);
    // From 0.1 to 0.7 is a distance of 0.6, and the ease gives 1 - 0.5 * 0.5 = 0.75 of it at half
    // time.
    EXPECT_NEAR(mValue, 0.1f + 0.6f * 0.75f, 1e-6f);
    EXPECT_TRUE(t.isPlaying());
    mManager.update(0.6f);
    // Compared exactly: the end value itself is written, not a sum with rounding errors.
    EXPECT_EQ(mValue, 0.7f);
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(t.isActive());
    mManager.update(1.0f);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(mManager.activeCount(), 0u);
}

TEST_F(TweenBasics, StartValueIsReadAtTheFirstUpdate) {
    Tween t = floatTo(10.0f, 1.0f).setEase(Ease::Linear);
    mValue = 4.0f;  // changed after creation, before the first update
    mManager.update(0.5f);
    // Halfway from 4 to 10 is 7. A start read at creation would have given 5.
    EXPECT_FLOAT_EQ(mValue, 7.0f);
}

TEST_F(TweenBasics, DelayLeftoverFlowsIntoTheTween) {
    int started = 0;
    floatTo(10.0f, 1.0f).setEase(Ease::Linear).setDelay(0.5f).onStart([&] { ++started; });
    mManager.update(0.3f);
    EXPECT_TRUE(mWrites.empty());
    EXPECT_EQ(started, 0);
    mValue = 2.0f;  // read when the delay is over
    // 0.3 + 0.45 is 0.75 s. The delay takes 0.5 of it and the remaining 0.25 s already plays in
    // this update.
    mManager.update(0.45f);
    EXPECT_EQ(started, 1);
    EXPECT_FLOAT_EQ(mValue, 2.0f + 8.0f * 0.25f);
}

TEST_F(TweenBasics, LoopsCarryLeftoverAcrossBoundaries) {
    struct Case {
        LoopType type;
        float afterOneAndAQuarter;
        float afterTwoAndAHalf;
        float atEnd;
    };
    // After 1.25 s the second loop is a quarter done. Restart gives 2.5 again, Yoyo runs back from
    // 10 to 7.5, and Incremental goes on from 10 to 12.5.
    for (const Case c : {Case{LoopType::Restart, 2.5f, 5.0f, 10.0f}, Case{LoopType::Yoyo, 7.5f, 5.0f, 10.0f},
                         Case{LoopType::Incremental, 12.5f, 25.0f, 30.0f}}) {
        mValue = 0.0f;
        int steps = 0;
        Tween t =
            floatTo(10.0f, 1.0f).setEase(Ease::Linear).setLoops(3, c.type).onStepComplete([&] { ++steps; });
        mManager.update(1.25f);
        EXPECT_FLOAT_EQ(mValue, c.afterOneAndAQuarter) << static_cast<int>(c.type);
        EXPECT_EQ(steps, 1);
        EXPECT_EQ(t.completedLoops(), 1);
        mManager.update(1.25f);
        EXPECT_FLOAT_EQ(mValue, c.afterTwoAndAHalf) << static_cast<int>(c.type);
        EXPECT_EQ(steps, 2);
        // The total is now 3.5 s, past the three loops, so the value stops at the end of the
        // third.
        mManager.update(1.0f);
        EXPECT_EQ(mValue, c.atEnd) << static_cast<int>(c.type);
        EXPECT_EQ(steps, 3);
        EXPECT_FALSE(t.isActive());
    }
}

TEST_F(TweenBasics, LongFrameAppliesTheEndOfEveryLoopItPasses) {
    struct Case {
        LoopType type;
        std::vector<float> writes;
    };
    const Case cases[] = {
        {LoopType::Restart, {10.0f, 10.0f, 10.0f}},
        {LoopType::Yoyo, {10.0f, 0.0f, 10.0f}},
        {LoopType::Incremental, {10.0f, 20.0f, 30.0f}},
    };
    for (const Case& c : cases) {
        mValue = 0.0f;
        mWrites.clear();
        int steps = 0;
        int completed = 0;
        floatTo(10.0f, 0.1f).setLoops(3, c.type).onStepComplete([&] { ++steps; }).onComplete([&] {
            ++completed;
        });
        // One update passes all three loops of 0.1 s. Each loop's end is still written, in order,
        // before the tween completes once.
        mManager.update(5.0f);
        EXPECT_EQ(mWrites, c.writes) << static_cast<int>(c.type);
        EXPECT_EQ(steps, 3);
        EXPECT_EQ(completed, 1);
    }
}

TEST_F(TweenBasics, EndlessLoopsAndHugeFrames) {
    Tween t = floatTo(10.0f, 0.01f).setEase(Ease::Linear).setLoops(-1, LoopType::Yoyo);
    mManager.update(0.015f);
    // 0.015 s is one and a half loops, so the value is halfway back from 10.
    EXPECT_NEAR(mValue, 5.0f, 1e-3f);
    // A frame that passes millions of loops ends, plays only the last ones and keeps the parity.
    mManager.update(1e4f + 0.0025f);
    EXPECT_TRUE(t.isPlaying());
    EXPECT_GE(mValue, 0.0f);
    EXPECT_LE(mValue, 10.0f);
    // The frame spans about a million loops of 0.01 s. The bound on the writes shows that most of
    // them are skipped and not played.
    EXPECT_LT(mWrites.size(), 1000u);
    EXPECT_TRUE(std::isinf(t.duration()));
    // complete() ends the current loop.
    t.complete();
    EXPECT_FALSE(t.isActive());
    // Which end it is depends on whether the current loop ran forwards or backwards.
    EXPECT_TRUE(mValue == 0.0f || mValue == 10.0f);
}

TEST_F(TweenBasics, ZeroDurationEndsOnTheFirstUpdate) {
    int completed = 0;
    // Endless loops of no length would never use up the frame, so such a tween ends after one
    // completion.
    floatTo(3.0f, 0.0f).setLoops(-1).onComplete([&] { ++completed; });
    mManager.update(1.0f / 60.0f);
    EXPECT_EQ(mValue, 3.0f);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(mManager.activeCount(), 0u);
}

TEST_F(TweenBasics, KillWithAndWithoutCompleting) {
    int completed = 0;
    int killed = 0;
    Tween a =
        floatTo(10.0f, 1.0f).setEase(Ease::Linear).onComplete([&] { ++completed; }).onKill([&] { ++killed; });
    mManager.update(0.5f);
    a.kill();
    EXPECT_FLOAT_EQ(mValue, 5.0f);
    EXPECT_EQ(completed, 0);
    EXPECT_EQ(killed, 1);
    EXPECT_FALSE(a.isActive());
    mManager.update(1.0f);
    // A killed tween keeps its last value and no later update moves it.
    EXPECT_FLOAT_EQ(mValue, 5.0f);

    Tween b = floatTo(20.0f, 1.0f).setLoops(4, LoopType::Incremental).onComplete([&] { ++completed; });
    mManager.update(0.25f);
    b.kill(true);
    // The tween started at 5 and each loop adds 20 - 5 = 15, so completing it on kill jumps to the
    // end of the fourth loop, 65.
    EXPECT_EQ(mValue, 5.0f + 4 * 15.0f);
    EXPECT_EQ(completed, 1);
    // Still 1 because b has no onKill handler; the count is from a.
    EXPECT_EQ(killed, 1);
    EXPECT_FALSE(b.isActive());
    // A dead handle does nothing.
    b.kill(true);
    b.restart();
    b.setDelay(3.0f).setLoops(2);
    EXPECT_EQ(completed, 1);
}

TEST_F(TweenBasics, PauseAndPlay) {
    Tween t = floatTo(10.0f, 1.0f).setEase(Ease::Linear);
    mManager.update(0.2f);
    t.pause();
    EXPECT_FALSE(t.isPlaying());
    EXPECT_TRUE(t.isActive());
    mManager.update(0.5f);
    // Still the value of 0.2 s: the half second that passed during the pause is lost to the tween.
    EXPECT_FLOAT_EQ(mValue, 2.0f);
    t.togglePause();
    mManager.update(0.3f);
    EXPECT_FLOAT_EQ(mValue, 5.0f);
    // 0.2 s before the pause and 0.3 s after it.
    EXPECT_FLOAT_EQ(t.elapsed(), 0.5f);
}

TEST_F(TweenBasics, LinkDeathKillsWithoutCompleting) {
    // The link condition holds its own share of the flag, so it stays valid as long as the tween
    // keeps it.
    auto alive = std::make_shared<bool>(true);
    int completed = 0;
    int killed = 0;
    Tween t =
        floatTo(10.0f, 1.0f).setLink([alive] { return *alive; }).onComplete([&] { ++completed; }).onKill([&] {
            ++killed;
        });
    mManager.update(0.5f);
    const std::size_t writes = mWrites.size();
    *alive = false;
    mManager.update(0.5f);
    EXPECT_FALSE(t.isActive());
    // The link is tested before the value is applied, so the update that finds it dead writes
    // nothing more.
    EXPECT_EQ(mWrites.size(), writes);
    EXPECT_EQ(completed, 0);
    EXPECT_EQ(killed, 1);
}

TEST_F(TweenBasics, RestartRewindAndGoTo) {
    mValue = 1.0f;
    int completed = 0;
    // Without auto-kill a completed tween stays active, which the restart and the jumps below
    // need.
    Tween t = floatTo(11.0f, 1.0f).setEase(Ease::Linear).setAutoKill(false).onComplete([&] { ++completed; });
    mManager.update(2.0f);
    EXPECT_EQ(mValue, 11.0f);
    EXPECT_TRUE(t.isActive());
    EXPECT_TRUE(t.isComplete());
    t.restart();
    EXPECT_EQ(mValue, 1.0f);  // the start value read the first time
    mManager.update(0.5f);
    EXPECT_FLOAT_EQ(mValue, 6.0f);
    t.goTo(0.9f);
    // 1 + 10 * 0.9 = 10. Without the second argument goTo also leaves the tween paused.
    EXPECT_FLOAT_EQ(mValue, 10.0f);
    EXPECT_FALSE(t.isPlaying());
    t.goTo(0.2f, true);
    EXPECT_FLOAT_EQ(mValue, 3.0f);
    EXPECT_TRUE(t.isPlaying());
    // A time past the end is held at the end and counts as a second completion, after the one
    // before the restart.
    t.goTo(5.0f);
    EXPECT_EQ(mValue, 11.0f);
    EXPECT_EQ(completed, 2);
    t.rewind();
    EXPECT_EQ(mValue, 1.0f);
    EXPECT_FALSE(t.isPlaying());
}

TEST_F(TweenBasics, RelativeAndFrom) {
    mValue = 5.0f;
    floatTo(3.0f, 1.0f).setRelative();
    mManager.update(1.0f);
    // The end is taken as an offset from the start: 5 + 3.
    EXPECT_EQ(mValue, 8.0f);

    mValue = 5.0f;
    // from() swaps the direction: the given 1 becomes the start and the current 5 the end.
    floatTo(1.0f, 1.0f).setEase(Ease::Linear).from();
    EXPECT_EQ(mValue, 1.0f);  // shown at once
    mManager.update(0.5f);
    // Halfway from 1 to 5.
    EXPECT_FLOAT_EQ(mValue, 3.0f);
    mManager.update(0.5f);
    EXPECT_EQ(mValue, 5.0f);

    mValue = 5.0f;
    // The relative start is 5 + 2 = 7 and the tween runs back to 5, so the 100 given at creation
    // plays no part.
    floatTo(100.0f, 1.0f).from(2.0f, true);
    EXPECT_EQ(mValue, 7.0f);
    mManager.update(2.0f);
    EXPECT_EQ(mValue, 5.0f);

    // A from value of another type is refused.
    Tween wrong = floatTo(9.0f, 1.0f).from(Vector3::one());
    // A refused start value is not shown either, so the target keeps its 5.
    EXPECT_EQ(mValue, 5.0f);
}

TEST_F(TweenBasics, SettingsAreRefusedOnceStarted) {
    Tween t = floatTo(10.0f, 1.0f).setEase(Ease::Linear);
    mManager.update(0.5f);
    t.setEase(Ease::InQuad).setLoops(5).setDelay(2.0f);
    mManager.update(0.25f);
    // 0.75 s on the linear ease. InQuad would give 5.625, and a new delay would have held the
    // value at 5.
    EXPECT_FLOAT_EQ(mValue, 7.5f);
    EXPECT_EQ(t.loops(), 1);
}

TEST_F(TweenBasics, OtherValueTypes) {
    Vector3 position(1, 2, 3);
    Tween::to([&] { return position; }, [&](const Vector3& v) { position = v; }, Vector3(3, 2, 1), 2.0f)
        .setEase(Ease::Linear);
    Color colour = Color::white();
    Tween::to([&] { return colour; }, [&](const Color& c) { colour = c; }, colour.withAlpha(0.0f), 1.0f)
        .setEase(Ease::Linear);
    Quaternion rotation = Quaternion::identity();
    Tween::to([&] { return rotation; }, [&](const Quaternion& q) { rotation = q; },
              Quaternion::euler(0, 90, 0), 1.0f)
        .setEase(Ease::Linear);
    int count = 0;
    Tween::to([&] { return count; }, [&](int c) { count = c; }, 10, 1.0f).setEase(Ease::Linear);
    // All four tweens share this update. The position lasts 2 s and is 0.23 done, the others 0.46.
    mManager.update(0.46f);
    EXPECT_EQ(position, Vector3(1.46f, 2.0f, 2.54f));
    EXPECT_EQ(colour, Color(1, 1, 1, 0.54f));
    EXPECT_NEAR(rotation.eulerAngles().y, 0.46f * 90.0f, 1e-3f);
    // 4.6 is rounded to the nearest integer, not cut down to 4.
    EXPECT_EQ(count, 5);
    mManager.update(2.0f);
    EXPECT_EQ(position, Vector3(3, 2, 1));
    EXPECT_EQ(colour.a, 0.0f);
    EXPECT_TRUE(rotation == Quaternion::euler(0, 90, 0));
    EXPECT_EQ(count, 10);
}

TEST_F(TweenBasics, CustomEaseAndTimeScale) {
    floatTo(10.0f, 1.0f).setEase([](float t) { return t * t * t; }).setTimeScale(2.0f);
    mManager.update(0.25f);
    // At double speed 0.25 s counts as 0.5 s, and 0.5 cubed is 0.125 of the way to 10.
    EXPECT_FLOAT_EQ(mValue, 1.25f);
}

TEST(TweenWithoutManager, CreatesNothing) {
    TweenManager::setCurrent(nullptr);
    float value = 0.0f;
    testing::internal::CaptureStderr();
    Tween t = Tween::to([&] { return value; }, [&](float v) { value = v; }, 1.0f, 1.0f);
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("no tween manager is current"), std::string::npos);
    EXPECT_FALSE(t.isActive());
    // Calls on the empty handle can still be chained and have no effect, so kill(true) does not
    // write the end value.
    t.setLoops(3).kill(true);
    EXPECT_EQ(value, 0.0f);
}

TEST(TweenWithoutManager, HandlesOutliveTheirManager) {
    float value = 0.0f;
    Tween t;
    {
        TweenManager manager;
        TweenManager::setCurrent(&manager);
        t = Tween::to([&] { return value; }, [&](float v) { value = v; }, 1.0f, 1.0f);
        manager.update(0.5f);
        EXPECT_TRUE(t.isActive());
    }
    // Destroying the manager also clears it as the current one.
    EXPECT_EQ(TweenManager::current(), nullptr);
    EXPECT_FALSE(t.isActive());
    t.complete();
    t.goTo(1.0f);
    // The update left the value at 0.75. Neither complete() nor goTo() reaches the target after
    // the manager is gone.
    EXPECT_LT(value, 1.0f);
}
