/*
 * Runs an emitter on a clock of its own: onUpdate hands the frame's time to advance, which ages
 * and moves the live particles and then has emitBetween turn the step just passed into births,
 * made one by one in emitOne. mElapsed is the playing time and is not wrapped at a cycle's end;
 * cycles are worked out from it by division. play, stop and pause set mState, which decides
 * whether advance ages, emits or does nothing.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/SceneNode.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace engine {

namespace {

// The duration is a divisor in time and emitBetween, so it has to stay above zero.
constexpr float kMinDuration = 0.05f;
constexpr float kMinBurstInterval = 0.0001f;

}  // namespace

void ParticleSystem::setDuration(float seconds) {
    mDuration = std::isfinite(seconds) ? Mathf::max(seconds, kMinDuration) : kMinDuration;
}

void ParticleSystem::setRandomSeed(std::uint32_t seed) {
    mRandomSeed = seed;
    // A state of 0 would stay 0 through the shifts and xors. Playing again does not rewind
    // mRandom; only this call does.
    mRandom = seed != 0 ? seed : 1;
}

template <class F>
void ParticleSystem::forEachSystem(bool withChildren, F&& f) {
    if (!withChildren || !isAttached()) {
        f(*this);
        return;
    }
    for (ParticleSystem* system : node().getComponentsInChildren<ParticleSystem>(true)) {
        f(*system);
    }
}

void ParticleSystem::play(bool withChildren) {
    forEachSystem(withChildren, [](ParticleSystem& s) { s.playSelf(); });
}

void ParticleSystem::stop(bool withChildren, StopBehavior behavior) {
    forEachSystem(withChildren, [behavior](ParticleSystem& s) { s.stopSelf(behavior); });
}

void ParticleSystem::pause(bool withChildren) {
    forEachSystem(withChildren, [](ParticleSystem& s) {
        // A stopped system stays stopped: Paused would freeze the particles it still has to age
        // out.
        if (s.mState == State::Playing) {
            s.mState = State::Paused;
        }
    });
}

void ParticleSystem::clear(bool withChildren) {
    forEachSystem(withChildren, [](ParticleSystem& s) { s.mParticles.clear(); });
}

void ParticleSystem::playSelf() {
    // A paused system keeps its clock and carry. One that ended by itself still holds its old
    // mElapsed, so it is rewound here.
    if (mState == State::Stopped) {
        mElapsed = 0.0;
        mRateCarry = 0.0;
    }
    mState = State::Playing;
}

void ParticleSystem::stopSelf(StopBehavior behavior) {
    mState = State::Stopped;
    mElapsed = 0.0;
    mRateCarry = 0.0;
    if (behavior == StopBehavior::StopEmittingAndClear) {
        mParticles.clear();
    }
}

bool ParticleSystem::isEmitting() const {
    return mState == State::Playing && (mLoop || mElapsed < mDuration);
}

float ParticleSystem::time() const {
    if (mLoop) {
        return static_cast<float>(std::fmod(mElapsed, static_cast<double>(mDuration)));
    }
    return static_cast<float>(std::min(mElapsed, static_cast<double>(mDuration)));
}

void ParticleSystem::emit(int count) {
    for (int i = 0; i < count; ++i) {
        emitOne();
    }
}

float ParticleSystem::nextRandom() {
    // xorshift32: a small, fixed sequence per seed.
    std::uint32_t x = mRandom;
    x ^= x << 13;
    x ^= x >> 17;
    x ^= x << 5;
    mRandom = x;
    // 24 bits fit a float exactly, so the result is at least 0 and below 1.
    return static_cast<float>(x >> 8) / static_cast<float>(1u << 24);
}

void ParticleSystem::emitOne() {
    // At the cap the particle is dropped, not put off. The negated test also refuses a NaN
    // lifetime.
    if (static_cast<int>(mParticles.size()) >= mMaxParticles || !(mStartLifetime > 0.0f)) {
        return;
    }
    // A direction spread evenly over the sphere.
    const float z = nextRandom() * 2.0f - 1.0f;
    const float angle = nextRandom() * 2.0f * Mathf::PI;
    // The circle's radius at height z keeps the direction at length 1: z = 0.6 gives r = 0.8.
    const float r = std::sqrt(Mathf::max(0.0f, 1.0f - z * z));
    const Vector3 direction(r * std::cos(angle), r * std::sin(angle), z);
    Particle p;
    p.position = isAttached() ? transform().position() : Vector3::zero();
    p.velocity = direction * mStartSpeed;
    p.color = mStartColor;
    p.size = mStartSize;
    p.lifetime = mStartLifetime;
    mParticles.push_back(p);
}

void ParticleSystem::emitBetween(double from, double to) {
    const double duration = mDuration;
    double end = to;
    if (!mLoop) {
        end = std::min(end, duration);
    }
    if (end <= from) {
        return;
    }
    // The fraction of a particle is carried over. At 10 a second and steps of 0.016 s each step
    // adds 0.16; the seventh reaches 1.12, emits one and leaves 0.12.
    mRateCarry += static_cast<double>(mEmissionRate) * (end - from);
    const double whole = std::floor(mRateCarry);
    mRateCarry -= whole;
    emit(static_cast<int>(whole));
    if (mBursts.empty()) {
        return;
    }
    // Every cycle the span touches; bursts are due at from <= t < end.
    const auto first = static_cast<long long>(std::floor(from / duration));
    const auto last = static_cast<long long>(std::floor(end / duration));
    // With a duration of 5, a step from 4.9 to 5.1 touches cycles 0 and 1; a burst at time 0 fires
    // once, at t = 5.
    for (long long cycle = first; cycle <= last; ++cycle) {
        const double base = static_cast<double>(cycle) * duration;
        for (const Burst& burst : mBursts) {
            const double interval = Mathf::max(burst.interval, kMinBurstInterval);
            for (int c = 0; c < burst.cycles; ++c) {
                const double at = static_cast<double>(burst.time) + c * interval;
                // Repeats past the cycle's end are cut off, not run into the next cycle.
                if (at >= duration) {
                    break;
                }
                const double t = base + at;
                if (t >= from && t < end) {
                    emit(burst.count);
                }
            }
        }
    }
}

void ParticleSystem::advance(float seconds) {
    if (mState == State::Paused || !(seconds > 0.0f)) {
        return;
    }
    const float dt = seconds * mSimulationSpeed;
    // Age the living first, so particles born in this step start at age 0.
    std::erase_if(mParticles, [dt](Particle& p) {
        p.age += dt;
        p.position += p.velocity * dt;
        return p.age >= p.lifetime;
    });
    if (mState != State::Playing) {
        return;
    }
    const double from = mElapsed;
    mElapsed += dt;
    emitBetween(from, mElapsed);
    // Waits for the last particle, so isPlaying can stay true after isEmitting has turned false.
    if (!mLoop && mElapsed >= mDuration && mParticles.empty()) {
        mState = State::Stopped;
    }
}

void ParticleSystem::onEnable() {
    if (mPlayOnAwake) {
        // playSelf rewinds only from Stopped, so this makes enabling start afresh from any state.
        stopSelf(StopBehavior::StopEmittingAndClear);
        playSelf();
    }
}

void ParticleSystem::onDisable() {
    stopSelf(StopBehavior::StopEmittingAndClear);
}

void ParticleSystem::onUpdate() {
    advance(mUseUnscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime());
}

}  // namespace engine
