#include "Assets/Art/SurvivalBossSounds.h"

#include <cmath>
#include <numbers>
#include <vector>

#include "Assets/Art/ArtKit.h"
#include "Assets/Art/ArtNames.h"
#include "Assets/Art/SoundKit.h"
#include "engine/sdl/audio/AudioClips.h"
#include "engine/sdl/audio/Synth.h"

using engine::Synth;
using Wave = engine::Synth::Wave;
using Env = engine::Synth::Envelope;
using Samples = std::vector<float>;

namespace {

constexpr float kTwoPi = 2.0f * std::numbers::pi_v<float>;
constexpr float kRate = static_cast<float>(Synth::kSampleRate);

float timeOf(std::size_t i) {
    return static_cast<float>(i) / kRate;
}

// A supercharged V8 at idle: uneven firing pulses on a deep saw, the blower's whine over it. Every
// frequency makes whole cycles in the second, so the loop joins.
Samples boostEngine() {
    const float seconds = 1.0f;
    Samples out(static_cast<std::size_t>(SoundKit::samplesFor(seconds)));
    // Eight pulses per turn of a 6 Hz crank, two of them weaker: the burble.
    const float weights[] = {1.0f, 0.55f, 0.9f, 0.7f, 1.0f, 0.5f, 0.85f, 0.75f};
    for (std::size_t i = 0; i < out.size(); ++i) {
        const float t = timeOf(i);
        const float pulsePhase = t * 48.0f;
        const int pulse = static_cast<int>(pulsePhase) % 8;
        const float within = pulsePhase - std::floor(pulsePhase);
        const float thump = weights[pulse] * std::exp(-within * 5.0f);
        const float saw = 2.0f * (t * 48.0f - std::floor(t * 48.0f)) - 1.0f;
        const float whine = std::sin(kTwoPi * 1320.0f * t) * 0.05f;
        out[i] = thump * (0.6f * saw + 0.4f * std::sin(kTwoPi * 96.0f * t)) + whine;
    }
    SoundKit::lowPassLoop(out, 0.18f);
    SoundKit::finish(out, seconds, 0.55f, false);
    return out;
}

// Nitro: a hiss that opens up and the engine revving over it.
Samples boostDash() {
    Samples out;
    Samples hiss = Synth::noise(1.05f, Env{0.02f, 0.3f, 0.5f, 0.4f}, 0.7f, 0.55f, 51);
    SoundKit::highPass(hiss, 0.08f);
    SoundKit::add(out, hiss, 0.0f);
    SoundKit::add(out, Synth::tone(Wave::Saw, 70.0f, 210.0f, 0.9f, Env{0.01f, 0.5f, 0.6f, 0.3f}, 0.35f),
                  0.0f);
    SoundKit::add(out, Synth::tone(Wave::Square, 140.0f, 420.0f, 0.8f, Env{0.01f, 0.4f, 0.4f, 0.3f}, 0.08f),
                  0.05f);
    SoundKit::add(out, Synth::noise(0.08f, Env{0.001f, 0.07f, 0.0f, 0.01f}, 0.6f, 0.9f, 52), 0.0f);
    SoundKit::lowPass(out, 0.6f);
    SoundKit::finish(out, 1.1f, 0.8f);
    return out;
}

// Rotor chop: ten blade passes a second, each a low thump with a rush of air, and the turbine.
Samples rotor() {
    const float seconds = 1.0f;
    Samples out(static_cast<std::size_t>(SoundKit::samplesFor(seconds)), 0.0f);
    for (int k = 0; k < 10; ++k) {
        const float at = 0.1f * static_cast<float>(k);
        SoundKit::addWrapped(
            out, Synth::tone(Wave::Sine, 95.0f, 55.0f, 0.08f, Env{0.002f, 0.07f, 0.0f, 0.01f}, 0.9f), at);
        SoundKit::addWrapped(out,
                             Synth::noise(0.07f, Env{0.005f, 0.06f, 0.0f, 0.01f}, 0.45f, 0.25f,
                                          static_cast<std::uint32_t>(60 + k)),
                             at);
    }
    for (std::size_t i = 0; i < out.size(); ++i) {
        out[i] +=
            0.04f * std::sin(kTwoPi * 1750.0f * timeOf(i)) + 0.03f * std::sin(kTwoPi * 2630.0f * timeOf(i));
    }
    SoundKit::lowPassLoop(out, 0.5f);
    SoundKit::finish(out, seconds, 0.6f, false);
    return out;
}

// A beam's hum: a low drone and its harmonics beating slowly, buzzing at 50 Hz.
Samples laserHum() {
    const float seconds = 1.0f;
    Samples out(static_cast<std::size_t>(SoundKit::samplesFor(seconds)));
    for (std::size_t i = 0; i < out.size(); ++i) {
        const float t = timeOf(i);
        const float buzz = 0.75f + 0.25f * std::sin(kTwoPi * 50.0f * t);
        const float drone = std::sin(kTwoPi * 110.0f * t) + 0.6f * std::sin(kTwoPi * 221.0f * t) +
                            0.3f * std::tanh(3.0f * std::sin(kTwoPi * 332.0f * t));
        out[i] = drone * buzz + 0.08f * std::sin(kTwoPi * 1760.0f * t) * std::sin(kTwoPi * 3.0f * t);
    }
    SoundKit::lowPassLoop(out, 0.4f);
    SoundKit::finish(out, seconds, 0.45f, false);
    return out;
}

// Anger: a rising shriek with crackles of discharge.
Samples laserAngry() {
    Samples out;
    SoundKit::add(out, Synth::tone(Wave::Square, 260.0f, 1500.0f, 0.6f, Env{0.01f, 0.3f, 0.5f, 0.2f}, 0.12f),
                  0.0f);
    SoundKit::add(out, Synth::tone(Wave::Saw, 130.0f, 740.0f, 0.6f, Env{0.01f, 0.3f, 0.5f, 0.2f}, 0.18f),
                  0.0f);
    for (int k = 0; k < 14; ++k) {
        const float at = 0.6f * ArtKit::hash(k, 0, 81);
        SoundKit::add(out,
                      Synth::noise(0.02f, Env{0.0005f, 0.015f, 0.0f, 0.003f}, 0.5f, 0.95f,
                                   static_cast<std::uint32_t>(90 + k)),
                      at);
    }
    SoundKit::finish(out, 0.7f, 0.75f);
    return out;
}

// Four jet engines high up: a deep roar with two tones beating against each other.
Samples bomberDrone() {
    const float seconds = 2.0f;
    Samples out = Synth::noise(seconds, Env{0.0f, 0.0f, 1.0f, 0.0f}, 0.8f, 1.0f, 71);
    out.resize(static_cast<std::size_t>(SoundKit::samplesFor(seconds)), 0.0f);
    SoundKit::lowPassLoop(out, 0.05f);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const float t = timeOf(i);
        out[i] += 0.12f * std::sin(kTwoPi * 55.0f * t) + 0.1f * std::sin(kTwoPi * 57.5f * t) +
                  0.015f * std::sin(kTwoPi * 860.0f * t);
    }
    SoundKit::finish(out, seconds, 0.6f, false);
    return out;
}

}  // namespace

void SurvivalBossSounds::registerAll() {
    using engine::AudioClips;
    AudioClips::registerGenerator(ArtNames::kSoundBoostEngine, boostEngine);
    AudioClips::registerGenerator(ArtNames::kSoundBoostDash, boostDash);
    AudioClips::registerGenerator(ArtNames::kSoundRotor, rotor);
    AudioClips::registerGenerator(ArtNames::kSoundLaserHum, laserHum);
    AudioClips::registerGenerator(ArtNames::kSoundLaserAngry, laserAngry);
    AudioClips::registerGenerator(ArtNames::kSoundBomberDrone, bomberDrone);
}
