/*
 * Synthesises two sounds from layered noise and tones, and registers the functions that make them
 * with engine::AudioClips. Each starts from an empty buffer, mixes its layers in with
 * SoundKit::add and calls SoundKit::finish last, on the whole mix.
 */
#include "Assets/Art/BossSounds.h"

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

// A cannon: a sharp crack, a deep falling thump and a rumble that dies away.
Samples tankFire() {
    Samples out;
    SoundKit::add(out, Synth::noise(0.05f, Env{0.0005f, 0.04f, 0.0f, 0.008f}, 1.0f, 0.9f, 41), 0.0f);
    SoundKit::add(out, Synth::tone(Wave::Sine, 130.0f, 38.0f, 0.45f, Env{0.001f, 0.35f, 0.0f, 0.1f}, 0.9f),
                  0.0f);
    SoundKit::add(out, Synth::tone(Wave::Square, 90.0f, 30.0f, 0.25f, Env{0.001f, 0.2f, 0.0f, 0.05f}, 0.2f),
                  0.0f);
    // The rumble starts at 0.02 rather than 0, just behind the crack, and is the longest layer.
    SoundKit::add(out, Synth::noise(0.65f, Env{0.01f, 0.5f, 0.0f, 0.15f}, 0.55f, 0.05f, 42), 0.02f);
    // The filter runs on the finished mix, so it dulls the crack along with the rumble; a layer
    // added after this line would stay bright.
    SoundKit::lowPass(out, 0.55f);
    SoundKit::finish(out, 0.70f, 0.9f);
    return out;
}

// A hit on armour: two inharmonic ringing partials over a short knock.
Samples tankHit() {
    Samples out;
    SoundKit::add(out, Synth::noise(0.04f, Env{0.0005f, 0.035f, 0.0f, 0.005f}, 0.7f, 0.6f, 43), 0.0f);
    // This partial and the next stand at 1530 / 620, about 2.47. As that is not a whole number,
    // they ring like metal rather than blend into one note.
    SoundKit::add(out, Synth::tone(Wave::Sine, 620.0f, 600.0f, 0.42f, Env{0.001f, 0.38f, 0.0f, 0.04f}, 0.35f),
                  0.0f);
    SoundKit::add(
        out, Synth::tone(Wave::Sine, 1530.0f, 1490.0f, 0.3f, Env{0.001f, 0.26f, 0.0f, 0.04f}, 0.22f), 0.0f);
    SoundKit::add(
        out, Synth::tone(Wave::Triangle, 180.0f, 110.0f, 0.15f, Env{0.001f, 0.12f, 0.0f, 0.03f}, 0.5f), 0.0f);
    SoundKit::finish(out, 0.45f, 0.8f);
    return out;
}

}  // namespace

void BossSounds::registerAll() {
    engine::AudioClips::registerGenerator(ArtNames::kSoundTankFire, tankFire);
    engine::AudioClips::registerGenerator(ArtNames::kSoundTankHit, tankHit);
}
