#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/FrameClock.h"
#include "engine/core/FramePoint.h"
#include "engine/core/LogNotifier.h"
#include "engine/core/RuntimeOptions.h"

namespace engine {

class IBackend;
class LogFile;
class RoutineScheduler;
class World;

// The whole platform: one runtime object, made by the program or by each test. While it lives it is
// the current one and the static facades (Time, Debug, Resources, SceneManager, ...) reach it; a
// second runtime made while one lives is refused with std::logic_error.
//
// Each frame, in this order: backend input, Input hooks; onStart of components not yet started;
// fixed steps (onFixedUpdate, then the FixedStep hooks: physics and contacts); onUpdate; routines
// waiting on time, the next frame or a condition; Tweens hooks; onLateUpdate; Render hooks, then the
// backend renders; onGui; the backend presents; end-of-frame routines; EndOfFrame hooks; due delayed
// destroys, pending destroys and scene loads; freeing of destroyed objects.
//
// Subsystems hook into the frame with addFrameHook and live in the runtime as services
// (emplaceService<T>): the tween manager at FramePoint::Tweens, physics at FramePoint::FixedStep.
// Services are destroyed after every node, in the reverse order of their making.
class Runtime {
public:
    using FrameHook = std::function<void(float)>;
    // Given the seconds the backend measured for a frame, the seconds the frame is to last.
    using FrameTimeSource = std::function<double(double measured)>;
    using FrameHookId = std::uint64_t;

    explicit Runtime(RuntimeOptions options = {});
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    static Runtime* current() { return sCurrent; }

    // Runs frames; refused (error line) from inside a frame or a hook.
    void step(int frames = 1);
    // Runs frames until seconds of unscaled time have passed (or quit is asked).
    void runFor(double seconds);
    // Runs frames until quit is asked (requestQuit, or the backend's window closed). Gives 0.
    int run();
    void requestQuit() { mQuitRequested = true; }
    bool isQuitRequested() const { return mQuitRequested; }
    bool inFrame() const { return mInFrame; }

    const RuntimeOptions& options() const { return mOptions; }
    FrameClock& clock() { return mClock; }
    const FrameClock& clock() const { return mClock; }
    World& world() { return *mWorld; }
    RoutineScheduler& routines() { return *mRoutines; }
    LogNotifier& logNotifier() { return mLogNotifier; }
    // The file of RuntimeOptions::logFile; null when none was asked for or it could not be made.
    LogFile* logFile() const { return mLogFile.get(); }
    IBackend& backend() { return *mBackend; }
    bool isHeadless() const { return mHeadless; }
    // The headless frame time; false (nothing changes) for another backend or a bad value.
    bool setFrameTime(double seconds);
    double realtimeSinceStartup() const;
    const std::filesystem::path& resourcesDir() const { return mResourcesDir; }
    // Replaces the backend's measure of each frame's time (a replay plays recorded time steps); an
    // empty one gives it back.
    void setFrameTimeSource(FrameTimeSource source) { mFrameTimeSource = std::move(source); }
    // Whether the backend draws and presents the frames (true by default); the frame's passes and hooks
    // run either way.
    bool drawsFrames() const { return mDrawsFrames; }
    void setDrawsFrames(bool draws) { mDrawsFrames = draws; }
    // Frames run as fast as they can: the backend does not pace them and sound does not follow them.
    bool isFastForward() const { return mIsFastForward; }
    void setFastForward(bool fast) { mIsFastForward = fast; }
    // Frames per second the backend paces to; -1 for as fast as it can.
    int targetFrameRate() const { return mTargetFrameRate; }
    void setTargetFrameRate(int framesPerSecond) { mTargetFrameRate = framesPerSecond; }

    // Calls hook(delta) at the point each frame, in the order added; an exception it throws is
    // written as an error line.
    FrameHookId addFrameHook(FramePoint point, FrameHook hook);
    bool removeFrameHook(FrameHookId id);

    // Makes a subsystem owned by the runtime; one per type (a second replaces the first).
    template <class T, class... Args>
    T& emplaceService(Args&&... args) {
        auto object = std::make_shared<T>(std::forward<Args>(args)...);
        T& ref = *object;
        putService(typeid(T), std::move(object));
        return ref;
    }
    template <class T>
    T* service() const {
        return static_cast<T*>(findService(typeid(T)));
    }

private:
    struct ServiceEntry {
        const std::type_info* type;
        std::shared_ptr<void> object;
    };
    static constexpr std::size_t kFramePoints = 5;

    void frame();
    void runFrameHooks(FramePoint point, float delta);
    void putService(const std::type_info& type, std::shared_ptr<void> object);
    void* findService(const std::type_info& type) const;
    static std::filesystem::path findResourcesDir(const RuntimeOptions& options);

    static inline Runtime* sCurrent = nullptr;

    RuntimeOptions mOptions;
    LogNotifier mLogNotifier;
    std::unique_ptr<LogFile> mLogFile;
    FrameClock mClock;
    std::unique_ptr<IBackend> mBackend;
    bool mHeadless = true;
    double mStartSeconds = 0.0;
    std::unique_ptr<RoutineScheduler> mRoutines;
    std::unique_ptr<World> mWorld;
    std::array<Event<float>, kFramePoints> mFrameHooks;
    std::vector<ServiceEntry> mServices;
    std::filesystem::path mResourcesDir;
    int mTargetFrameRate = -1;
    FrameTimeSource mFrameTimeSource;
    bool mDrawsFrames = true;
    bool mIsFastForward = false;
    bool mInFrame = false;
    bool mQuitRequested = false;
};

}  // namespace engine
