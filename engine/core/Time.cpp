/*
 * Answers game code's time queries from the FrameClock of the current Runtime, looked up on each
 * call, so no state is held here. Getters narrow the clock's seconds to float, except
 * timeAsDouble(). Without a runtime they return fixed fallbacks, and the setters do nothing.
 * During a fixed step deltaTime() and time() switch to the fixed values, while the unscaled
 * getters stay as they are.
 */
#include "engine/core/Time.h"

#include "engine/core/FrameClock.h"
#include "engine/core/Runtime.h"

namespace engine {

namespace {
const FrameClock* clock() {
    Runtime* r = Runtime::current();
    return r != nullptr ? &r->clock() : nullptr;
}
}  // namespace

float Time::deltaTime() {
    const FrameClock* c = clock();
    if (c == nullptr) {
        return 0.0f;
    }
    return static_cast<float>(c->inFixedStep() ? c->fixedDeltaTime() : c->deltaTime());
}

float Time::unscaledDeltaTime() {
    const FrameClock* c = clock();
    return c != nullptr ? static_cast<float>(c->unscaledDeltaTime()) : 0.0f;
}

float Time::time() {
    // Float steps widen as time grows: near 100000 seconds they are 1/128 second apart, where
    // timeAsDouble() still resolves far finer.
    return static_cast<float>(timeAsDouble());
}

double Time::timeAsDouble() {
    const FrameClock* c = clock();
    if (c == nullptr) {
        return 0.0;
    }
    return c->inFixedStep() ? c->fixedTime() : c->time();
}

float Time::unscaledTime() {
    const FrameClock* c = clock();
    return c != nullptr ? static_cast<float>(c->unscaledTime()) : 0.0f;
}

float Time::fixedDeltaTime() {
    const FrameClock* c = clock();
    return static_cast<float>(c != nullptr ? c->fixedDeltaTime() : FrameClock::kDefaultFixedDeltaTime);
}

void Time::setFixedDeltaTime(float seconds) {
    if (Runtime* r = Runtime::current()) {
        r->clock().setFixedDeltaTime(seconds);
    }
}

float Time::fixedTime() {
    const FrameClock* c = clock();
    return c != nullptr ? static_cast<float>(c->fixedTime()) : 0.0f;
}

float Time::timeScale() {
    const FrameClock* c = clock();
    // The fallback is normal speed, 1, since 0 would mean stopped time.
    return c != nullptr ? static_cast<float>(c->timeScale()) : 1.0f;
}

void Time::setTimeScale(float scale) {
    if (Runtime* r = Runtime::current()) {
        r->clock().setTimeScale(scale);
    }
}

float Time::maximumDeltaTime() {
    const FrameClock* c = clock();
    return static_cast<float>(c != nullptr ? c->maximumDeltaTime() : FrameClock::kDefaultMaximumDeltaTime);
}

void Time::setMaximumDeltaTime(float seconds) {
    if (Runtime* r = Runtime::current()) {
        r->clock().setMaximumDeltaTime(seconds);
    }
}

std::int64_t Time::frameCount() {
    const FrameClock* c = clock();
    return c != nullptr ? c->frameCount() : 0;
}

bool Time::inFixedTimeStep() {
    const FrameClock* c = clock();
    return c != nullptr && c->inFixedStep();
}

float Time::realtimeSinceStartup() {
    // Comes from the Runtime itself, not from its FrameClock.
    Runtime* r = Runtime::current();
    return r != nullptr ? static_cast<float>(r->realtimeSinceStartup()) : 0.0f;
}

}  // namespace engine
