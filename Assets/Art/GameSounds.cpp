/*
 * Synthesises the game's sound effects. Most are recipes: tones and bursts of noise are added to a
 * buffer at set seconds, sometimes filtered as a whole, and finish() is given the clip's length.
 * voice(), siren() and bananaSkid() instead run their own oscillator sample by sample, because
 * their pitch keeps bending. Seeds and hash arguments are fixed numbers, so the variation is
 * chosen here and not at play time. registerAll() ties the generators to their clip names.
 */
#include "Assets/Art/GameSounds.h"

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

// The level of an envelope over the seconds (a square wave of 0 Hz stays at +1).
Samples envelope(float seconds, const Env& env) {
    return Synth::tone(Wave::Square, 0.0f, seconds, env, 1.0f);
}

// A brassy voice: a saw with vibrato, mellowed by a low-pass.
Samples voice(float hz, float seconds, float vibratoHz, float vibratoDepth, const Env& env, float volume) {
    // The envelope is made first because it also sets the number of samples, so the two buffers
    // can be walked with one index.
    const Samples level = envelope(seconds, env);
    Samples out(level.size());
    double phase = 0.0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const float t = static_cast<float>(i) / kRate;
        // The vibrato fades in over the first quarter of a second, so a note starts in tune and
        // then begins to wobble.
        const float f =
            hz * (1.0f + vibratoDepth * std::sin(kTwoPi * vibratoHz * t) * std::min(1.0f, t * 4.0f));
        // The phase is summed step by step because the frequency changes; computing it from hz * t
        // would make it jump. Keeping only the fraction holds it in 0 to 1, where precision stays
        // good over a long note.
        phase += f / kRate;
        phase -= std::floor(phase);
        out[i] = 2.0f * static_cast<float>(phase) - 1.0f;
    }
    SoundKit::lowPass(out, 0.18f);
    // The level is applied after the low-pass, so the filter works on an even saw and doesn't blur
    // the fades.
    for (std::size_t i = 0; i < out.size(); ++i) {
        out[i] *= level[i] * volume;
    }
    return out;
}

// Police wail: two sweeps a loop, whole cycles only, so the end meets the start.
Samples siren() {
    // The pitch averages 820 Hz, which gives 1640 whole cycles in 2 s, while the sweep makes
    // exactly two. A change to the length, the average or the sweep rate must keep both counts
    // whole, or the loop clicks where it joins.
    const float seconds = 2.0f;
    const int n = SoundKit::samplesFor(seconds);
    Samples out(static_cast<std::size_t>(n));
    double phase = 0.0;
    for (int i = 0; i < n; ++i) {
        const float t = static_cast<float>(i) / kRate;
        // 800 Hz on average: 1600 whole cycles in 2 s; the sweep's own phase is whole too.
        const float f = 820.0f + 300.0f * std::sin(kTwoPi * t / 1.0f);
        phase += f / kRate;
        phase -= std::floor(phase);
        const float s = std::sin(kTwoPi * static_cast<float>(phase));
        // tanh flattens the sine's peaks for a harsher horn. The second term is an octave higher;
        // it completes two cycles for each turn of the phase, so wrapping the phase causes no jump
        // in it either.
        out[static_cast<std::size_t>(i)] =
            0.5f * std::tanh(2.5f * s) + 0.12f * std::sin(2.0f * kTwoPi * static_cast<float>(phase));
    }
    // An ordinary low-pass starting from rest would make the first samples differ from those that
    // follow the last one, and the join would be heard. Hence the loop form here.
    SoundKit::lowPassLoop(out, 0.5f);
    SoundKit::finish(out, seconds, 0.4f, false);
    return out;
}

