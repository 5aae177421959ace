/*
 * Builds the purchase sound by mixing short synthesised noises and tones into one sample buffer,
 * and registers its generator under the ArtNames key.
 */
#include "Assets/Art/ShopSounds.h"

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

// A cash register: the drawer's clack, then a bright bell rising over an E major chord.
Samples purchase() {
    Samples out;
    SoundKit::add(out, Synth::noise(0.05f, Env{0.001f, 0.03f, 0.0f, 0.01f}, 0.5f, 0.7f), 0.0f);
    SoundKit::add(
        out, Synth::tone(Wave::Square, 220.0f, 110.0f, 0.06f, Env{0.001f, 0.04f, 0.0f, 0.01f}, 0.2f), 0.0f);
    const int notes[] = {7, 11, 14, 19};  // E5 G#5 B5 E6
    // The bells start at 0.06, 0.12, 0.18 and 0.24 seconds and overlap into the chord; doubling
    // the frequency lifts each by an octave.
    for (int k = 0; k < 4; ++k) {
        const float at = 0.06f + 0.06f * static_cast<float>(k);
        const float hz = Synth::noteHz(notes[k]) * 2.0f;
        SoundKit::add(out, Synth::tone(Wave::Sine, hz, 0.7f, Env{0.002f, 0.5f, 0.0f, 0.1f}, 0.35f), at);
        SoundKit::add(
            out, Synth::tone(Wave::Triangle, hz * 2.0f, 0.25f, Env{0.002f, 0.2f, 0.0f, 0.04f}, 0.1f), at);
    }
    // This comes last because it scales the whole mix to a peak of 0.7. It also cuts at 0.90
    // seconds the last bell, which would run to 0.24 + 0.7 = 0.94.
    SoundKit::finish(out, 0.90f, 0.7f);
    return out;
}

}  // namespace

void ShopSounds::registerAll() {
    engine::AudioClips::registerGenerator(ArtNames::kSoundPurchase, purchase);
}
