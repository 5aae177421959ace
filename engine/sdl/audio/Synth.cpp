/*
 * Computes sounds as plain sample vectors. tone builds a wave sample by sample from a running
 * phase and shapes it with envelopeAt; noise takes raw noise from tone, filters it and applies the
 * envelope itself; mix lays finished sounds over each other. Lengths go through sampleCount, and
 * output is clamped to -1..1.
 */
#include "engine/sdl/audio/Synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

namespace {

constexpr float kMaxSeconds = 600.0f;

// A NaN, infinite, zero or negative length gives no samples, and longer sounds are cut at
// kMaxSeconds; 0.5 s gives 22050.
std::size_t sampleCount(float seconds) {
    if (!std::isfinite(seconds) || seconds <= 0.0f) {
        return 0;
    }
    return static_cast<std::size_t>(std::min(seconds, kMaxSeconds) * static_cast<float>(Synth::kSampleRate));
}

// With the default envelope and a total of 0.5 s, t = 0.03 lies halfway through the decay and
// gives 0.85, and t = 0.45 gives 0.7 * 0.5 = 0.35. Release multiplies the level, so it also fades
// an unfinished attack or decay. A zero attack or decay is never divided by, as its branch cannot
// be entered.
float envelopeAt(const Synth::Envelope& e, float t, float total) {
    const float attack = std::max(0.0f, e.attack);
    const float decay = std::max(0.0f, e.decay);
    const float release = std::clamp(e.release, 0.0f, total);
    const float sustain = std::clamp(e.sustain, 0.0f, 1.0f);
    float level = sustain;
    if (t < attack) {
        level = t / attack;
    } else if (t < attack + decay) {
        level = 1.0f - (1.0f - sustain) * (t - attack) / decay;
    }
    const float releaseStart = total - release;
    if (release > 0.0f && t > releaseStart) {
        level *= std::max(0.0f, (total - t) / release);
    }
    return level;
}

// xorshift32: a fixed sequence per seed, so generated sounds are the same on every run.
float nextNoise(std::uint32_t& state) {
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    return static_cast<float>(state) / 2147483648.0f - 1.0f;
}

}  // namespace

std::vector<float> Synth::tone(Wave wave, float startHz, float endHz, float seconds, const Envelope& envelope,
                               float volume, std::uint32_t seed) {
    const std::size_t n = sampleCount(seconds);
    std::vector<float> out(n);
    // Xorshift stays at 0 once there, which would make the noise a constant, so seed 0 becomes 1.
    std::uint32_t state = seed == 0 ? 1 : seed;
    double phase = 0.0;
    const float total = static_cast<float>(n) / kSampleRate;
    for (std::size_t i = 0; i < n; ++i) {
        const float t = static_cast<float>(i) / kSampleRate;
        const float hz =
            startHz + (endHz - startHz) * (n > 1 ? static_cast<float>(i) / static_cast<float>(n - 1) : 0.0f);
        // Phase counts cycles and is summed up from the current frequency, so a slide has no
        // jumps. Dropping whole cycles keeps it in 0..1; 440 Hz adds about 0.01 per sample.
        phase += std::max(0.0f, hz) / kSampleRate;
        phase -= std::floor(phase);
        const float p = static_cast<float>(phase);
        float v = 0.0f;
        switch (wave) {
            case Wave::Sine:
                v = std::sin(2.0f * std::numbers::pi_v<float> * p);
                break;
            case Wave::Square:
                v = p < 0.5f ? 1.0f : -1.0f;
                break;
            case Wave::Triangle:
                v = 4.0f * std::abs(p - 0.5f) - 1.0f;
                break;
            case Wave::Saw:
                v = 2.0f * p - 1.0f;
                break;
            case Wave::Noise:
                v = nextNoise(state);
                break;
        }
        out[i] = std::clamp(v * volume * envelopeAt(envelope, t, total), -1.0f, 1.0f);
    }
    return out;
}

std::vector<float> Synth::noise(float seconds, const Envelope& envelope, float volume, float brightness,
                                std::uint32_t seed) {
    // Asks for a flat envelope at full volume, so the filter works on unshaped noise and the real
    // envelope is applied after it.
    std::vector<float> out = tone(Wave::Noise, 0.0f, 0.0f, seconds, Envelope{0, 0, 1, 0}, 1.0f, seed);
    const float a = std::clamp(brightness, 0.001f, 1.0f);
    float lowPassed = 0.0f;
    const float total = static_cast<float>(out.size()) / kSampleRate;
    for (std::size_t i = 0; i < out.size(); ++i) {
        // Moves a fraction a of the way to each new sample: with a = 0.25, two samples of 0.8 give
        // 0.2 and then 0.35.
        lowPassed += a * (out[i] - lowPassed);
        const float t = static_cast<float>(i) / kSampleRate;
        out[i] = std::clamp(lowPassed * volume * envelopeAt(envelope, t, total), -1.0f, 1.0f);
    }
    return out;
}

void Synth::mix(std::vector<float>& target, const std::vector<float>& sound, float atSeconds) {
    if (!std::isfinite(atSeconds) || atSeconds < 0.0f || atSeconds > kMaxSeconds) {
        return;
    }
    const auto offset = static_cast<std::size_t>(atSeconds * kSampleRate);
    if (target.size() < offset + sound.size()) {
        target.resize(offset + sound.size(), 0.0f);
    }
    for (std::size_t i = 0; i < sound.size(); ++i) {
        // Clamping happens at each call, so order matters once a sum clips: 0.8 + 0.5 stops at 1,
        // and adding -0.5 then gives 0.5, not 0.8.
        target[offset + i] = std::clamp(target[offset + i] + sound[i], -1.0f, 1.0f);
    }
}

// Twelve semitones double the frequency: 12 gives 880 Hz, -12 gives 220 Hz and 3 about 523.25 Hz.
float Synth::noteHz(int semitonesFromA4) {
    return 440.0f * std::pow(2.0f, static_cast<float>(semitonesFromA4) / 12.0f);
}

}  // namespace engine
