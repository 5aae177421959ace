#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Cloneable.h"
#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

namespace engine {

// A small emitter: particles leave the node's position in random directions at the start speed,
// live the start lifetime and are drawn by the drawing layer at their size and colour. Emission
// runs for duration seconds (again and again when looping) at emissionRate particles a second, plus
// the bursts, each at its time of every cycle. The simulation advances in onUpdate by the frame's
// game time (or unscaled time) times simulationSpeed; positions are in world space.
//
// States: stopped, playing or paused. A stopped system still ages out the particles it has. A
// system that does not loop stops by itself once its duration has passed and its last particle has
// died. playOnAwake plays it whenever it is enabled; disabling it stops and clears it.
class ParticleSystem final : public Component {
    ENGINE_CLONEABLE(ParticleSystem)
public:
    enum class StopBehavior { StopEmittingAndClear = 0, StopEmitting = 1 };

    // count particles at time seconds into each loop, repeated cycles times every interval seconds
    // (within the loop's duration).
    struct Burst {
        float time = 0.0f;
        int count = 1;
        int cycles = 1;
        float interval = 0.01f;
    };

    struct Particle {
        Vector3 position;
        Vector3 velocity;
        Color color;
        float size = 1.0f;
        float age = 0.0f;
        float lifetime = 1.0f;
    };

    ParticleSystem() = default;
    ParticleSystem(const ParticleSystem& other) = default;

    const Color& startColor() const { return mStartColor; }
    void setStartColor(const Color& color) { mStartColor = color; }
    float startSize() const { return mStartSize; }
    void setStartSize(float size) { mStartSize = size; }
    float startSpeed() const { return mStartSpeed; }
    void setStartSpeed(float speed) { mStartSpeed = speed; }
    float startLifetime() const { return mStartLifetime; }
    void setStartLifetime(float seconds) { mStartLifetime = seconds; }
    // Particles a second; negative rates become 0.
    float emissionRate() const { return mEmissionRate; }
    void setEmissionRate(float rate) { mEmissionRate = rate < 0.0f ? 0.0f : rate; }
    const std::vector<Burst>& bursts() const { return mBursts; }
    void setBursts(std::vector<Burst> bursts) { mBursts = std::move(bursts); }
    // Seconds of one emission cycle; at least 0.05.
    float duration() const { return mDuration; }
    void setDuration(float seconds);
    bool loop() const { return mLoop; }
    void setLoop(bool loop) { mLoop = loop; }
    bool playOnAwake() const { return mPlayOnAwake; }
    void setPlayOnAwake(bool play) { mPlayOnAwake = play; }
    int maxParticles() const { return mMaxParticles; }
    void setMaxParticles(int count) { mMaxParticles = count < 0 ? 0 : count; }
    float simulationSpeed() const { return mSimulationSpeed; }
    void setSimulationSpeed(float speed) { mSimulationSpeed = speed < 0.0f ? 0.0f : speed; }
    bool useUnscaledTime() const { return mUseUnscaledTime; }
    void setUseUnscaledTime(bool unscaled) { mUseUnscaledTime = unscaled; }
    // The seed of the emission directions; the same seed gives the same particles.
    std::uint32_t randomSeed() const { return mRandomSeed; }
    void setRandomSeed(std::uint32_t seed);

    // Each acts on this system and, when withChildren, on the systems of the node's subtree.
    // play: from the start when stopped, from where it was when paused.
    void play(bool withChildren = true);
    void stop(bool withChildren = true, StopBehavior behavior = StopBehavior::StopEmitting);
    void pause(bool withChildren = true);
    // Removes every live particle.
    void clear(bool withChildren = true);
    // Emits count particles at once, whatever the state.
    void emit(int count);

    bool isPlaying() const { return mState == State::Playing; }
    bool isPaused() const { return mState == State::Paused; }
    bool isStopped() const { return mState == State::Stopped; }
    // Playing and within the emission time.
    bool isEmitting() const;
    int particleCount() const { return static_cast<int>(mParticles.size()); }
    const std::vector<Particle>& particles() const { return mParticles; }
    // Seconds into the current cycle.
    float time() const;

    // Moves the simulation on by seconds (onUpdate does this each frame).
    void advance(float seconds);

protected:
    void onEnable() override;
    void onDisable() override;
    void onUpdate() override;

private:
    enum class State { Stopped, Playing, Paused };

    template <class F>
    void forEachSystem(bool withChildren, F&& f);
    void playSelf();
    void stopSelf(StopBehavior behavior);
    void emitBetween(double from, double to);
    void emitOne();
    float nextRandom();

    Color mStartColor = Color::white();
    float mStartSize = 1.0f;
    float mStartSpeed = 5.0f;
    float mStartLifetime = 5.0f;
    float mEmissionRate = 10.0f;
    std::vector<Burst> mBursts;
    float mDuration = 5.0f;
    bool mLoop = true;
    bool mPlayOnAwake = true;
    int mMaxParticles = 1000;
    float mSimulationSpeed = 1.0f;
    bool mUseUnscaledTime = false;
    std::uint32_t mRandomSeed = 1;

    State mState = State::Stopped;
    double mElapsed = 0.0;
    double mRateCarry = 0.0;
    std::uint32_t mRandom = 1;
    std::vector<Particle> mParticles;
};

}  // namespace engine
