#pragma once

#include <coroutine>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/RoutineHandle.h"
#include "engine/core/WaitId.h"

namespace engine {

class Component;
class Runtime;

// Runs the routines of a runtime. Each started routine has a record (its top-level coroutine, its
// owner component as a Ref); each suspended coroutine has one registered wait, which its awaiter
// releases when the frame is destroyed. The frame's routine points resume the waits that are due,
// each pass taking only the waits registered before it began (a wait registered in frame N resumes
// in frame N+1 at the earliest, except end-of-frame waits). A routine stopped while it runs ends when
// it next suspends; a routine whose owner is being destroyed is not resumed.
class RoutineScheduler {
public:
    enum class Kind { Routine, Invoke };

    explicit RoutineScheduler(Runtime& runtime);
    ~RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    RoutineHandle start(Component& owner, Routine routine, Kind kind);
    void stop(RoutineHandle handle);
    // Stops the owner's routines (and its invokes when asked).
    void stopOwned(Component& owner, bool includeInvokes);
    void stopOwnedOfKind(Component& owner, Kind kind);
    bool isRunning(RoutineHandle handle) const;
    bool hasRunningOfKind(const Component& owner, Kind kind) const;
    std::size_t runningCount() const { return mLiveRecords; }
    std::size_t waitCount() const { return mLiveWaits; }
    void stopAll();

    // Used by the awaiters.
    double gameTime() const;
    double realTime() const;
    WaitId waitGameTime(std::coroutine_handle<> handle, std::uint32_t record, double due);
    WaitId waitRealTime(std::coroutine_handle<> handle, std::uint32_t record, double due);
    WaitId waitNextFrame(std::coroutine_handle<> handle, std::uint32_t record);
    WaitId waitEndOfFrame(std::coroutine_handle<> handle, std::uint32_t record);
    WaitId waitPredicate(std::coroutine_handle<> handle, std::uint32_t record,
                         const std::function<bool()>* predicate);
    // A wait that the scheduler resumes once queued (a parent waiting for its child).
    WaitId waitReady(std::coroutine_handle<> handle, std::uint32_t record);
    void queueReady(WaitId wait);
    void releaseWait(WaitId wait);

    // The routine point after onUpdate: next-frame waits, due game-time and real-time waits, then
    // predicates.
    void runFramePhase();
    // The end-of-frame point.
    void runEndOfFramePhase();

private:
    enum class WaitKind : std::uint8_t { GameTime, RealTime, NextFrame, EndOfFrame, Predicate, Ready };
    static constexpr std::uint32_t kNone = 0xffffffffu;

    struct Record {
        Routine::Handle top;
        Ref<Component> owner;
        std::uint32_t generation = 1;
        std::uint32_t nextFree = kNone;
        std::uint32_t running = 0;
        Kind kind = Kind::Routine;
        bool live = false;
        bool stopRequested = false;
    };
    struct WaitSlot {
        std::coroutine_handle<> handle;
        const std::function<bool()>* predicate = nullptr;
        std::uint32_t record = kNone;
        std::uint32_t generation = 1;
        std::uint32_t nextFree = kNone;
        WaitKind kind = WaitKind::Ready;
        bool live = false;
    };
    struct TimedWait {
        double due;
        std::uint64_t sequence;
        WaitId wait;
        std::int64_t frame;
    };
    struct FrameWait {
        WaitId wait;
        std::int64_t frame;
    };

    std::int64_t frameCount() const;
    WaitId allocateWait(WaitKind kind, std::coroutine_handle<> handle, std::uint32_t record);
    bool isLive(WaitId wait) const;
    bool take(WaitId wait, std::coroutine_handle<>& handle, std::uint32_t& record);
    void pushTimed(std::vector<TimedWait>& heap, WaitId wait, double due);
    void popDue(std::vector<TimedWait>& heap, double now, std::int64_t frame, std::vector<WaitId>& batch);
    void compactHeaps();
    void resumeWait(WaitId wait);
    void resume(std::uint32_t record, std::coroutine_handle<> handle);
    void finish(std::uint32_t record);
    void runPredicates(std::int64_t frame);
    void drainReady();

    Runtime& mRuntime;
    std::vector<Record> mRecords;
    std::uint32_t mFreeRecord = kNone;
    std::size_t mLiveRecords = 0;
    std::vector<WaitSlot> mWaits;
    std::uint32_t mFreeWait = kNone;
    std::size_t mLiveWaits = 0;

    std::vector<TimedWait> mGameHeap;
    std::vector<TimedWait> mRealHeap;
    std::size_t mDeadTimed = 0;
    std::uint64_t mSequence = 0;
    std::vector<FrameWait> mNextFrame;
    std::vector<FrameWait> mPredicates;
    std::vector<WaitId> mEndOfFrame;
    std::vector<WaitId> mReady;
    std::size_t mReadyHead = 0;
    bool mDraining = false;
};

}  // namespace engine
