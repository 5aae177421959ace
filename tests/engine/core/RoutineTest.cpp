/*
 * Drives coroutines through a Runtime with fixed frames of 0.1 s and checks when they resume
 * relative to the component hooks. The small Routine functions write their progress to a Log, and
 * the Host component writes "update" and "gui" to the same one, so a single list shows the order
 * within a frame. A typical test starts a routine on mHost, steps the Runtime and compares that
 * list, often through routineLog, which leaves out the hook entries. Other tests cover how
 * routines end with their node, how exceptions travel, and invokes, which run plain callbacks
 * after a delay.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Debug.h"
#include "engine/core/EndOfFrame.h"
#include "engine/core/NextFrame.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneNode.h"
#include "engine/core/WaitSeconds.h"
#include "engine/core/WaitSecondsRealtime.h"
#include "engine/core/WaitUntil.h"
#include "tests/engine/core/Recorder.h"

namespace engine::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Log = std::vector<std::string>;

class Host : public Behaviour {
public:
    // Has to be set before the first step, because the hooks use it without a check.
    Log* log = nullptr;

protected:
    void onUpdate() override { log->push_back("update"); }
    void onGui() override { log->push_back("gui"); }
};

// The strings are taken by value because a coroutine keeps such parameters in its own frame. A
// reference to a temporary argument would dangle after the first wait.
Routine say(Log* log, std::string first, std::string second) {
    log->push_back(first);
    co_await nextFrame();
    log->push_back(second);
}

Routine afterSeconds(Log* log, float seconds, std::string what) {
    co_await waitSeconds(seconds);
    log->push_back(what);
}

Routine afterRealSeconds(Log* log, float seconds, std::string what) {
    co_await waitSecondsRealtime(seconds);
    log->push_back(what);
}

Routine atEndOfFrame(Log* log) {
    log->push_back("start");
    co_await endOfFrame();
    log->push_back("end of frame");
    // This wait begins while end-of-frame routines are being resumed, and it must hold until the
    // next frame instead of ending in the same one.
    co_await endOfFrame();
    log->push_back("end of next frame");
}

// The flag comes in by pointer, so that the condition reads its current value each time it is
// tested and sees changes made after the start.
Routine untilFlag(Log* log, const bool* flag) {
    co_await waitUntil([flag] { return *flag; });
    log->push_back("flag");
}

// With waits at 0 it runs to its end without suspending, which some tests rely on.
Routine child(Log* log, int waits) {
    log->push_back("child begins");
    for (int i = 0; i < waits; ++i) {
        co_await nextFrame();
    }
    log->push_back("child ends");
}

Routine parent(Log* log, int childWaits) {
    log->push_back("parent begins");
    co_await child(log, childWaits);
    log->push_back("parent goes on");
}

Routine grandparent(Log* log) {
    co_await parent(log, 2);
    log->push_back("grandparent goes on");
}

// The co_return makes this function a coroutine, although it never waits.
Routine instant(int* counter) {
    ++*counter;
    co_return;
}

Routine manyInstantChildren(int* counter, int count, bool* done) {
    for (int i = 0; i < count; ++i) {
        co_await instant(counter);
    }
    *done = true;
}

Routine throwsAfterAFrame(Log* log) {
    co_await nextFrame();
    log->push_back("before throw");
    throw std::runtime_error("routine failed");
}

// The throw comes after a wait, when the child is resumed in a later frame and the call that
// created it has long returned. The exception therefore has to be carried to the parent's
// co_await.
Routine throwingChild() {
    co_await nextFrame();
    throw std::runtime_error("child failed");
}

Routine catchesChild(Log* log) {
    try {
        co_await throwingChild();
    } catch (const std::runtime_error& e) {
        log->push_back(std::string("caught ") + e.what());
    }
}

// The entry "never" would show that the routine was resumed although its node had become inactive.
Routine deactivatesOwnNode(Log* log, SceneNode* node) {
    co_await nextFrame();
    node->setActive(false);
    log->push_back("after deactivation");
    co_await nextFrame();
    log->push_back("never");
}

class RoutineTest : public ::testing::Test {
public:
    RoutineTest() : mRuntime(options()) {
        mErrors = mRuntime.logNotifier().logMessageReceived().add(
            [this](const std::string& message, const std::string&, LogType type) {
                // Warnings, exceptions and assertions are kept as well as errors, so a test that
                // expects an empty list rules them out too.
                if (type != LogType::Log) {
                    mErrorLines.push_back(message);
                }
            });
        mNode = SceneNode::create("Host");
        mHost = mNode->addComponent<Host>();
        mHost->log = &mLog;
    }

    static RuntimeOptions options() {
        RuntimeOptions o;
        // The frame counts in the tests rest on this value: a wait of 1 s at time scale 1 takes 10
        // steps.
        o.frameTime = 0.1;
        o.logToConsole = false;
        return o;
    }

    // The frames (1-based) in which the log grew by `what`.
    int frameOf(const std::string& what, int maxFrames) {
        // Returns the number of steps taken until the entry is found, or -1 after maxFrames. The
        // whole log is searched after each step, so an older entry with the same text would give
        // 1; clear the log before using it again.
        for (int f = 1; f <= maxFrames; ++f) {
            mRuntime.step();
            for (const auto& entry : mLog) {
                if (entry == what) {
                    return f;
                }
            }
        }
        return -1;
    }

    // For tests about what routines did, where the "update" and "gui" entries of each frame would
    // only be in the way.
    Log routineLog() const {
        Log out;
        for (const auto& e : mLog) {
            if (e != "update" && e != "gui") {
                out.push_back(e);
            }
        }
        return out;
    }

    Runtime mRuntime;
    // The id of the listener, not the errors themselves; those are in mErrorLines.
    Event<const std::string&, const std::string&, LogType>::Id mErrors = 0;
    Log mErrorLines;
    Log mLog;
    SceneNode* mNode = nullptr;
    Host* mHost = nullptr;
};

TEST_F(RoutineTest, StartRunsToTheFirstWait) {
    // The part before the first wait runs inside startRoutine, so "first" is logged before any
    // step.
    mHost->startRoutine(say(&mLog, "first", "second"));
    EXPECT_THAT(mLog, ElementsAre("first"));
    mRuntime.step();
    // A routine waiting for the next frame resumes after onUpdate and before onGui.
    EXPECT_THAT(mLog, ElementsAre("first", "update", "second", "gui"));
}

// Every wait suspends at least once: a wait of 0 resumes on the next frame.
TEST_F(RoutineTest, ZeroWaitResumesNextFrame) {
    mHost->startRoutine(afterSeconds(&mLog, 0.0f, "done"));
    EXPECT_THAT(mLog, IsEmpty());
    mRuntime.step();
    EXPECT_THAT(mLog, ElementsAre("update", "done", "gui"));
}

// Frames of 0.1 s; a wait of 1 s of game time.
TEST_F(RoutineTest, WaitSecondsFollowsTheTimeScale) {
    struct Case {
        double scale;
        int frame;
    };
    // A frame adds 0.1 s times the scale: at 0.5 that is 0.05 s, so 1 s takes 20 frames, and at
    // 0.25 it takes 40. At 0 no game time passes, and frameOf gives up with -1.
    for (const Case c : {Case{1.0, 10}, Case{0.5, 20}, Case{0.25, 40}, Case{0.0, -1}}) {
        mLog.clear();
        mRuntime.clock().setTimeScale(c.scale);
        mHost->startRoutine(afterSeconds(&mLog, 1.0f, "done"));
        EXPECT_EQ(frameOf("done", 100), c.frame) << "time scale " << c.scale;
        // The routine of the scale 0 case is still waiting at this point, and stopping it leaves
        // nothing behind in the scheduler.
        mHost->stopAllRoutines();
    }
}

// The delayed run of the lifetime components: 5 s at scale 0.5 take 10 s; at scale 0 never, until
// the scale rises again.
TEST_F(RoutineTest, DelayedRunStretchesAndHolds) {
    mRuntime.clock().setTimeScale(0.5);
    mHost->startRoutine(afterSeconds(&mLog, 5.0f, "action"));
    // 9.9 s at half speed are 4.95 s of game time, just short of 5. The next frame adds the
    // missing 0.05 s.
    mRuntime.runFor(9.9);
    EXPECT_THAT(routineLog(), IsEmpty());
    mRuntime.step();
    EXPECT_THAT(routineLog(), ElementsAre("action"));

    mLog.clear();
    mRuntime.clock().setTimeScale(0.0);
    mHost->startRoutine(afterSeconds(&mLog, 5.0f, "held"));
    // A minute of frames passes without any game time, so the full 5 s are still due when the
    // scale returns to 1.
    mRuntime.runFor(60.0);
    EXPECT_THAT(routineLog(), IsEmpty());
    mRuntime.clock().setTimeScale(1.0);
    mRuntime.runFor(5.0);
    EXPECT_THAT(routineLog(), ElementsAre("held"));
}

TEST_F(RoutineTest, RealtimeWaitIgnoresTheTimeScale) {
    mRuntime.clock().setTimeScale(0.0);
    mHost->startRoutine(afterRealSeconds(&mLog, 1.0f, "done"));
    // The wait counts unscaled frames of 0.1 s, so it ends in frame 10 even though game time
    // stands still.
    EXPECT_EQ(frameOf("done", 100), 10);
}

TEST_F(RoutineTest, EndOfFrameResumesAfterGui) {
    mHost->startRoutine(atEndOfFrame(&mLog));
    mRuntime.step();
    mRuntime.step();
    EXPECT_THAT(mLog,
                ElementsAre("start", "update", "gui", "end of frame", "update", "gui", "end of next frame"));
}

TEST_F(RoutineTest, WaitUntilTestsFromTheNextFrame) {
    // The condition already holds at the start, yet the routine still suspends and logs nothing
    // until the first step.
    bool flag = true;
    mHost->startRoutine(untilFlag(&mLog, &flag));
    EXPECT_THAT(routineLog(), IsEmpty());
    mRuntime.step();
    EXPECT_THAT(routineLog(), ElementsAre("flag"));

    mLog.clear();
    flag = false;
    mHost->startRoutine(untilFlag(&mLog, &flag));
    mRuntime.step(3);
    EXPECT_THAT(routineLog(), IsEmpty());
    flag = true;
    mRuntime.step();
    EXPECT_THAT(routineLog(), ElementsAre("flag"));
}

TEST_F(RoutineTest, AwaitedRoutineRunsAsAChild) {
    mHost->startRoutine(grandparent(&mLog));
    EXPECT_THAT(routineLog(), ElementsAre("parent begins", "child begins"));
    // The child waits twice, so this step only takes it to its second wait. The next step ends it,
    // and both callers then finish without needing a frame of their own.
    mRuntime.step();
    EXPECT_THAT(routineLog(), ElementsAre("parent begins", "child begins"));
    mRuntime.step();
    // The child ends at the routine point; its parents go on at the same point.
    EXPECT_THAT(routineLog(), ElementsAre("parent begins", "child begins", "child ends", "parent goes on",
                                          "grandparent goes on"));
    EXPECT_EQ(mRuntime.routines().runningCount(), 0u);
}

TEST_F(RoutineTest, ChildThatEndsAtOnceDoesNotSuspend) {
    // With no waits in the child, the whole chain finishes inside startRoutine, without a step.
    mHost->startRoutine(parent(&mLog, 0));
    EXPECT_THAT(routineLog(), ElementsAre("parent begins", "child begins", "child ends", "parent goes on"));
}

// Children that end at once do not grow the stack.
TEST_F(RoutineTest, ManyInstantChildren) {
    int counter = 0;
    bool done = false;
    // If each finished child left a call on the stack when its parent went on, a million of them
    // would overflow it.
    mHost->startRoutine(manyInstantChildren(&counter, 1'000'000, &done));
    EXPECT_TRUE(done);
    EXPECT_EQ(counter, 1'000'000);
}

TEST_F(RoutineTest, ExceptionEndsTheRoutineWithAnErrorLine) {
    const RoutineHandle h = mHost->startRoutine(throwsAfterAFrame(&mLog));
    // The throw happens in the first step. The second shows that the failed routine is not resumed
    // and its error is not logged again.
    mRuntime.step(2);
    EXPECT_THAT(routineLog(), ElementsAre("before throw"));
    EXPECT_FALSE(mHost->isRoutineRunning(h));
    EXPECT_THAT(mErrorLines, ElementsAre("routine failed"));
}

TEST_F(RoutineTest, ChildExceptionReachesTheParent) {
    mHost->startRoutine(catchesChild(&mLog));
    mRuntime.step();
    EXPECT_THAT(routineLog(), ElementsAre("caught child failed"));
    // The parent caught the exception, so nothing is left to report.
    EXPECT_THAT(mErrorLines, IsEmpty());
}

// A routine ends, unresumed, when its node is deactivated or destroyed mid-wait (also with a child
// waiting); reactivation does not bring it back.
TEST_F(RoutineTest, RoutineEndsWithItsNode) {
    struct Case {
        const char* what;
        // Takes the fixture as an argument because mNode and mHost are made anew for each case.
        std::function<void(RoutineTest&)> end;
    };
    const std::vector<Case> cases = {
        {"deactivate the node", [](RoutineTest& t) { t.mNode->setActive(false); }},
        {"deactivate the parent",
         [](RoutineTest& t) {
             SceneNode* p = SceneNode::create("Parent");
             // The node stays active itself; it becomes inactive only through its parent, and that
             // has to end its routines just the same.
             t.mNode->setParent(p);
             p->setActive(false);
         }},
        {"destroy the node", [](RoutineTest& t) { Object::destroy(t.mNode); }},
        {"destroy the component", [](RoutineTest& t) { Object::destroy(t.mHost); }},
        {"destroy the node at once", [](RoutineTest& t) { Object::destroyImmediate(t.mNode); }},
    };
    for (const Case& c : cases) {
        mLog.clear();
        // Each case needs a fresh host, since the one before it was left inactive or destroyed.
        mNode = SceneNode::create("Host");
        mHost = mNode->addComponent<Host>();
        mHost->log = &mLog;
        mHost->startRoutine(afterSeconds(&mLog, 0.5f, "timed"));
        // After the single step below, the timed routine has 0.4 s left and the child is at the
        // second of its three waits, so both are waiting when the case ends them.
        mHost->startRoutine(parent(&mLog, 3));
        // A Ref and not the raw pointer, because some cases destroy the node and the code below
        // has to find out whether it still exists.
        const Ref<SceneNode> node = mNode;
        mRuntime.step();
        c.end(*this);
        // 20 frames are 2 s, more than either routine would need to finish if it were still
        // running.
        mRuntime.step(20);
        if (node) {
            node->setActive(true);
            // Where the node survived, these frames give a routine that was merely paused time to
            // finish and be noticed.
            mRuntime.step(20);
        }
        const Log log = routineLog();
        EXPECT_EQ(std::count(log.begin(), log.end(), "timed"), 0) << c.what;
        EXPECT_EQ(std::count(log.begin(), log.end(), "child ends"), 0) << c.what;
        // Nothing may stay behind in the scheduler either, neither a routine nor the wait of a
        // child.
        EXPECT_EQ(mRuntime.routines().runningCount(), 0u) << c.what;
        EXPECT_EQ(mRuntime.routines().waitCount(), 0u) << c.what;
    }
}

// A routine that deactivates its own node goes on to its next wait and ends there.
TEST_F(RoutineTest, RoutineDeactivatingItsOwnNode) {
    mHost->startRoutine(deactivatesOwnNode(&mLog, mNode));
    // The first step deactivates the node and runs on to the next co_await. The two further steps
    // would log "never" if the routine were resumed.
    mRuntime.step(3);
    EXPECT_THAT(routineLog(), ElementsAre("after deactivation"));
    EXPECT_EQ(mRuntime.routines().runningCount(), 0u);
}

TEST_F(RoutineTest, StartOnInactiveNodeIsRefused) {
    mNode->setActive(false);
    // The refusal comes before any of the body runs, so not even "first" is logged, and the handle
    // is invalid.
    const RoutineHandle h = mHost->startRoutine(say(&mLog, "first", "second"));
    EXPECT_FALSE(h.valid());
    EXPECT_THAT(mLog, IsEmpty());
    EXPECT_THAT(mErrorLines, ElementsAre("Routine couldn't be started because the node 'Host' is inactive"));
}

TEST_F(RoutineTest, DisabledBehaviourKeepsItsRoutines) {
    mHost->startRoutine(afterSeconds(&mLog, 0.3f, "done"));
    // Disabling the component stops none of its routines, which depend on the node being active.
    // The wait of 0.3 s ends in the third frame as usual.
    mHost->setEnabled(false);
    mRuntime.step(3);
    EXPECT_THAT(routineLog(), ElementsAre("done"));
}

TEST_F(RoutineTest, StopRoutineAndStopAll) {
    const RoutineHandle a = mHost->startRoutine(afterSeconds(&mLog, 0.2f, "a"));
    const RoutineHandle b = mHost->startRoutine(afterSeconds(&mLog, 0.2f, "b"));
    EXPECT_TRUE(mHost->isRoutineRunning(a));
    // Both routines are due in the same frame, so the lone "b" below shows that stopping one
    // leaves the other alone.
    mHost->stopRoutine(a);
    EXPECT_FALSE(mHost->isRoutineRunning(a));
    EXPECT_TRUE(mHost->isRoutineRunning(b));
    mRuntime.step(3);
    EXPECT_THAT(routineLog(), ElementsAre("b"));
    // A handle also reports false once its routine has ended by itself.
    EXPECT_FALSE(mHost->isRoutineRunning(b));

    mLog.clear();
    mHost->startRoutine(afterSeconds(&mLog, 0.2f, "c"));
    mHost->startRoutine(parent(&mLog, 5));
    // The parent and its child have already logged their first lines inside startRoutine. Stopping
    // the parent has to take the child's wait with it, or waitCount would not be 0.
    mHost->stopAllRoutines();
    mRuntime.step(10);
    EXPECT_THAT(routineLog(), ElementsAre("parent begins", "child begins"));
    EXPECT_EQ(mRuntime.routines().waitCount(), 0u);
}

// Invokes keep their schedule and go on while the node is inactive; they end with the component.
TEST_F(RoutineTest, InvokeAndInvokeRepeating) {
    int once = 0;
    int repeated = 0;
    // Two frames make 0.2 s, too early for 0.25 s; the third passes it, and the callback runs
    // once.
    mHost->invoke([&] { ++once; }, 0.25f);
    const RoutineHandle every = mHost->invokeRepeating([&] { ++repeated; }, 0.5f, 0.2f);
    EXPECT_TRUE(mHost->isInvoking());
    mRuntime.step(2);
    EXPECT_EQ(once, 0);
    mRuntime.step();
    EXPECT_EQ(once, 1);
    mNode->setActive(false);
    mRuntime.runFor(1.0);  // up to 1.3 s: calls at 0.5, 0.7, 0.9, 1.1, 1.3
    EXPECT_EQ(repeated, 5);
    mHost->cancelInvoke(every);
    mRuntime.runFor(1.0);
    EXPECT_EQ(repeated, 5);
    EXPECT_FALSE(mHost->isInvoking());

    // The node is still inactive here, and the repeating invoke runs all the same: 5 earlier calls
    // and one in each of three frames make 8.
    mHost->invokeRepeating([&] { ++repeated; }, 0.0f, 0.1f);
    mRuntime.step(3);
    EXPECT_EQ(repeated, 8);
    // The component itself goes only at the end of the next frame, yet the count stays at 8
    // through that frame, so the request alone is enough to stop the invokes.
    Object::destroy(mHost);
    mRuntime.step(3);
    EXPECT_EQ(repeated, 8);
}

TEST_F(RoutineTest, CancelInvokeLeavesRoutines) {
    int calls = 0;
    mHost->invoke([&] { ++calls; }, 0.1f);
    mHost->startRoutine(afterSeconds(&mLog, 0.1f, "routine"));
    // Without a handle it cancels the component's pending invokes. The routine, due at the same
    // time, is a separate matter and still runs.
    mHost->cancelInvoke();
    mRuntime.step(2);
    EXPECT_EQ(calls, 0);
    EXPECT_THAT(routineLog(), ElementsAre("routine"));
}

// Work handed to a component that outlives the caller still runs when the caller is gone.
TEST_F(RoutineTest, DelayedRunOnAServiceOutlivesTheCaller) {
    SceneNode* boss = SceneNode::create("Boss");
    Ref<SceneNode> bossRef = boss;
    bool ran = false;
    // The invoke belongs to mHost and not to the boss, so destroying the boss does not end it.
    // Nine frames make 0.9 s and the tenth passes 0.95 s. The callback captures ran, a local of
    // the test, and touches nothing of the boss.
    mHost->invoke([&] { ran = true; }, 0.95f);
    Object::destroy(boss);
    mRuntime.step(9);
    EXPECT_FALSE(bossRef);
    EXPECT_FALSE(ran);
    mRuntime.step();
    EXPECT_TRUE(ran);
}

TEST_F(RoutineTest, RoutineStartedInAHook) {
    auto* r = SceneNode::create("R")->addComponent<Recorder>("r");
    // The action has to be hung before the first step, since onStart runs in it. The wait of 0.1 s
    // begins in that frame and is over in the second.
    r->on("onStart", [this](Recorder& self) { self.startRoutine(afterSeconds(&mLog, 0.1f, "from start")); });
    mRuntime.step(2);
    EXPECT_THAT(routineLog(), ElementsAre("from start"));
}

TEST(RoutineWithoutRuntimeTest, UnstartedRoutineIsFreed) {
    Log log;
    // Calling the function only creates the coroutine, which is suspended before its first line,
    // so the log stays empty. No scheduler ever takes it over, and r has to free the frame and the
    // strings in it when the test ends.
    Routine r = say(&log, "a", "b");
    EXPECT_TRUE(r.valid());
    EXPECT_FALSE(r.done());
    EXPECT_THAT(log, IsEmpty());
}

}  // namespace
}  // namespace engine::test
