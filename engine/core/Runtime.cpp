/*
 * Builds the one live runtime, drives its frames and takes it apart again. The constructor sets up
 * backend, routines, world and the tween service in that order; step, runFor and run then loop
 * over the private frame(), which fixes the order of passes, routine phases and hooks. The frame
 * loops refuse to start while a frame or a hook is running, because the passes share the world and
 * the clock and are not written to nest. Hooks and services are kept in plain lists that the frame
 * and the destructor walk.
 */
#include "engine/core/Runtime.h"

#include <cstdio>
#include <stdexcept>
#include <string>
#include <system_error>

#include "engine/core/Debug.h"
#include "engine/core/HeadlessBackend.h"
#include "engine/core/IBackend.h"
#include "engine/core/LogFile.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/World.h"
#include "engine/tween/TweenManager.h"

namespace engine {

Runtime::Runtime(RuntimeOptions options) : mOptions(std::move(options)) {
    if (sCurrent != nullptr) {
        // Refused before sCurrent is touched, so the living runtime stays current; the destructor
        // does not run for an object whose constructor threw.
        static constexpr char kMessage[] = "engine::Runtime: a runtime is current already; only one may live";
        std::fprintf(stderr, "%s\n", kMessage);
        throw std::logic_error(kMessage);
    }
    // Set this early so that the static facades used during the rest of the construction can
    // already find this runtime.
    sCurrent = this;
    if (!mOptions.logFile.empty()) {
        auto file = std::make_unique<LogFile>();
        std::string error;
        if (file->open(mOptions.logFile, error)) {
            // Only a file that opened is kept, so a null mLogFile is the sign that no log file is
            // being written.
            mLogFile = std::move(file);
        } else {
            Debug::logWarning("Runtime: cannot write the log file " + mOptions.logFile.native() + " (" +
                              error + ")");
        }
    }
    try {
        if (mOptions.backend == Backend::SDL && mOptions.backendFactory) {
            mBackend = mOptions.backendFactory();
        }
        // Null here covers three cases: headless was asked for, no factory was given, or the
        // factory itself returned null. Only the SDL ones earn an error line.
        if (mBackend == nullptr) {
            if (mOptions.backend == Backend::SDL) {
                Debug::logError("Runtime: no SDL backend was given; running headless");
            }
            mBackend = std::make_unique<HeadlessBackend>(mOptions.frameTime);
        }
        // Judged by the object's real type, not by the option, since an SDL request may have
        // fallen back to headless.
        mHeadless = dynamic_cast<HeadlessBackend*>(mBackend.get()) != nullptr;
        mResourcesDir = findResourcesDir(mOptions);
        mRoutines = std::make_unique<RoutineScheduler>(*this);
        mWorld = std::make_unique<World>(*this);
        // Tweens run on game time at their point of the frame; tweens made by Tween::to and
        // Sequence::create go to this manager while the runtime is current.
        auto& tweens = emplaceService<TweenManager>();
        TweenManager::setCurrent(&tweens);
        // Capturing the service by reference works because it sits on the heap behind a
        // shared_ptr; growth of mServices does not move it.
        addFrameHook(FramePoint::Tweens, [&tweens](float delta) { tweens.update(delta); });
        mBackend->attach(*this);
        // Read after attach, so time spent attaching the backend is not counted in
        // realtimeSinceStartup.
        mStartSeconds = mBackend->nowSeconds();
    } catch (...) {
        // The destructor will not run after a throw here, so sCurrent has to be cleared by hand or
        // later runtimes would be refused.
        mWorld.reset();
        mRoutines.reset();
        mBackend.reset();
        mLogFile.reset();
        sCurrent = nullptr;
        throw;
    }
}

// Running code ends first: world shutdown, then the routines, whose waits unregister from the
// scheduler as their frames are destroyed and so need it alive. Services go while world, scheduler
// and backend objects still exist. sCurrent is cleared last to keep the facades usable during
// teardown, and mLogFile, a plain member, outlives this body.
Runtime::~Runtime() {
    mWorld->shutdown();
    mRoutines->stopAll();
    // Services go in the reverse order of their making.
    while (!mServices.empty()) {
        mServices.pop_back();
    }
    mBackend->detach(*this);
    mWorld.reset();
    mRoutines.reset();
    mBackend.reset();
    sCurrent = nullptr;
}

// Runs exactly the asked number of frames; a quit request does not cut it short, unlike in runFor
// and run. Zero or a negative count runs none.
void Runtime::step(int frames) {
    if (mInFrame || mWorld->hookDepth() > 0) {
        Debug::logError("Runtime.step: called from inside a frame");
        return;
    }
    for (int i = 0; i < frames; ++i) {
        frame();
    }
}

void Runtime::runFor(double seconds) {
    if (mInFrame || mWorld->hookDepth() > 0) {
        Debug::logError("Runtime.runFor: called from inside a frame");
        return;
    }
    const double end = mClock.unscaledTime() + seconds;
    // The tolerance absorbs rounding: if three frames of 1/60 s add up to slightly less than 0.05,
    // runFor(0.05) still stops after three, not four.
    while (mClock.unscaledTime() + 1e-9 < end && !mQuitRequested) {
        frame();
    }
}

int Runtime::run() {
    if (mInFrame || mWorld->hookDepth() > 0) {
        Debug::logError("Runtime.run: called from inside a frame");
        return 1;
    }
    // Tested before each frame, so a quit asked for beforehand runs none. mQuitRequested is not
    // cleared afterwards, which makes later calls return at once too.
    while (!mQuitRequested && !mBackend->quitRequested()) {
        frame();
    }
    return 0;
}

void Runtime::frame() {
    mInFrame = true;
    double raw = mBackend->beginFrame(*this);
    if (mFrameTimeSource) {
        // The source receives the measured time and its result replaces it before the clock sees
        // it, so delta and the fixed steps both follow the replaced value.
        raw = mFrameTimeSource(raw);
    }
    mClock.beginFrame(raw);
    const auto delta = static_cast<float>(mClock.deltaTime());
    runFrameHooks(FramePoint::Input, delta);
    mWorld->runStartPass();
    // May give several steps or none, depending on the time the clock has gathered.
    const int steps = mClock.takeFixedSteps();
    for (int i = 0; i < steps; ++i) {
        mClock.beginFixedStep();
        mWorld->runFixedUpdatePass();
        runFrameHooks(FramePoint::FixedStep, static_cast<float>(mClock.fixedDeltaTime()));
        mClock.endFixedStep();
    }
    mWorld->runUpdatePass();
    mRoutines->runFramePhase();
    runFrameHooks(FramePoint::Tweens, delta);
    mWorld->runLateUpdatePass();
    runFrameHooks(FramePoint::Render, delta);
    // Read once so that render and present stay paired even if onGui switches drawing on or off;
    // such a change counts from the next frame.
    const bool drawn = mDrawsFrames;
    if (drawn) {
        mBackend->render(*this);
    }
    mWorld->runGuiPass();
    if (drawn) {
        mBackend->present(*this);
    }
    mRoutines->runEndOfFramePhase();
    runFrameHooks(FramePoint::EndOfFrame, delta);
    mWorld->endFrame(mClock.time());
    mInFrame = false;
}

void Runtime::runFrameHooks(FramePoint point, float delta) {
    Event<float>& hooks = mFrameHooks[static_cast<std::size_t>(point)];
    if (hooks.empty()) {
        return;
    }
    World::UserCodeScope scope(*mWorld);
    hooks.invoke(delta);
}

Runtime::FrameHookId Runtime::addFrameHook(FramePoint point, FrameHook hook) {
    if (!hook) {
        return 0;
    }
    const auto index = static_cast<std::size_t>(point);
    // The wrapper keeps an exception from leaving the hook, so a failing hook does not abort the
    // frame.
    const Event<float>::Id id = mFrameHooks[index].add([h = std::move(hook)](float delta) {
        try {
            h(delta);
        } catch (const std::exception& e) {
            Debug::logException(e);
        } catch (...) {
            Debug::logError("A frame hook threw an unknown exception");
        }
    });
    // Packs the point into the id so removal needs no lookup: event id 3 at point index 2 gives 3
    // * 5 + 2 = 17, and removeFrameHook gets back 17 % 5 = 2 and 17 / 5 = 3.
    return id * kFramePoints + index;
}

bool Runtime::removeFrameHook(FrameHookId id) {
    const std::size_t index = id % kFramePoints;
    return mFrameHooks[index].remove(id / kFramePoints);
}

bool Runtime::setFrameTime(double seconds) {
    auto* headless = dynamic_cast<HeadlessBackend*>(mBackend.get());
    return headless != nullptr && headless->setFrameTime(seconds);
}

double Runtime::realtimeSinceStartup() const {
    return mBackend->nowSeconds() - mStartSeconds;
}

void Runtime::putService(const std::type_info& type, std::shared_ptr<void> object) {
    for (auto& s : mServices) {
        if (*s.type == type) {
            // A replacement takes over the old entry's slot, and with it that slot's place in the
            // destruction order.
            s.object = std::move(object);
            return;
        }
    }
    mServices.push_back({&type, std::move(object)});
}

void* Runtime::findService(const std::type_info& type) const {
    for (const auto& s : mServices) {
        if (*s.type == type) {
            return s.object.get();
        }
    }
    return nullptr;
}

// For an executable /opt/demo/bin/game this tries /opt/demo/bin/Assets/Resources, then
// /opt/demo/share/game/Resources. The error_code overloads turn a failed lookup into the next
// choice instead of an exception. The option and the final fallback are returned without checking
// that the folder exists.
std::filesystem::path Runtime::findResourcesDir(const RuntimeOptions& options) {
    if (!options.resourcesDir.empty()) {
        return options.resourcesDir;
    }
    const std::filesystem::path relative = std::filesystem::path("Assets") / "Resources";
    std::error_code ec;
    const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (!ec) {
        const std::filesystem::path beside = exe.parent_path() / relative;
        if (std::filesystem::is_directory(beside, ec)) {
            return beside;
        }
        // Installed: bin/NAME with its data in share/NAME/Resources.
        const std::filesystem::path installed =
            exe.parent_path().parent_path() / "share" / exe.filename() / "Resources";
        if (std::filesystem::is_directory(installed, ec)) {
            return installed;
        }
    }
    const std::filesystem::path cwd = std::filesystem::current_path(ec);
    return ec ? relative : cwd / relative;
}

}  // namespace engine
