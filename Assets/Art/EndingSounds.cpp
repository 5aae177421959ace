/*
 * Synthesises the firework as layers mixed into one buffer at set times: whistle and hiss from 0
 * s, the bang at 0.44 s, its rumble just after, then the crackle. registerAll() puts the generator
 * under its clip name.
 */
#include "Assets/Art/EndingSounds.h"

#include <cstdint>
#include <vector>

#include "Assets/Art/ArtNames.h"
#include "Assets/Art/SoundKit.h"
#include "engine/sdl/audio/AudioClips.h"
#include "engine/sdl/audio/Synth.h"

using engine::Synth;
using Wave = engine::Synth::Wave;
using Env = engine::Synth::Envelope;
using Samples = std::vector<float>;

namespace {

// A shell: a thin whistle rising, the bang, then a shower of crackles.
Samples firework() {
    Samples out;
    SoundKit::add(out, Synth::tone(Wave::Sine, 900.0f, 2100.0f, 0.42f, Env{0.02f, 0.3f, 0.6f, 0.08f}, 0.12f),
                  0.0f);
    SoundKit::add(out, Synth::noise(0.42f, Env{0.05f, 0.3f, 0.3f, 0.05f}, 0.05f, 0.8f, 51), 0.0f);
    SoundKit::add(out, Synth::noise(0.08f, Env{0.0005f, 0.07f, 0.0f, 0.01f}, 1.0f, 0.7f, 52), 0.44f);
    SoundKit::add(out, Synth::tone(Wave::Sine, 110.0f, 40.0f, 0.5f, Env{0.001f, 0.45f, 0.0f, 0.05f}, 0.8f),
                  0.44f);
    SoundKit::add(out, Synth::noise(0.6f, Env{0.01f, 0.5f, 0.0f, 0.1f}, 0.35f, 0.1f, 53), 0.46f);
    // The crackle: short bright ticks falling away.
    for (int k = 0; k < 14; ++k) {
        // The second term shifts the ticks by 0, 2, 4, 1, 3 times 13 ms in turn, so they don't
        // sound like a steady beat. The last starts near 1.35 s, well inside the 1.6 s given to
        // finish(). The seed changes with k, giving the ticks different noise.
        const float at = 0.62f + 0.055f * static_cast<float>(k) + 0.013f * static_cast<float>((k * 7) % 5);
        const float gain = 0.5f * (1.0f - static_cast<float>(k) / 16.0f);
        SoundKit::add(out,
                      Synth::noise(0.02f, Env{0.0005f, 0.018f, 0.0f, 0.002f}, 1.0f, 0.95f,
                                   static_cast<std::uint32_t>(60 + k)),
                      at, gain);
    }
    SoundKit::finish(out, 1.6f, 0.8f);
    return out;
}

}  // namespace

void EndingSounds::registerAll() {
    engine::AudioClips::registerGenerator(ArtNames::kSoundFirework, firework);
}