// Two square notes, the second a fourth higher and starting just as the first ends at 0.07 s. The
// triangle an octave below the second gives them body. The later layers end at 0.30 s, the length
// of the clip.
Samples coin() {
    Samples out;
    SoundKit::add(out, Synth::tone(Wave::Square, 987.8f, 0.07f, Env{0.002f, 0.02f, 0.7f, 0.01f}, 0.22f),
                  0.0f);
    SoundKit::add(out, Synth::tone(Wave::Square, 1318.5f, 0.23f, Env{0.002f, 0.18f, 0.0f, 0.02f}, 0.22f),
                  0.07f);
    SoundKit::add(out, Synth::tone(Wave::Triangle, 659.3f, 0.28f, Env{0.002f, 0.2f, 0.0f, 0.02f}, 0.25f),
                  0.02f);
    SoundKit::lowPass(out, 0.6f);
    SoundKit::finish(out, 0.30f, 0.75f);
    return out;
}

Samples shieldPickup() {
    Samples out;
    const int notes[] = {-9, -5, -2, 3, 7};  // C5 E5 G5 C6 E6
    for (int k = 0; k < 5; ++k) {
        // Notes start 75 ms apart but last 300 ms, so up to four ring together as a chord. The
        // last ends at 0.60 s and the rising sine at 0.65 s, both inside the clip's 0.70 s.
        const float at = 0.075f * static_cast<float>(k);
        const float hz = Synth::noteHz(notes[k]);
        SoundKit::add(out, Synth::tone(Wave::Triangle, hz, 0.3f, Env{0.004f, 0.1f, 0.3f, 0.15f}, 0.35f), at);
        SoundKit::add(
            out, Synth::tone(Wave::Square, hz * 2.0f, 0.12f, Env{0.002f, 0.08f, 0.0f, 0.02f}, 0.06f), at);
    }
    SoundKit::add(out, Synth::tone(Wave::Sine, 500.0f, 2400.0f, 0.6f, Env{0.05f, 0.3f, 0.4f, 0.25f}, 0.12f),
                  0.05f);
    SoundKit::finish(out, 0.70f, 0.75f);
    return out;
}

// The two sines are about a fifth apart and sink slightly, like a struck bell; the falling
// triangle and the short noise add the blow itself.
Samples shieldHit() {
    Samples out;
    SoundKit::add(out, Synth::tone(Wave::Sine, 1480.0f, 1380.0f, 0.38f, Env{0.001f, 0.3f, 0.0f, 0.05f}, 0.4f),
                  0.0f);
    SoundKit::add(
        out, Synth::tone(Wave::Sine, 2230.0f, 2100.0f, 0.25f, Env{0.001f, 0.2f, 0.0f, 0.03f}, 0.25f), 0.0f);
    SoundKit::add(
        out, Synth::tone(Wave::Triangle, 320.0f, 180.0f, 0.2f, Env{0.001f, 0.15f, 0.0f, 0.03f}, 0.4f), 0.0f);
    SoundKit::add(out, Synth::noise(0.05f, Env{0.001f, 0.04f, 0.0f, 0.005f}, 0.35f, 0.8f, 5), 0.0f);
    SoundKit::finish(out, 0.40f, 0.7f);
    return out;
}

Samples shieldBreak() {
    Samples out;
    SoundKit::add(out, Synth::tone(Wave::Square, 900.0f, 140.0f, 0.5f, Env{0.002f, 0.4f, 0.1f, 0.08f}, 0.14f),
                  0.0f);
    Samples glass = Synth::noise(0.45f, Env{0.001f, 0.35f, 0.0f, 0.08f}, 0.4f, 1.0f, 9);
    // Only the noise is high-passed, before it joins the mix, so the falling square keeps its low
    // end.
    SoundKit::highPass(glass, 0.3f);
    SoundKit::add(out, glass, 0.0f);
    for (int k = 0; k < 7; ++k) {
        // The middle argument of the hash keeps the draws apart: 0 scatters the shard's start, 1
        // its pitch.
        const float at = 0.02f + 0.35f * ArtKit::hash(k, 0, 21);
        const float hz = 2200.0f + 2600.0f * ArtKit::hash(k, 1, 21);
        SoundKit::add(out, Synth::tone(Wave::Sine, hz, 0.09f, Env{0.001f, 0.08f, 0.0f, 0.01f}, 0.12f), at);
    }
    SoundKit::lowPass(out, 0.7f);
    SoundKit::finish(out, 0.60f, 0.7f);
    return out;
}

