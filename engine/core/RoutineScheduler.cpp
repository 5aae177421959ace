/*
 * Keeps routines and their waits in slot vectors with free lists, and resumes suspended coroutines
 * from the two frame phases. start fills a record and runs the coroutine up to its first wait; a
 * registered wait is later picked by a phase and goes through resumeWait, take and resume. Slots
 * are reused, so an id carries a generation that must match the slot's for it to count as live.
 * Code run by resume may start or stop routines and register waits, so references into the vectors
 * must not be kept across it.
 */
#include "engine/core/RoutineScheduler.h"

#include <algorithm>
#include <exception>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Debug.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneNode.h"
#include "engine/core/World.h"

namespace engine {

namespace {
// Tolerance of due times against the rounding of summed frame times.
constexpr double kDueEpsilon = 1e-7;

// The standard heap functions keep the greatest element in front, so ordering by later puts the
// earliest due time there. Equal times go by sequence: of two waits due at 2.0, the one registered
// first comes out first.
bool later(const auto& a, const auto& b) {
    return a.due > b.due || (a.due == b.due && a.sequence > b.sequence);
}
}  // namespace

RoutineScheduler::RoutineScheduler(Runtime& runtime) : mRuntime(runtime) {}

RoutineScheduler::~RoutineScheduler() {
    stopAll();
}

double RoutineScheduler::gameTime() const {
    return mRuntime.clock().time();
}

double RoutineScheduler::realTime() const {
    return mRuntime.clock().unscaledTime();
}

std::int64_t RoutineScheduler::frameCount() const {
    return mRuntime.clock().frameCount();
}

RoutineHandle RoutineScheduler::start(Component& owner, Routine routine, Kind kind) {
    if (!routine.valid() || routine.done()) {
        return {};
    }
    if (!owner.isAttached() || !owner.isAlive()) {
        Debug::logError("Routine couldn't be started because its component is destroyed");
        return {};
    }
    // Only Kind::Routine needs an active node; an invoke starts on an inactive one too.
    if (kind == Kind::Routine && !owner.node().activeInHierarchy()) {
        Debug::logError("Routine couldn't be started because the node '" + owner.node().name() +
                        "' is inactive");
        return {};
    }
    std::uint32_t index = mFreeRecord;
    if (index == kNone) {
        index = static_cast<std::uint32_t>(mRecords.size());
        mRecords.emplace_back();
    } else {
        mFreeRecord = mRecords[index].nextFree;
    }
    Record& r = mRecords[index];
    r.top = routine.release();
    r.owner = Ref<Component>(&owner);
    r.kind = kind;
    r.live = true;
    r.stopRequested = false;
    r.running = 0;
    r.nextFree = kNone;
    ++mLiveRecords;
    // Taken before the first resume, because a routine that ends without waiting is finished
    // inside it and its generation moves on; the handle returned then names nothing.
    const RoutineHandle handle{index, r.generation};
    r.top.promise().mScheduler = this;
    r.top.promise().mRecord = index;
    owner.mRoutines.push_back(handle);
    resume(index, r.top);
    return handle;
}

bool RoutineScheduler::isRunning(RoutineHandle handle) const {
    if (handle.index >= mRecords.size()) {
        return false;
    }
    const Record& r = mRecords[handle.index];
    return r.live && r.generation == handle.generation && !r.stopRequested;
}

void RoutineScheduler::stop(RoutineHandle handle) {
    if (!isRunning(handle)) {
        return;
    }
    Record& r = mRecords[handle.index];
    // Its frame is on the call stack, so destroying it now would pull it from under running code;
    // resume finishes it once control returns.
    if (r.running > 0) {
        r.stopRequested = true;
    } else {
        finish(handle.index);
    }
}

void RoutineScheduler::stopOwnedOfKind(Component& owner, Kind kind) {
    if (owner.mRoutines.empty()) {
        return;
    }
    // A copy, since finish erases from the owner's list during the loop.
    const std::vector<RoutineHandle> handles = owner.mRoutines;
    for (const RoutineHandle& h : handles) {
        if (isRunning(h) && mRecords[h.index].kind == kind) {
            stop(h);
        }
    }
    std::erase_if(owner.mRoutines, [this](const RoutineHandle& h) {
        return h.index >= mRecords.size() || !mRecords[h.index].live ||
               mRecords[h.index].generation != h.generation;
    });
}

void RoutineScheduler::stopOwned(Component& owner, bool includeInvokes) {
    stopOwnedOfKind(owner, Kind::Routine);
    if (includeInvokes) {
        stopOwnedOfKind(owner, Kind::Invoke);
    }
}

bool RoutineScheduler::hasRunningOfKind(const Component& owner, Kind kind) const {
    return std::any_of(owner.mRoutines.begin(), owner.mRoutines.end(), [&](const RoutineHandle& h) {
        return isRunning(h) && mRecords[h.index].kind == kind;
    });
}

void RoutineScheduler::stopAll() {
    for (std::uint32_t i = 0; i < mRecords.size(); ++i) {
        if (mRecords[i].live) {
            if (mRecords[i].running > 0) {
                mRecords[i].stopRequested = true;
            } else {
                finish(i);
            }
        }
    }
}

void RoutineScheduler::resume(std::uint32_t record, std::coroutine_handle<> handle) {
    {
        World::UserCodeScope scope(mRuntime.world());
        ++mRecords[record].running;
        handle.resume();
    }
    // Looked up again after the resume: a routine started meanwhile may have grown mRecords and
    // moved its elements.
    Record& r = mRecords[record];
    --r.running;
    // The resumed handle may be a child's, so the top coroutine decides whether the routine is
    // over.
    if (r.running == 0 && (r.stopRequested || r.top.done())) {
        finish(record);
    }
}

// Retires the record before destroying the frame, so code run by the frame's destructors already
// finds the routine ended. What is needed later, the exception included, is copied out first, as
// the slot may be reused from then on.
void RoutineScheduler::finish(std::uint32_t record) {
    Record& r = mRecords[record];
    if (!r.live) {
        return;
    }
    const Routine::Handle top = r.top;
    const RoutineHandle handle{record, r.generation};
    Component* owner = r.owner.get();
    std::exception_ptr error = top && top.done() ? top.promise().exception() : nullptr;
    r.top = {};
    r.owner.reset();
    r.live = false;
    r.stopRequested = false;
    r.running = 0;
    // Makes old handles stale: once generation 1 moves to 2, {4, 1} no longer matches slot 4. The
    // wrap goes to 1, skipping the 0 of a default handle.
    r.generation = r.generation == 0xffffffffu ? 1u : r.generation + 1u;
    r.nextFree = mFreeRecord;
    mFreeRecord = record;
    --mLiveRecords;
    if (owner != nullptr) {
        std::erase(owner->mRoutines, handle);
    }
    // Destroying the frame destroys its awaiters and child routines, which release their waits.
    if (top) {
        top.destroy();
    }
    if (error) {
        try {
            std::rethrow_exception(error);
        } catch (const std::exception& e) {
            Debug::logException(e);
        } catch (...) {
            Debug::logError("A routine ended by an unknown exception");
        }
    }
}

WaitId RoutineScheduler::allocateWait(WaitKind kind, std::coroutine_handle<> handle, std::uint32_t record) {
    std::uint32_t index = mFreeWait;
    if (index == kNone) {
        index = static_cast<std::uint32_t>(mWaits.size());
        mWaits.emplace_back();
    } else {
        mFreeWait = mWaits[index].nextFree;
    }
    WaitSlot& s = mWaits[index];
    s.handle = handle;
    s.predicate = nullptr;
    s.record = record;
    s.kind = kind;
    s.live = true;
    s.nextFree = kNone;
    ++mLiveWaits;
    return {index, s.generation};
}

bool RoutineScheduler::isLive(WaitId wait) const {
    return wait.index < mWaits.size() && mWaits[wait.index].live &&
           mWaits[wait.index].generation == wait.generation;
}

// Awaiters call this on destruction even when the wait was already taken; the id is stale then and
// nothing happens.
void RoutineScheduler::releaseWait(WaitId wait) {
    if (!isLive(wait)) {
        return;
    }
    WaitSlot& s = mWaits[wait.index];
    // The heap entry can't be removed cheaply, so it stays and is counted until popDue or
    // compactHeaps drops it.
    if (s.kind == WaitKind::GameTime || s.kind == WaitKind::RealTime) {
        ++mDeadTimed;
    }
    s.live = false;
    s.handle = {};
    s.predicate = nullptr;
    s.generation = s.generation == 0xffffffffu ? 1u : s.generation + 1u;
    s.nextFree = mFreeWait;
    mFreeWait = wait.index;
    --mLiveWaits;
    // Compacts once dead entries exceed both 1024 and half of the total: 1500 dead out of 2800
    // triggers it, out of 3200 doesn't.
    if (mDeadTimed > 1024 && mDeadTimed * 2 > mGameHeap.size() + mRealHeap.size()) {
        compactHeaps();
    }
}

// Frees the slot before the coroutine runs, so its next wait can reuse it. mDeadTimed stays as it
// is, because popDue has already removed a timed wait's heap entry by now.
bool RoutineScheduler::take(WaitId wait, std::coroutine_handle<>& handle, std::uint32_t& record) {
    if (!isLive(wait)) {
        return false;
    }
    WaitSlot& s = mWaits[wait.index];
    handle = s.handle;
    record = s.record;
    s.live = false;
    s.handle = {};
    s.predicate = nullptr;
    s.generation = s.generation == 0xffffffffu ? 1u : s.generation + 1u;
    s.nextFree = mFreeWait;
    mFreeWait = wait.index;
    --mLiveWaits;
    return true;
}

void RoutineScheduler::pushTimed(std::vector<TimedWait>& heap, WaitId wait, double due) {
    heap.push_back({due, mSequence++, wait, frameCount()});
    std::push_heap(heap.begin(), heap.end(),
                   [](const TimedWait& a, const TimedWait& b) { return later(a, b); });
}

WaitId RoutineScheduler::waitGameTime(std::coroutine_handle<> handle, std::uint32_t record, double due) {
    const WaitId w = allocateWait(WaitKind::GameTime, handle, record);
    pushTimed(mGameHeap, w, due);
    return w;
}

WaitId RoutineScheduler::waitRealTime(std::coroutine_handle<> handle, std::uint32_t record, double due) {
    const WaitId w = allocateWait(WaitKind::RealTime, handle, record);
    pushTimed(mRealHeap, w, due);
    return w;
}

WaitId RoutineScheduler::waitNextFrame(std::coroutine_handle<> handle, std::uint32_t record) {
    const WaitId w = allocateWait(WaitKind::NextFrame, handle, record);
    mNextFrame.push_back({w, frameCount()});
    return w;
}

WaitId RoutineScheduler::waitEndOfFrame(std::coroutine_handle<> handle, std::uint32_t record) {
    const WaitId w = allocateWait(WaitKind::EndOfFrame, handle, record);
    mEndOfFrame.push_back(w);
    return w;
}

WaitId RoutineScheduler::waitPredicate(std::coroutine_handle<> handle, std::uint32_t record,
                                       const std::function<bool()>* predicate) {
    const WaitId w = allocateWait(WaitKind::Predicate, handle, record);
    // Only the pointer is kept, so the function must outlive the wait.
    mWaits[w.index].predicate = predicate;
    mPredicates.push_back({w, frameCount()});
    return w;
}

// Stands in no list; it resumes only after queueReady.
WaitId RoutineScheduler::waitReady(std::coroutine_handle<> handle, std::uint32_t record) {
    return allocateWait(WaitKind::Ready, handle, record);
}

void RoutineScheduler::queueReady(WaitId wait) {
    mReady.push_back(wait);
}

void RoutineScheduler::compactHeaps() {
    const auto cmp = [](const TimedWait& a, const TimedWait& b) { return later(a, b); };
    for (std::vector<TimedWait>* heap : {&mGameHeap, &mRealHeap}) {
        std::erase_if(*heap, [this](const TimedWait& t) { return !isLive(t.wait); });
        std::make_heap(heap->begin(), heap->end(), cmp);
    }
    mDeadTimed = 0;
}

// Moves due waits to the batch, earliest first. With now at 2.0, a wait due at 2.00000005 counts
// as due, being within kDueEpsilon.
void RoutineScheduler::popDue(std::vector<TimedWait>& heap, double now, std::int64_t frame,
                              std::vector<WaitId>& batch) {
    const auto cmp = [](const TimedWait& a, const TimedWait& b) { return later(a, b); };
    std::vector<TimedWait> deferred;
    while (!heap.empty() && heap.front().due <= now + kDueEpsilon) {
        std::pop_heap(heap.begin(), heap.end(), cmp);
        const TimedWait t = heap.back();
        heap.pop_back();
        if (!isLive(t.wait)) {
            if (mDeadTimed > 0) {
                --mDeadTimed;
            }
            continue;
        }
        if (t.frame >= frame) {
            // Set aside until the loop ends; pushed back at once, it would be due again and the
            // loop would never finish.
            deferred.push_back(t);
            continue;
        }
        batch.push_back(t.wait);
    }
    for (const TimedWait& t : deferred) {
        heap.push_back(t);
        std::push_heap(heap.begin(), heap.end(), cmp);
    }
}

// Checks everything again at the moment of resuming, because a routine resumed earlier in the same
// batch may have stopped this one, destroyed its owner or deactivated its node.
void RoutineScheduler::resumeWait(WaitId wait) {
    if (!isLive(wait)) {
        return;
    }
    const std::uint32_t record = mWaits[wait.index].record;
    if (record >= mRecords.size() || !mRecords[record].live) {
        return;
    }
    Component* owner = mRecords[record].owner.get();
    if (owner == nullptr) {
        stop({record, mRecords[record].generation});
        return;
    }
    if (owner->isDestroyRequested()) {
        // Left suspended: the owner's destruction ends it at the frame's sweep.
        return;
    }
    if (mRecords[record].kind == Kind::Routine && !owner->node().activeInHierarchy()) {
        stop({record, mRecords[record].generation});
        return;
    }
    std::coroutine_handle<> handle;
    std::uint32_t taken = kNone;
    if (take(wait, handle, taken)) {
        resume(taken, handle);
    }
}

// Indexing allows mReady to grow while it is drained: a child ending here queues its parent, which
// runs in the same loop. A nested call returns at once and leaves its waits to the outer loop.
void RoutineScheduler::drainReady() {
    if (mDraining) {
        return;
    }
    mDraining = true;
    while (mReadyHead < mReady.size()) {
        const WaitId w = mReady[mReadyHead++];
        resumeWait(w);
    }
    mReady.clear();
    mReadyHead = 0;
    mDraining = false;
}

void RoutineScheduler::runFramePhase() {
    const std::int64_t frame = frameCount();
    // The batch is complete before anything resumes, so waits registered by resumed code can't
    // join it.
    std::vector<WaitId> batch;
    std::size_t keep = 0;
    for (std::size_t i = 0; i < mNextFrame.size(); ++i) {
        const FrameWait f = mNextFrame[i];
        if (!isLive(f.wait)) {
            continue;
        }
        if (f.frame < frame) {
            batch.push_back(f.wait);
        } else {
            mNextFrame[keep++] = f;
        }
    }
    mNextFrame.resize(keep);
    popDue(mGameHeap, gameTime(), frame, batch);
    popDue(mRealHeap, realTime(), frame, batch);
    for (const WaitId w : batch) {
        resumeWait(w);
        // Lets parents of children that just ended continue before the next wait in the batch.
        drainReady();
    }
    runPredicates(frame);
    drainReady();
}

void RoutineScheduler::runPredicates(std::int64_t frame) {
    // Conditions registered during the pass land at or beyond count and aren't tested in it.
    const std::size_t count = mPredicates.size();
    std::vector<FrameWait> kept;
    kept.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        const FrameWait f = mPredicates[i];
        if (!isLive(f.wait)) {
            continue;
        }
        const std::uint32_t record = mWaits[f.wait.index].record;
        if (record >= mRecords.size() || !mRecords[record].live) {
            continue;
        }
        Component* owner = mRecords[record].owner.get();
        if (owner == nullptr) {
            stop({record, mRecords[record].generation});
            continue;
        }
        // The condition isn't called for an owner being destroyed, as it may use that owner's
        // state.
        if (f.frame >= frame || owner->isDestroyRequested()) {
            kept.push_back(f);
            continue;
        }
        bool ready = false;
        try {
            World::UserCodeScope scope(mRuntime.world());
            ready = (*mWaits[f.wait.index].predicate)();
        } catch (const std::exception& e) {
            Debug::logException(e);
            // A condition that throws ends its whole routine; the exception isn't passed into the
            // coroutine.
            stop({record, mRecords[record].generation});
            continue;
        } catch (...) {
            Debug::logError("A routine's wait condition threw an unknown exception");
            stop({record, mRecords[record].generation});
            continue;
        }
        if (!ready) {
            kept.push_back(f);
            continue;
        }
        resumeWait(f.wait);
        drainReady();
    }
    // Entries added during the pass must be carried over, or the swap would lose them and their
    // routines would never resume.
    for (std::size_t i = count; i < mPredicates.size(); ++i) {
        kept.push_back(mPredicates[i]);
    }
    mPredicates.swap(kept);
}

void RoutineScheduler::runEndOfFramePhase() {
    std::vector<WaitId> batch;
    // No frame numbers are needed here: a wait made earlier in this frame resumes now, while one
    // made by a resumed routine goes into the emptied list for the next call.
    batch.swap(mEndOfFrame);
    for (const WaitId w : batch) {
        resumeWait(w);
        drainReady();
    }
    drainReady();
}

}  // namespace engine
