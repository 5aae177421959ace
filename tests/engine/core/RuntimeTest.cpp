/*
 * Checks the frame loop from outside: the order of hooks within a frame, the delta they receive,
 * the refusal of nested steps, the lifetime of services and the choice of backend. Each test
 * builds its Runtime on the stack, since nodes can be created only while one is current. The order
 * test relies on one shared hook log that Recorder, the two routines and the frame hooks all
 * append to, so it is emptied just before the measured step.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/core/EndOfFrame.h"
#include "engine/core/IBackend.h"
#include "engine/core/NextFrame.h"
#include "engine/core/Routine.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneNode.h"
#include "tests/engine/core/Recorder.h"

namespace engine::test {
namespace {

using ::testing::ElementsAre;

// Console output is off, but messages still reach logNotifier listeners, which
// StepInsideAHookIsRefused needs.
RuntimeOptions quiet() {
    RuntimeOptions o;
    o.logToConsole = false;
    return o;
}

// Never finishes: each pass suspends first and logs once when resumed, so a frame adds one entry.
Routine frameRoutine() {
    for (;;) {
        co_await nextFrame();
        hookLog().push_back("routine");
    }
}

Routine endRoutine() {
    for (;;) {
        co_await endOfFrame();
        hookLog().push_back("end routine");
    }
}

TEST(RuntimeTest, OneCurrentRuntimeAtATime) {
    EXPECT_EQ(Runtime::current(), nullptr);
    {
        Runtime runtime;
        EXPECT_EQ(Runtime::current(), &runtime);
        EXPECT_THROW(Runtime second, std::logic_error);
        EXPECT_EQ(Runtime::current(), &runtime);
    }
    EXPECT_EQ(Runtime::current(), nullptr);
    // With no runtime, create returns null instead of throwing.
    EXPECT_EQ(SceneNode::create("Orphan"), nullptr);
}

// The frame points between the hooks, at a frame with one fixed step.
TEST(RuntimeTest, FrameHooksSitBetweenTheHooks) {
    Runtime runtime;
    takeHookLog();
    auto* r = SceneNode::create("N")->addComponent<Recorder>("n");
    r->startRoutine(frameRoutine());
    r->startRoutine(endRoutine());
    for (const auto& [point, name] :
         {std::pair{FramePoint::Input, "input"}, std::pair{FramePoint::FixedStep, "physics"},
          std::pair{FramePoint::Tweens, "tweens"}, std::pair{FramePoint::Render, "render"},
          std::pair{FramePoint::EndOfFrame, "end"}}) {
        // The init-capture gives each hook its own string, so no hook refers to the loop's binding
        // once the loop is over.
        runtime.addFrameHook(point, [n = std::string(name)](float) { hookLog().push_back(n); });
    }
    // Equals the fixed step of 0.02 s, so one step falls into this frame; a first frame of 1/60 s
    // would have none.
    runtime.setFrameTime(0.02);
    // Drops the onCreate and onEnable entries, which would otherwise head the list.
    takeHookLog();
    runtime.step();
    EXPECT_THAT(takeHookLog(),
                ElementsAre("input", "n:onStart", "n:onFixedUpdate", "physics", "n:onUpdate", "routine",
                            "tweens", "n:onLateUpdate", "render", "n:onGui", "end routine", "end"));
}

TEST(RuntimeTest, FrameHookDeltaAndRemoval) {
    RuntimeOptions options = quiet();
    options.frameTime = 0.1;
    Runtime runtime(options);
    std::vector<float> deltas;
    const auto id = runtime.addFrameHook(FramePoint::Tweens, [&](float dt) { deltas.push_back(dt); });
    // Throws in both steps. Neither call is guarded here, so step itself must contain the
    // exception.
    runtime.addFrameHook(FramePoint::Tweens, [](float) { throw std::runtime_error("hook failed"); });
    // Hooks receive scaled time: 0.1 * 0.5 = 0.05.
    runtime.clock().setTimeScale(0.5);
    runtime.step();
    EXPECT_THAT(deltas, ElementsAre(::testing::FloatNear(0.05f, 1e-6f)));
    EXPECT_TRUE(runtime.removeFrameHook(id));
    runtime.step();
    EXPECT_EQ(deltas.size(), 1u);
}

TEST(RuntimeTest, StepInsideAHookIsRefused) {
    Runtime runtime(quiet());
    std::vector<std::string> errors;
    runtime.logNotifier().logMessageReceived().add(
        [&](const std::string& m, const std::string&, LogType) { errors.push_back(m); });
    auto* r = SceneNode::create("N")->addComponent<Recorder>("n");
    // Runs in the middle of the outer frame. The inner call must log an error and return, leaving
    // the frame count at 1.
    r->on("onUpdate", [&runtime](Recorder&) { runtime.step(); });
    runtime.step();
    EXPECT_EQ(runtime.clock().frameCount(), 1);
    EXPECT_THAT(errors, ElementsAre("Runtime.step: called from inside a frame"));
}

struct Tweens {
    // The counter belongs to the caller and must outlive the runtime, whose destruction triggers
    // the write.
    explicit Tweens(int* destroyed) : destroyedCount(destroyed) {}
    ~Tweens() { ++*destroyedCount; }
    int* destroyedCount;
};

TEST(RuntimeTest, ServicesLiveInTheRuntime) {
    int destroyed = 0;
    {
        Runtime runtime;
        EXPECT_EQ(runtime.service<Tweens>(), nullptr);
        Tweens& t = runtime.emplaceService<Tweens>(&destroyed);
        EXPECT_EQ(runtime.service<Tweens>(), &t);
    }
    EXPECT_EQ(destroyed, 1);
}

// Counts the calls of each phase and reports a fixed frame length of 0.05 s. Quitting is requested
// in the third present, the last phase, so all three counters end equal.
class CountingBackend : public IBackend {
public:
    int frames = 0;
    int renders = 0;
    int presents = 0;
    double beginFrame(Runtime&) override {
        ++frames;
        return 0.05;
    }
    void render(Runtime&) override { ++renders; }
    void present(Runtime& runtime) override {
        ++presents;
        if (frames == 3) {
            runtime.requestQuit();
        }
    }
    // Time follows the frame count: 3 * 0.05 = 0.15 after the run.
    double nowSeconds() const override { return frames * 0.05; }
};

TEST(RuntimeTest, SdlBackendComesFromItsFactory) {
    CountingBackend* backend = nullptr;
    RuntimeOptions options = quiet();
    options.backend = Backend::SDL;
    options.backendFactory = [&backend] {
        auto b = std::make_unique<CountingBackend>();
        // Ownership leaves with the return, so this raw pointer is for looking only, while the
        // runtime is alive.
        backend = b.get();
        return b;
    };
    Runtime runtime(options);
    EXPECT_FALSE(runtime.isHeadless());
    EXPECT_EQ(runtime.run(), 0);
    ASSERT_NE(backend, nullptr);
    EXPECT_EQ(backend->frames, 3);
    EXPECT_EQ(backend->renders, 3);
    EXPECT_EQ(backend->presents, 3);
    EXPECT_NEAR(runtime.realtimeSinceStartup(), 0.15, 1e-9);
    // The backend supplies the frame length here, so a fixed one is refused.
    EXPECT_FALSE(runtime.setFrameTime(0.1));
}

TEST(RuntimeTest, SdlWithoutAFactoryRunsHeadless) {
    RuntimeOptions options = quiet();
    options.backend = Backend::SDL;
    std::vector<std::string> errors;
    Runtime runtime(options);
    EXPECT_TRUE(runtime.isHeadless());
    runtime.runFor(0.5);
    // Without a backend the default frame is 1/60 s: 0.5 * 60 = 30.
    EXPECT_EQ(runtime.clock().frameCount(), 30);
}

}  // namespace
}  // namespace engine::test
