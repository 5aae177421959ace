/*
 * Answers a component's look-ups through its node and runs its routines and delayed calls through
 * the current runtime's scheduler. Invokes are routines too, but are started under their own kind,
 * so stopping all of one kind leaves the other running. Without a runtime, stop calls do nothing,
 * queries give false and start calls return an empty handle.
 */
#include "engine/core/Component.h"

#include <cxxabi.h>

#include <cmath>
#include <cstdlib>
#include <exception>
#include <string>
#include <typeinfo>
#include <utility>

#include "engine/core/Debug.h"
#include "engine/core/Routine.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneNode.h"
#include "engine/core/WaitSeconds.h"
#include "engine/core/World.h"

namespace engine {

namespace {

std::string typeName(const std::type_info& type) {
    int status = 0;
    // The demangler allocates its result with malloc, so the text is copied into the string before
    // being freed; free accepts the null of a failed call.
    char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    std::string name = status == 0 && demangled != nullptr ? demangled : type.name();
    std::free(demangled);
    return name;
}

// Exceptions end here, so a repeating invoke whose action throws still gets its next call.
void callAction(const std::function<void()>& action) {
    try {
        action();
    } catch (const std::exception& e) {
        Debug::logException(e);
    } catch (...) {
        Debug::logError("An invoked action threw an unknown exception");
    }
}

// The action is taken by value because the coroutine outlives the call that made it; a reference
// would dangle after the first suspension.
Routine invokeOnce(std::function<void()> action, double due) {
    co_await WaitSeconds::untilTime(due);
    callAction(action);
}

// On a fixed schedule from the first call; a frame that passes several calls makes one.
Routine invokeEvery(std::function<void()> action, double due, double interval) {
    for (;;) {
        co_await WaitSeconds::untilTime(due);
        callAction(action);
        due += interval;
        const double now = Runtime::current()->clock().time();
        if (due < now) {
            // Skips the missed calls but stays on the schedule: with interval 0.5, a next due time
            // of 1.5 and now 2.3, the remainder is 0.3 and the next call falls at 2.5. An interval
            // of 0 is handled apart because fmod by zero gives NaN.
            due = interval > 0.0 ? now + interval - std::fmod(now - due, interval) : now;
        }
    }
}

RoutineScheduler* scheduler() {
    Runtime* r = Runtime::current();
    return r != nullptr ? &r->routines() : nullptr;
}

}  // namespace

Component::Component() = default;

// Carries over just the enabled flag here; the node, hook flags, pass-list slots and routine
// handles take their defaults, so the copy starts unattached.
Component::Component(const Component& other) : Object(other), mEnabled(other.mEnabled) {}

Component::~Component() = default;

// Needs an attached component, as do name, tag and compareTag below, since mNode is dereferenced
// directly.
Transform& Component::transform() const {
    return mNode->transform();
}

const std::string& Component::name() const {
    return mNode->name();
}

const std::string& Component::tag() const {
    return mNode->tag();
}

bool Component::compareTag(std::string_view tag) const {
    return mNode->compareTag(tag);
}

void Component::lacksHook(std::uint8_t hook) {
    mLacksHooks |= hook;
    World::noteLacking(*this);
}

bool Component::isActiveAndEnabled() const {
    // The flag test makes a component read as inactive as soon as its destruction is requested,
    // even while its node is still active.
    return mNode != nullptr && (mHookFlags & (kSkip | kDetached)) == 0 && mEnabled &&
           mNode->activeInHierarchy();
}

void Component::changeEnabledFlag(bool enabled) {
    // With no node or runtime there are no hooks to run, so the flag is simply stored; otherwise
    // the World makes the change.
    if (mNode == nullptr || Runtime::current() == nullptr) {
        mEnabled = enabled;
        return;
    }
    Runtime::current()->world().setEnabled(*this, enabled);
}

std::unique_ptr<Component> Component::clone() const {
    // typeid on the dereferenced this gives the most derived class, so the message names the class
    // that lacks the macro.
    Debug::logError("Component " + typeName(typeid(*this)) +
                    " cannot be cloned (it does not declare ENGINE_CLONEABLE); the clone goes without it");
    return nullptr;
}

RoutineHandle Component::startRoutine(Routine routine) {
    RoutineScheduler* s = scheduler();
    if (s == nullptr || mNode == nullptr) {
        Debug::logError("Routine couldn't be started because the component is not attached");
        return {};
    }
    return s->start(*this, std::move(routine), RoutineScheduler::Kind::Routine);
}

void Component::stopRoutine(RoutineHandle handle) {
    if (RoutineScheduler* s = scheduler()) {
        s->stop(handle);
    }
}

void Component::stopAllRoutines() {
    if (RoutineScheduler* s = scheduler()) {
        s->stopOwnedOfKind(*this, RoutineScheduler::Kind::Routine);
    }
}

bool Component::isRoutineRunning(RoutineHandle handle) const {
    RoutineScheduler* s = scheduler();
    return s != nullptr && s->isRunning(handle);
}

RoutineHandle Component::invoke(std::function<void()> action, float delaySeconds) {
    RoutineScheduler* s = scheduler();
    if (s == nullptr || mNode == nullptr || !action) {
        return {};
    }
    // The comparison turns negative and NaN delays into 0, and the due time is fixed now, in game
    // time.
    const double due = s->gameTime() + (delaySeconds > 0.0f ? delaySeconds : 0.0);
    return s->start(*this, invokeOnce(std::move(action), due), RoutineScheduler::Kind::Invoke);
}

RoutineHandle Component::invokeRepeating(std::function<void()> action, float delaySeconds,
                                         float intervalSeconds) {
    RoutineScheduler* s = scheduler();
    if (s == nullptr || mNode == nullptr || !action) {
        return {};
    }
    const double due = s->gameTime() + (delaySeconds > 0.0f ? delaySeconds : 0.0);
    const double interval = intervalSeconds > 0.0f ? intervalSeconds : 0.0;
    return s->start(*this, invokeEvery(std::move(action), due, interval), RoutineScheduler::Kind::Invoke);
}

void Component::cancelInvoke(RoutineHandle handle) {
    if (RoutineScheduler* s = scheduler()) {
        s->stop(handle);
    }
}

void Component::cancelInvoke() {
    if (RoutineScheduler* s = scheduler()) {
        s->stopOwnedOfKind(*this, RoutineScheduler::Kind::Invoke);
    }
}

bool Component::isInvoking() const {
    RoutineScheduler* s = scheduler();
    return s != nullptr && s->hasRunningOfKind(*this, RoutineScheduler::Kind::Invoke);
}

}  // namespace engine
