/*
 * Mixes and shapes buffers of float samples in place. Sounds are summed with add or addWrapped,
 * may be filtered, and go through finish last, since sums can exceed the wanted peak until it
 * scales them.
 */
#include "Assets/Art/SoundKit.h"

#include <algorithm>
#include <cmath>

#include "engine/sdl/audio/Synth.h"

int SoundKit::samplesFor(float seconds) {
    return static_cast<int>(std::lround(seconds * static_cast<float>(engine::Synth::kSampleRate)));
}

void SoundKit::add(std::vector<float>& target, const std::vector<float>& sound, float atSeconds, float gain) {
    // A negative start time counts as 0.
    const auto offset = static_cast<std::size_t>(std::max(0, samplesFor(atSeconds)));
    if (target.size() < offset + sound.size()) {
        target.resize(offset + sound.size(), 0.0f);
    }
    for (std::size_t i = 0; i < sound.size(); ++i) {
        target[offset + i] += sound[i] * gain;
    }
}

void SoundKit::addWrapped(std::vector<float>& loop, const std::vector<float>& sound, float atSeconds,
                          float gain) {
    // The modulo below would divide by zero.
    if (loop.empty()) {
        return;
    }
    const std::size_t n = loop.size();
    std::size_t at = static_cast<std::size_t>(std::max(0, samplesFor(atSeconds))) % n;
    // In runs up to the loop's end, then on from its start.
    for (std::size_t i = 0; i < sound.size();) {
        // In a loop of 100 samples, 25 samples from position 90 go in as 10 up to the end, then 15
        // from the start; a sound longer than the loop wraps repeatedly.
        const std::size_t run = std::min(sound.size() - i, n - at);
        float* out = loop.data() + at;
        const float* in = sound.data() + i;
        for (std::size_t k = 0; k < run; ++k) {
            out[k] += in[k] * gain;
        }
        i += run;
        at = 0;
    }
}

void SoundKit::lowPass(std::vector<float>& samples, float alpha) {
    const float a = std::clamp(alpha, 0.0f, 1.0f);
    float state = 0.0f;
    for (float& s : samples) {
        state += a * (s - state);
        s = state;
    }
}

void SoundKit::lowPassLoop(std::vector<float>& loop, float alpha) {
    const float a = std::clamp(alpha, 0.0f, 1.0f);
    float state = 0.0f;
    for (int pass = 0; pass < 2; ++pass) {
        for (float& s : loop) {
            state += a * (s - state);
            // The first pass only settles the state; writing then would filter the loop twice.
            if (pass == 1) {
                s = state;
            }
        }
    }
}

void SoundKit::highPass(std::vector<float>& samples, float alpha) {
    const float a = std::clamp(alpha, 0.0f, 1.0f);
    float state = 0.0f;
    for (float& s : samples) {
        state += a * (s - state);
        s -= state;
    }
}

void SoundKit::finish(std::vector<float>& samples, float seconds, float peak, bool fadeOut) {
    // Cutting comes first, so a peak in the dropped tail doesn't count.
    samples.resize(static_cast<std::size_t>(std::max(0, samplesFor(seconds))), 0.0f);
    float top = 0.0f;
    for (float& s : samples) {
        if (!std::isfinite(s)) {
            s = 0.0f;
        }
        top = std::max(top, std::abs(s));
    }
    // Silence has no peak to divide by.
    if (top > 0.0f) {
        const float k = peak / top;
        for (float& s : samples) {
            s *= k;
        }
    }
    if (fadeOut) {
        // The fade lasts 5 milliseconds, or the whole sound if shorter, and brings the last sample
        // to zero.
        const std::size_t fade = std::min<std::size_t>(samples.size(), engine::Synth::kSampleRate / 200);
        for (std::size_t i = 0; i < fade; ++i) {
            samples[samples.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(fade);
        }
    }
}
