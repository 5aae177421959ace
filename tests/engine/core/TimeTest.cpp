/*
 * Checks how frame lengths become deltas, running time and fixed steps, read through the static
 * Time functions, which follow the current Runtime and give fixed defaults without one.
 * FixedCounter is the probe: it counts its fixed updates and keeps what Time reported inside them,
 * for comparison with the values seen after the step.
 */
#include <gtest/gtest.h>

#include "engine/core/Behaviour.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneNode.h"
#include "engine/core/Time.h"

namespace engine {
namespace {

class FixedCounter : public Behaviour {
public:
    int steps = 0;
    float deltaSeen = 0.0f;
    float timeSeen = 0.0f;

protected:
    void onFixedUpdate() override {
        ++steps;
        deltaSeen = Time::deltaTime();
        timeSeen = Time::time();
    }
};

// One second of frames of 1/60 s: fixed steps of 0.02 s follow scaled time.
TEST(TimeTest, FixedStepsFollowTheTimeScale) {
    struct Case {
        double scale;
        int steps;
    };
    // Each case gets a new runtime, so time starts at zero. At scale 0.25 the second holds 0.25 /
    // 0.02 = 12.5 steps, of which 12 are run.
    for (const Case c : {Case{1.0, 50}, Case{0.5, 25}, Case{0.25, 12}, Case{0.0, 0}}) {
        Runtime runtime;
        auto* counter = SceneNode::create("C")->addComponent<FixedCounter>();
        Time::setTimeScale(static_cast<float>(c.scale));
        runtime.step(60);
        EXPECT_EQ(counter->steps, c.steps) << "time scale " << c.scale;
        EXPECT_NEAR(Time::time(), c.scale, 1e-4) << "time scale " << c.scale;
        EXPECT_NEAR(Time::unscaledTime(), 1.0, 1e-4);
        EXPECT_EQ(Time::frameCount(), 60);
    }
}

TEST(TimeTest, InsideAFixedStepDeltaIsTheStep) {
    Runtime runtime;
    auto* counter = SceneNode::create("C")->addComponent<FixedCounter>();
    // The first frame gathers 0.0167 s, less than a step; the second reaches 0.0333, so one step
    // runs and ends at time 0.02.
    runtime.step(2);
    EXPECT_FLOAT_EQ(counter->deltaSeen, 0.02f);
    EXPECT_FLOAT_EQ(counter->timeSeen, 0.02f);
    EXPECT_FALSE(Time::inFixedTimeStep());
    EXPECT_NEAR(Time::deltaTime(), 1.0f / 60.0f, 1e-6f);
}

// A long frame is clamped: deltaTime to maximumDeltaTime, fixed steps to a few per frame.
TEST(TimeTest, LongFrameIsClamped) {
    RuntimeOptions options;
    options.frameTime = 2.0;
    Runtime runtime(options);
    auto* counter = SceneNode::create("C")->addComponent<FixedCounter>();
    runtime.step();
    EXPECT_NEAR(Time::deltaTime(), 1.0f / 3.0f, 1e-6f);
    EXPECT_FLOAT_EQ(Time::unscaledDeltaTime(), 2.0f);
    EXPECT_EQ(counter->steps, runtime.clock().maxFixedStepsPerFrame());
    // This frame is worth exactly one step, so any backlog kept from the long frame would show as
    // more.
    runtime.setFrameTime(0.02);
    runtime.step();
    EXPECT_EQ(counter->steps, runtime.clock().maxFixedStepsPerFrame() + 1) << "the excess was dropped";
}

TEST(TimeTest, BadValuesAreCorrected) {
    Runtime runtime;
    Time::setTimeScale(-2.0f);
    EXPECT_EQ(Time::timeScale(), 0.0f);
    // A step of zero would never use up a frame's time.
    Time::setFixedDeltaTime(0.0f);
    EXPECT_GT(Time::fixedDeltaTime(), 0.0f);
    EXPECT_FALSE(runtime.setFrameTime(-1.0));
    EXPECT_FALSE(runtime.setFrameTime(0.0));
}

TEST(TimeTest, NoRuntimeGivesZeros) {
    EXPECT_EQ(Time::deltaTime(), 0.0f);
    EXPECT_EQ(Time::time(), 0.0f);
    EXPECT_EQ(Time::frameCount(), 0);
    // The scale is the exception: its default is the neutral factor 1.
    EXPECT_EQ(Time::timeScale(), 1.0f);
}

}  // namespace
}  // namespace engine