Samples carHit() {
    Samples out;
    SoundKit::add(out, Synth::noise(0.35f, Env{0.001f, 0.3f, 0.0f, 0.05f}, 0.8f, 0.22f, 3), 0.0f);
    SoundKit::add(out, Synth::tone(Wave::Square, 150.0f, 45.0f, 0.32f, Env{0.001f, 0.25f, 0.0f, 0.06f}, 0.3f),
                  0.0f);
    SoundKit::add(out, Synth::noise(0.07f, Env{0.001f, 0.06f, 0.0f, 0.01f}, 0.5f, 0.9f, 4), 0.0f);
    // A rattle of loose parts.
    for (int k = 0; k < 5; ++k) {
        // A seed of its own for every rattle keeps them from sounding like one repeated click.
        // They start 60 ms apart, shifted a little by the hash.
        SoundKit::add(out, Synth::noise(0.03f, Env{0.001f, 0.025f, 0.0f, 0.004f}, 0.25f, 0.7f, 30 + k),
                      0.08f + 0.06f * static_cast<float>(k) + 0.02f * ArtKit::hash(k, 0, 8));
    }
    SoundKit::finish(out, 0.50f, 0.85f);
    return out;
}

Samples explosion() {
    Samples out;
    SoundKit::add(out, Synth::noise(1.15f, Env{0.003f, 1.0f, 0.0f, 0.15f}, 1.0f, 0.06f, 11), 0.0f);
    SoundKit::add(out, Synth::noise(0.3f, Env{0.001f, 0.25f, 0.0f, 0.05f}, 0.6f, 0.5f, 12), 0.0f);
    SoundKit::add(out, Synth::tone(Wave::Sine, 95.0f, 28.0f, 1.0f, Env{0.002f, 0.8f, 0.0f, 0.2f}, 0.7f),
                  0.0f);
    // A second, slower swell of noise from 0.25 s carries the rumble on after the first crack has
    // gone.
    SoundKit::add(out, Synth::noise(0.5f, Env{0.05f, 0.4f, 0.0f, 0.1f}, 0.35f, 0.12f, 13), 0.25f);
    SoundKit::finish(out, 1.20f, 0.9f);
    return out;
}

// The noise swells while the saw climbs from 160 to 560 Hz, so the missile seems to gather speed;
// the short burst at the start marks the ignition.
Samples missileLaunch() {
    Samples out;
    SoundKit::add(out, Synth::noise(0.78f, Env{0.12f, 0.5f, 0.2f, 0.15f}, 0.8f, 0.14f, 17), 0.0f);
    SoundKit::add(out, Synth::tone(Wave::Saw, 160.0f, 560.0f, 0.7f, Env{0.08f, 0.4f, 0.3f, 0.2f}, 0.12f),
                  0.0f);
    SoundKit::add(out, Synth::noise(0.06f, Env{0.001f, 0.05f, 0.0f, 0.01f}, 0.4f, 0.6f, 18), 0.0f);
    SoundKit::lowPass(out, 0.5f);
    SoundKit::finish(out, 0.80f, 0.7f);
    return out;
}

// A tyre squeal: a wobbling high tone over hiss.
Samples bananaSkid() {
    const float seconds = 0.9f;
    const Samples shape = envelope(seconds, Env{0.03f, 0.1f, 0.85f, 0.3f});
    Samples out(shape.size());
    double phase = 0.0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const float t = static_cast<float>(i) / kRate;
        // Slides from 1150 Hz down to about 916 Hz at the end, shaken by 45 Hz either way 23 times
        // a second.
        const float f = 1150.0f - 260.0f * t + 45.0f * std::sin(kTwoPi * 23.0f * t);
        phase += f / kRate;
        phase -= std::floor(phase);
        const float s = std::sin(kTwoPi * static_cast<float>(phase));
        out[i] = shape[i] * 0.35f * std::tanh(3.0f * s);
    }
    SoundKit::lowPass(out, 0.45f);
    // The hiss joins after the low-pass, which therefore dulls only the squeal.
    Samples hiss = Synth::noise(seconds, Env{0.02f, 0.2f, 0.6f, 0.3f}, 0.18f, 0.5f, 19);
    SoundKit::add(out, hiss, 0.0f);
    SoundKit::finish(out, seconds, 0.6f);
    return out;
}

