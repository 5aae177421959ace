#pragma once

#include <cstdint>
#include <vector>

namespace engine {

// A tiny synthesiser for sound effects and music loops made in code: mono float samples (-1..1) at
// kSampleRate, to hand to AudioClips::registerGenerator or AudioClip::create.
class Synth {
public:
    static constexpr int kSampleRate = 44100;

    enum class Wave { Sine, Square, Triangle, Saw, Noise };

    // Attack, decay and release in seconds; sustain a level 0..1 held between decay and release.
    struct Envelope {
        float attack = 0.005f;
        float decay = 0.05f;
        float sustain = 0.7f;
        float release = 0.1f;
    };

    Synth() = delete;

    // A note of the wave sliding from startHz to endHz over the seconds, shaped by the envelope.
    static std::vector<float> tone(Wave wave, float startHz, float endHz, float seconds,
                                   const Envelope& envelope, float volume = 0.5f, std::uint32_t seed = 1);
    static std::vector<float> tone(Wave wave, float hz, float seconds, const Envelope& envelope,
                                   float volume = 0.5f) {
        return tone(wave, hz, hz, seconds, envelope, volume);
    }
    // White noise through a one-pole low-pass filter (0 < brightness ≤ 1; 1 is unfiltered).
    static std::vector<float> noise(float seconds, const Envelope& envelope, float volume = 0.5f,
                                    float brightness = 1.0f, std::uint32_t seed = 1);
    // Adds sound into target from atSeconds on (target grows as needed); the sum is clamped to -1..1.
    static void mix(std::vector<float>& target, const std::vector<float>& sound, float atSeconds);
    // The frequency of a note counted in semitones from A4 (440 Hz).
    static float noteHz(int semitonesFromA4);
};

}  // namespace engine
