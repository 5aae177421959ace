/*
 * Composes the chase loop from tables of chords and lead notes. chaseLoop() synthesises the drum
 * sounds once, then goes bar by bar placing drums, bass and arpeggio, and lays the lead on top.
 * Times come from at(), which turns bar and step into seconds, and addWrapped() mixes the sounds
 * into a buffer of fixed length so that late tails land at its start. The note caches live for a
 * single call, so calls on different threads share nothing.
 */
#include "Assets/Art/GameMusic.h"

#include <array>
#include <map>
#include <utility>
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

constexpr float kBeatsPerMinute = 160.0f;
// 60 / 160 / 4 = 0.09375 s. Eight bars of 16 steps make 128 steps, or 12 s.
constexpr float kStep = 60.0f / kBeatsPerMinute / 4.0f;  // a sixteenth
constexpr int kBars = 8;
constexpr float kLoopSeconds = kStep * 16.0f * kBars;

// The bass plays from the root itself and the arpeggio from 24 semitones above it. The flag only
// chooses the third: 3 semitones for minor, 4 for major.
struct Chord {
    int root;  // semitones from A4, in the bass octave
    bool minor;
};

// Am F C G | Am F G E
constexpr std::array<Chord, kBars> kChords = {{{-24, true},
                                               {-28, false},
                                               {-21, false},
                                               {-26, false},
                                               {-24, true},
                                               {-28, false},
                                               {-26, false},
                                               {-29, false}}};

// Bar and step count from 0, and the pitch is absolute, not relative to the bar's chord, so
// changing a chord means checking the lead notes over it.
struct Note {
    int bar;
    int step;
    int pitch;   // semitones from A4
    int length;  // in sixteenths
};

// The lead: two four-bar phrases, the second climbing; the last bar leads back to the first.
constexpr Note kLead[] = {
    {0, 0, 7, 2},   {0, 2, 12, 2},  {0, 4, 15, 2},  {0, 6, 14, 2},  {0, 8, 12, 4},  {0, 12, 7, 4},
    {1, 0, 8, 2},   {1, 2, 12, 2},  {1, 4, 15, 4},  {1, 8, 12, 2},  {1, 10, 10, 2}, {1, 12, 8, 4},
    {2, 0, 7, 2},   {2, 2, 10, 2},  {2, 4, 15, 2},  {2, 6, 17, 2},  {2, 8, 19, 4},  {2, 12, 17, 2},
    {2, 14, 15, 2}, {3, 0, 14, 4},  {3, 4, 10, 2},  {3, 6, 12, 2},  {3, 8, 14, 2},  {3, 10, 17, 2},
    {3, 12, 14, 4}, {4, 0, 7, 2},   {4, 2, 12, 2},  {4, 4, 15, 2},  {4, 6, 19, 2},  {4, 8, 17, 2},
    {4, 10, 15, 2}, {4, 12, 14, 2}, {4, 14, 12, 2}, {5, 0, 15, 4},  {5, 4, 12, 2},  {5, 6, 8, 2},
    {5, 8, 12, 2},  {5, 10, 15, 2}, {5, 12, 20, 4}, {6, 0, 17, 2},  {6, 2, 14, 2},  {6, 4, 10, 2},
    {6, 6, 14, 2},  {6, 8, 17, 4},  {6, 12, 15, 2}, {6, 14, 14, 2}, {7, 0, 11, 4},  {7, 4, 14, 2},
    {7, 6, 19, 2},  {7, 8, 17, 2},  {7, 10, 14, 2}, {7, 12, 11, 4},
};

// The step may go past 15 and then simply runs into the next bar: bar 6, step 17 is the same
// moment as bar 7, step 1.
float at(int bar, int step) {
    return (static_cast<float>(bar) * 16.0f + static_cast<float>(step)) * kStep;
}