Samples bump() {
    Samples out;
    SoundKit::add(out, Synth::tone(Wave::Sine, 190.0f, 55.0f, 0.2f, Env{0.001f, 0.17f, 0.0f, 0.03f}, 0.8f),
                  0.0f);
    SoundKit::add(out, Synth::noise(0.08f, Env{0.001f, 0.07f, 0.0f, 0.01f}, 0.5f, 0.12f, 23), 0.0f);
    SoundKit::add(out, Synth::noise(0.03f, Env{0.001f, 0.025f, 0.0f, 0.005f}, 0.25f, 0.6f, 24), 0.0f);
    SoundKit::finish(out, 0.25f, 0.8f);
    return out;
}

// The sad trombone: four falling notes, the last one long and wobbling.
Samples gameOver() {
    Samples out;
    const int notes[] = {-2, -3, -4, -5};  // G4 F#4 F4 E4
    const float starts[] = {0.0f, 0.38f, 0.76f, 1.14f};
    const float lengths[] = {0.34f, 0.34f, 0.34f, 0.84f};
    for (int k = 0; k < 4; ++k) {
        // Played an octave below the table, so the first note is about 196 Hz. The second voice,
        // at twice that, sounds at the table's own pitch.
        const float hz = Synth::noteHz(notes[k] - 12);
        // The first three notes barely waver. The last is held for 0.84 s with about six times the
        // depth, and ends at 1.98 s, just inside the 2 s clip.
        const float depth = k == 3 ? 0.025f : 0.004f;
        SoundKit::add(out, voice(hz, lengths[k], 5.5f, depth, Env{0.02f, 0.08f, 0.8f, 0.12f}, 0.6f),
                      starts[k]);
        SoundKit::add(out, voice(hz * 2.0f, lengths[k], 5.5f, depth, Env{0.03f, 0.08f, 0.6f, 0.12f}, 0.2f),
                      starts[k]);
    }
    SoundKit::finish(out, 2.0f, 0.8f);
    return out;
}

Samples menuButton() {
    Samples out;
    SoundKit::add(
        out, Synth::tone(Wave::Sine, 1250.0f, 760.0f, 0.07f, Env{0.001f, 0.06f, 0.0f, 0.008f}, 0.5f), 0.0f);
    SoundKit::add(out, Synth::tone(Wave::Triangle, 2500.0f, 0.03f, Env{0.001f, 0.025f, 0.0f, 0.004f}, 0.12f),
                  0.0f);
    SoundKit::finish(out, 0.12f, 0.6f);
    return out;
}

}  // namespace

// The explosion here is the sound. The picture generator of the same name sits in another unnamed
// namespace, so the two don't clash. Since these clips are made on worker threads, a generator
// added here must not need the fonts or other services of the main thread.
void GameSounds::registerAll() {
    using engine::AudioClips;
    AudioClips::registerGenerator(ArtNames::kSoundSiren, siren);
    AudioClips::registerGenerator(ArtNames::kSoundCoin, coin);
    AudioClips::registerGenerator(ArtNames::kSoundShieldPickup, shieldPickup);
    AudioClips::registerGenerator(ArtNames::kSoundShieldHit, shieldHit);
    AudioClips::registerGenerator(ArtNames::kSoundShieldBreak, shieldBreak);
    AudioClips::registerGenerator(ArtNames::kSoundCarHit, carHit);
    AudioClips::registerGenerator(ArtNames::kSoundExplosion, explosion);
    AudioClips::registerGenerator(ArtNames::kSoundMissileLaunch, missileLaunch);
    AudioClips::registerGenerator(ArtNames::kSoundBananaSkid, bananaSkid);
    AudioClips::registerGenerator(ArtNames::kSoundBump, bump);
    AudioClips::registerGenerator(ArtNames::kSoundGameOver, gameOver);
    AudioClips::registerGenerator(ArtNames::kSoundMenuButton, menuButton);
}
