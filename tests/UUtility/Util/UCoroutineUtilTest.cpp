/*
 * Checks a delayed call run as a routine on a component. The runtime is stepped by hand and a
 * counter captured by reference shows when, and how often, the callback ran.
 */
#include <gtest/gtest.h>

#include "Assets/Scripts/UUtility/Util/UCoroutineUtil.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/SceneNode.h"
#include "engine/core/Time.h"
#include "tests/UUtility/UtilityRuntimeFixture.h"

namespace Assets::Scripts::UUtility::test {
namespace {

using Util::UCoroutineUtil;

struct Owner : engine::Behaviour {};

class UCoroutineUtilTest : public UtilityRuntimeFixture {};

TEST_F(UCoroutineUtilTest, DelayRunCallsOnceAfterTheGameTimeDelay) {
    Owner* owner = engine::SceneNode::create("Owner")->addComponent<Owner>();
    int calls = 0;
    owner->startRoutine(UCoroutineUtil::delayRun(1.0f, [&calls] { ++calls; }));
    // Stops one step short of the full second, so the next single step pins the exact frame of the
    // call.
    mRuntime.step(frames(1.0) - 1);
    EXPECT_EQ(calls, 0);
    mRuntime.step(1);
    EXPECT_EQ(calls, 1);
    mRuntime.step(frames(3.0));
    EXPECT_EQ(calls, 1);
}

TEST_F(UCoroutineUtilTest, DelayRunWaitsGameTimeAndEndsWithItsOwner) {
    Owner* owner = engine::SceneNode::create("Owner")->addComponent<Owner>();
    int calls = 0;
    engine::Time::setTimeScale(0.5f);
    owner->startRoutine(UCoroutineUtil::delayRun(1.0f, [&calls] { ++calls; }));
    // At half speed 1.5 seconds of steps make 0.75 seconds of game time, short of the delay; one
    // second more makes 1.25 and passes it.
    mRuntime.step(frames(1.5));
    EXPECT_EQ(calls, 0);
    mRuntime.step(frames(1.0));
    EXPECT_EQ(calls, 1);

    owner->startRoutine(UCoroutineUtil::delayRun(0.5f, [&calls] { ++calls; }));
    // The owner's node goes before any step is run, so the second routine must never add to the
    // count, nor log anything.
    engine::Object::destroy(&owner->node());
    mRuntime.step(frames(3.0));
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(mLog.empty());
}

}  // namespace
}  // namespace Assets::Scripts::UUtility::test