// The drop from 160 to 42 Hz gives the thump, and 10 ms of noise on top gives the click of the
// beater.
Samples kick() {
    Samples s = Synth::tone(Wave::Sine, 160.0f, 42.0f, 0.16f, Env{0.001f, 0.14f, 0.0f, 0.02f}, 0.95f);
    SoundKit::add(s, Synth::noise(0.01f, Env{0.0005f, 0.008f, 0.0f, 0.001f}, 0.3f, 0.5f, 41), 0.0f);
    return s;
}

Samples snare() {
    Samples s = Synth::noise(0.16f, Env{0.001f, 0.14f, 0.0f, 0.02f}, 0.55f, 0.55f, 42);
    SoundKit::add(
        s, Synth::tone(Wave::Triangle, 200.0f, 160.0f, 0.08f, Env{0.001f, 0.07f, 0.0f, 0.01f}, 0.4f), 0.0f);
    return s;
}

// The envelope scales with the length, so the closed and open hats share one shape. The high-pass
// leaves mostly the hiss.
Samples hat(float seconds, std::uint32_t seed) {
    Samples s = Synth::noise(seconds, Env{0.0005f, seconds * 0.8f, 0.0f, seconds * 0.2f}, 0.5f, 1.0f, seed);
    SoundKit::highPass(s, 0.35f);
    return s;
}

// A saw with a quieter square an octave below, darkened together by the low-pass. At 1.8 steps the
// note ends just before the next one, two steps on, so repeated pitches stay apart.
Samples bassNote(int pitch) {
    const float hz = Synth::noteHz(pitch);
    Samples s = Synth::tone(Wave::Saw, hz, kStep * 1.8f, Env{0.003f, 0.08f, 0.55f, 0.04f}, 0.5f);
    SoundKit::add(
        s, Synth::tone(Wave::Square, hz * 0.5f, kStep * 1.8f, Env{0.003f, 0.08f, 0.5f, 0.04f}, 0.18f), 0.0f);
    SoundKit::lowPass(s, 0.09f);
    return s;
}

Samples leadNote(int pitch, int length) {
    const float hz = Synth::noteHz(pitch);
    const float seconds = kStep * static_cast<float>(length) * 0.92f;
    Samples s = Synth::tone(Wave::Square, hz, seconds, Env{0.004f, 0.06f, 0.65f, 0.05f}, 0.16f);
    // The triangle is 0.3 percent sharp of the square, about 2.6 Hz at 880 Hz, so the two drift
    // slowly against each other and thicken the tone.
    SoundKit::add(s, Synth::tone(Wave::Triangle, hz * 1.003f, seconds, Env{0.004f, 0.06f, 0.7f, 0.05f}, 0.2f),
                  0.0f);
    SoundKit::lowPass(s, 0.35f);
    return s;
}

Samples arpNote(int pitch) {
    Samples s = Synth::tone(Wave::Triangle, Synth::noteHz(pitch), kStep * 0.9f,
                            Env{0.002f, 0.05f, 0.3f, 0.02f}, 0.5f);
    return s;
}

// Each note synthesised once, however often the loop plays it.
template <class Key>
class NoteCache {
public:
    // Calls pMake only when the key is new, so the key must hold everything the sound depends on;
    // the lead needs both pitch and length. The returned reference stays valid while later notes
    // are added, since a std::map doesn't move its entries.
    template <class Make>
    const Samples& get(const Key& pKey, Make pMake) {
        auto it = mNotes.find(pKey);
        if (it == mNotes.end()) {
            it = mNotes.emplace(pKey, pMake()).first;
        }
        return it->second;
    }

private:
    std::map<Key, Samples> mNotes;
};

}  // namespace

