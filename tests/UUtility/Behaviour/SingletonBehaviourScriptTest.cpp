/*
 * Checks the service that runs delayed work for other objects through a static instance pointer.
 * Work handed to the service lives in the service's own routines, so it outlasts the object that
 * asked for it but ends when the service is destroyed. Tests create a service, start delayed work,
 * then step the runtime to one frame before the due time and one frame past that.
 */
#include <gtest/gtest.h>

#include "Assets/Scripts/UUtility/Behaviour/SingletonBehaviourScript.h"
#include "engine/core/Object.h"
#include "engine/core/SceneNode.h"
#include "engine/core/Time.h"
#include "engine/core/WaitSeconds.h"
#include "tests/UUtility/UtilityRuntimeFixture.h"

namespace Assets::Scripts::UUtility::test {
namespace {

using Behaviour::SingletonBehaviourScript;

// A boss that hands work to the service and to itself, then is destroyed at once.
class DyingBoss : public engine::Behaviour {
public:
    // Both counters belong to the test and have to be set before the first step, when onStart
    // reads them.
    int* servicedRuns = nullptr;
    int* ownRuns = nullptr;

protected:
    void onStart() override {
        // The lambda captures this copy of the pointer instead of the boss itself, which no longer
        // exists when the lambda runs 9.5 s later.
        int* serviced = servicedRuns;
        SingletonBehaviourScript::instance->startCoroutineDelayRun(9.5f, [serviced] { ++*serviced; });
        startRoutine(countAfter(9.5f, ownRuns));
        engine::Object::destroy(&node());
    }

private:
    // Static, with its counter passed by value, so the routine uses no member of the boss.
    static engine::Routine countAfter(float seconds, int* counter) {
        co_await engine::waitSeconds(seconds);
        ++*counter;
    }
};

class SingletonBehaviourScriptTest : public UtilityRuntimeFixture {
protected:
    // Each call adds a new service on its own node, which also takes over the static instance.
    SingletonBehaviourScript* service() {
        return engine::SceneNode::create("Singleton")->addComponent<SingletonBehaviourScript>();
    }
};

TEST_F(SingletonBehaviourScriptTest, TheServiceCreatedLastIsTheInstance) {
    SingletonBehaviourScript* first = service();
    EXPECT_EQ(SingletonBehaviourScript::instance, first);
    SingletonBehaviourScript* second = service();
    EXPECT_EQ(SingletonBehaviourScript::instance, second);
}

TEST_F(SingletonBehaviourScriptTest, DelayedRunsWaitGameTime) {
    service();
    int runs = 0;
    engine::Time::setTimeScale(0.5f);
    SingletonBehaviourScript::instance->startCoroutineDelayRun(5.0f, [&runs] { ++runs; });
    mRuntime.step(frames(10.0) - 1);
    EXPECT_EQ(runs, 0);
    mRuntime.step();
    EXPECT_EQ(runs, 1) << "5 s of game time at scale 0.5 is 10 s of real time";
    mRuntime.step(frames(20.0));
    EXPECT_EQ(runs, 1) << "once";

    // No part of this second delay passes during the 60 s at scale 0, so the full 5 s are still
    // due once the scale returns to 1.
    engine::Time::setTimeScale(0.0f);
    SingletonBehaviourScript::instance->startCoroutineDelayRun(5.0f, [&runs] { ++runs; });
    mRuntime.step(frames(60.0));
    EXPECT_EQ(runs, 1) << "game time stands still at scale 0";
    engine::Time::setTimeScale(1.0f);
    mRuntime.step(frames(5.0) - 1);
    EXPECT_EQ(runs, 1);
    mRuntime.step();
    EXPECT_EQ(runs, 2);
}

TEST_F(SingletonBehaviourScriptTest, ARunAskedByADestroyedObjectStillRuns) {
    service();
    int serviced = 0;
    int own = 0;
    auto* boss = engine::SceneNode::create("Boss")->addComponent<DyingBoss>();
    boss->servicedRuns = &serviced;
    boss->ownRuns = &own;
    const engine::Ref<DyingBoss> bossRef(boss);
    // This step runs onStart, which starts both delayed counts and then destroys the boss.
    mRuntime.step();
    EXPECT_FALSE(bossRef);
    mRuntime.step(frames(9.5));
    EXPECT_EQ(serviced, 1);
    EXPECT_EQ(own, 0) << "the boss's own routine ended with it";
}

TEST_F(SingletonBehaviourScriptTest, DelayedDestroysAndTheServicesOwnEnd) {
    SingletonBehaviourScript* singleton = service();
    engine::SceneNode* effect = engine::SceneNode::create("Effect");
    engine::SceneNode* gone = engine::SceneNode::create("Gone");
    const engine::Ref<engine::SceneNode> effectRef(effect);
    singleton->startCoroutineDelayDestroy(2.0f, effect);
    singleton->startCoroutineDelayDestroy(2.0f, gone);
    // The target disappears before its delayed destroy is due. Stepping past that moment shows
    // that the service copes with a target that is already gone.
    engine::Object::destroy(gone);
    mRuntime.step(frames(2.0) - 1);
    EXPECT_TRUE(effectRef);
    mRuntime.step();
    EXPECT_FALSE(effectRef);

    int runs = 0;
    singleton->startCoroutineDelayRun(1.0f, [&runs] { ++runs; });
    engine::Object::destroy(&singleton->node());
    // Three seconds go well past the 1 s delay, so a run that had survived the service would have
    // been counted.
    mRuntime.step(frames(3.0));
    EXPECT_EQ(runs, 0) << "pending runs end with the service";
}

}  // namespace
}  // namespace Assets::Scripts::UUtility::test