std::vector<float> GameMusic::chaseLoop() {
    // Made at full length and silent before any mixing, because wrapping needs to know where the
    // loop ends.
    Samples loop(static_cast<std::size_t>(SoundKit::samplesFor(kLoopSeconds)), 0.0f);
    NoteCache<int> basses;
    NoteCache<int> arps;
    NoteCache<std::pair<int, int>> leads;
    const Samples kickSound = kick();
    const Samples snareSound = snare();
    const Samples closedHat = hat(0.04f, 43);
    const Samples openHat = hat(0.12f, 44);
    for (int bar = 0; bar < kBars; ++bar) {
        const Chord chord = kChords[static_cast<std::size_t>(bar)];
        const int third = chord.minor ? 3 : 4;
        // Drums: four on the floor, snare on two and four, hats on the eighths, a fill at the end.
        for (int beat = 0; beat < 4; ++beat) {
            SoundKit::addWrapped(loop, kickSound, at(bar, beat * 4), 0.75f);
        }
        // Bars 3 and 7, which close the two four-bar phrases, get an extra kick between the beats.
        if (bar % 4 == 3) {
            SoundKit::addWrapped(loop, kickSound, at(bar, 10), 0.6f);
        }
        SoundKit::addWrapped(loop, snareSound, at(bar, 4), 0.7f);
        SoundKit::addWrapped(loop, snareSound, at(bar, 12), 0.7f);
        // The last bar fills its final three sixteenths with snares of rising gain, leading back
        // to the start.
        if (bar == kBars - 1) {
            SoundKit::addWrapped(loop, snareSound, at(bar, 13), 0.4f);
            SoundKit::addWrapped(loop, snareSound, at(bar, 14), 0.5f);
            SoundKit::addWrapped(loop, snareSound, at(bar, 15), 0.6f);
        }
        for (int step = 0; step < 16; step += 2) {
            const bool offBeat = step % 4 == 2;
            SoundKit::addWrapped(loop, offBeat ? openHat : closedHat, at(bar, step), offBeat ? 0.35f : 0.25f);
        }
        // Bass: driving eighths with octave jumps.
        const int pattern[8] = {0, 0, 12, 0, 0, 12, 7, 12};
        for (int k = 0; k < 8; ++k) {
            // In bar 0 the root is -24, so the eighths run -24, -24, -12, -24, -24, -12, -17, -12.
            const int pitch = chord.root + pattern[k];
            SoundKit::addWrapped(loop, basses.get(pitch, [pitch] { return bassNote(pitch); }), at(bar, k * 2),
                                 0.7f);
        }
        // Arpeggio: the chord in sixteenths two octaves up.
        const int tones[4] = {0, third, 7, 12};
        for (int step = 0; step < 16; ++step) {
            // Climbs the four tones on one beat and comes back down on the next: steps 0 to 3 take
            // 0, 1, 2, 3 and steps 4 to 7 take 3, 2, 1, 0. At step 5 of bar 0 that picks tone 2,
            // so the pitch is -24 + 24 + 7 = 7.
            const int up = (step / 4) % 2 == 0 ? step % 4 : 3 - step % 4;
            const int pitch = chord.root + 24 + tones[up];
            SoundKit::addWrapped(loop, arps.get(pitch, [pitch] { return arpNote(pitch); }), at(bar, step),
                                 0.16f);
        }
    }
    // Lead, with a soft echo three sixteenths later.
    for (const Note& n : kLead) {
        const Samples& note =
            leads.get(std::pair(n.pitch, n.length), [&n] { return leadNote(n.pitch, n.length); });
        SoundKit::addWrapped(loop, note, at(n.bar, n.step), 1.2f);
        // The echo of the very last note starts at step 127, or 11.9 s, and rings past 12 s, so
        // its tail is heard at the start of the loop.
        SoundKit::addWrapped(loop, note, at(n.bar, n.step + 3), 0.35f);
    }
    SoundKit::finish(loop, kLoopSeconds, 0.85f, false);
    return loop;
}

void GameMusic::registerAll() {
    engine::AudioClips::registerGenerator(ArtNames::kMusicChase, chaseLoop);
}
