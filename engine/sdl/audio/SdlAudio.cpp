/*
 * Makes SDL_mixer channels match the audio sources, once a frame. update first forgets channels
 * that have finished, then drops the tracks of vanished sources, then has updateTrack compare each
 * source with what its Track recorded at the previous look and start, pause, resume or halt
 * channels to fit. Last it frees converted samples that are no longer needed. Sound data reaches
 * the mixer through chunkFor, which keeps one converted copy per clip in mChunks. Without a device
 * mOpen stays false and update returns at once, so no track or chunk is made.
 */
#include "engine/sdl/audio/SdlAudio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioRegistry.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Debug.h"
#include "engine/core/FramePoint.h"
#include "engine/core/Runtime.h"
#include "engine/sdl/audio/Synth.h"

namespace engine {

namespace {

constexpr int kRate = Synth::kSampleRate;
// A sound found playing further in than this (its source seen late) is left silent.
constexpr double kLateStartSeconds = 0.25;

// The clip's samples as interleaved stereo at the mixer's rate (linear resampling).
std::vector<float> stereoAtRate(const AudioClip& clip) {
    const std::size_t frames = clip.sampleFrames();
    const int channels = clip.channels();
    const auto& in = clip.samples();
    // Input frames per output frame. A 100-frame clip at 22050 Hz has step 0.5 and gives 200
    // frames; output frame 3 lies at 1.5, halfway between input frames 1 and 2. chunkFor has ruled
    // out a frequency below 1, so step is above zero.
    const double step = static_cast<double>(clip.frequency()) / kRate;
    const auto outFrames = static_cast<std::size_t>(static_cast<double>(frames) / step);
    std::vector<float> out(outFrames * 2);
    for (std::size_t i = 0; i < outFrames; ++i) {
        const double at = static_cast<double>(i) * step;
        // Both indices stop at the last frame: output frame 199 of that clip lies at 99.5, where
        // frame 100 does not exist and frame 99 is blended with itself.
        const auto i0 = std::min(frames - 1, static_cast<std::size_t>(at));
        const std::size_t i1 = std::min(frames - 1, i0 + 1);
        const auto f = static_cast<float>(at - static_cast<double>(i0));
        for (int c = 0; c < 2; ++c) {
            // Mono feeds both sides from channel 0; of more than two channels only the first two
            // are heard.
            const int src = std::min(c, channels - 1);
            const float a = in[i0 * channels + src];
            const float b = in[i1 * channels + src];
            out[i * 2 + c] = a + (b - a) * f;
        }
    }
    return out;
}

int mixVolume(float volume) {
    // clamp lets NaN through and lround has no defined result for it, so such a volume is silence.
    // In range, 0.5 becomes 64 of 128.
    if (!std::isfinite(volume)) {
        return 0;
    }
    return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

}  // namespace

SdlAudio::SdlAudio() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Debug::logWarning(std::string("No sound device (") + SDL_GetError() +
                          "): the game runs on without sound");
        return;
    }
    // The last 0 allows no changes, so SDL converts for the hardware and the mixer itself runs at
    // this rate and format. chunkFor relies on that, as it hands over raw samples.
    if (Mix_OpenAudioDevice(kRate, AUDIO_F32SYS, 2, 1024, nullptr, 0) != 0) {
        Debug::logWarning(std::string("No sound device (") + Mix_GetError() +
                          "): the game runs on without sound");
        // Balances the init above here, because the destructor does nothing while mOpen is false.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    Mix_AllocateChannels(kChannels);
    mOpen = true;
}

SdlAudio::~SdlAudio() {
    if (!mOpen) {
        return;
    }
    // Channels are halted before their chunks are freed, and the chunks are freed while the mixer
    // is still open.
    Mix_HaltChannel(-1);
    for (auto& [clip, chunk] : mChunks) {
        Mix_FreeChunk(chunk.chunk);
    }
    mChunks.clear();
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* SdlAudio::chunkFor(const std::shared_ptr<AudioClip>& clip) {
    if (!clip || !clip->hasSamples() || clip->channels() < 1 || clip->frequency() < 1) {
        return nullptr;
    }
    // The key is a bare address. An expired weak_ptr under it means the entry was made for an
    // earlier clip at the same address, so its samples are thrown away and converted anew.
    auto it = mChunks.find(clip.get());
    if (it != mChunks.end() && !it->second.clip.expired()) {
        return it->second.chunk;
    }
    if (it != mChunks.end()) {
        Mix_FreeChunk(it->second.chunk);
        mChunks.erase(it);
    }
    Chunk entry;
    entry.clip = clip;
    entry.samples = stereoAtRate(*clip);
    if (entry.samples.empty()) {
        return nullptr;
    }
    // The mixer gets a pointer into entry.samples, not a copy. Moving the entry into the map keeps
    // the vector's heap buffer, so the pointer stays valid; the vector must not be resized while
    // the chunk exists.
    entry.chunk = Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(entry.samples.data()),
                                    static_cast<Uint32>(entry.samples.size() * sizeof(float)));
    if (entry.chunk == nullptr) {
        return nullptr;
    }
    Mix_Chunk* chunk = entry.chunk;
    mChunks.emplace(clip.get(), std::move(entry));
    return chunk;
}

int SdlAudio::start(const std::shared_ptr<AudioClip>& clip, bool loop) {
    Mix_Chunk* chunk = chunkFor(clip);
    if (chunk == nullptr) {
        return -1;
    }
    // Channel -1 asks for the first free one; the result is -1 when all are busy, and mStarts then
    // stays as it is. Loop count -1 repeats without end, 0 plays once.
    const int channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
    mStarts += channel >= 0 ? 1 : 0;
    return channel;
}

// Resets the caller's number to -1, so a channel later given to another sound cannot be halted
// through it.
void SdlAudio::halt(int& channel) {
    if (channel >= 0) {
        Mix_HaltChannel(channel);
        channel = -1;
    }
}

// Predicts where the source should be from its last position, the time passed and its pitch, and
// reports a replay when the real position falls outside. With position 1.0 at the last look, 0.1 s
// passed, pitch 1 and a 3 s clip without loop, about 1.1 is expected; finding 0.016 means it was
// played again.
bool SdlAudio::replayed(const Track& track, const AudioSource& source, double position, double now) {
    const AudioClip* clip = source.clip().get();
    const double length = clip != nullptr ? static_cast<double>(clip->length()) : 0.0;
    const double elapsed = std::max(0.0, now - track.seenAt);
    const double advance = elapsed * std::fabs(static_cast<double>(source.pitch()));
    // While paused at the last look the sound may have resumed at any moment since.
    const double least = track.paused ? 0.0 : advance;
    constexpr double kSlack = 2e-3;
    if (!source.loop()) {
        const double expected = std::min(track.position + least, length);
        const double most = std::min(track.position + advance, length);
        return position + kSlack < expected || position > most + kSlack;
    }
    // After a full round or more, each position in the loop can be reached by plain playing, so a
    // replay cannot be told.
    if (length <= 0.0 || advance >= length) {
        return false;
    }
    // Distance moved forward around the loop. In a 2 s loop, going from 1.95 to 0.05 gives
    // fmod(2.1, 2) = 0.1; the added two lengths keep the operand positive.
    const double moved = std::fmod(position - track.position + 2.0 * length, length);
    return moved + kSlack < least || moved > advance + kSlack;
}

void SdlAudio::updateTrack(Track& track, AudioSource& source, float master) {
    const Runtime* runtime = Runtime::current();
    const double now = runtime != nullptr ? runtime->clock().unscaledTime() : 0.0;
    const float volume = source.effectiveVolume() * master;
    const std::shared_ptr<AudioClip>& clip = source.clip();
    const bool playing = source.isPlaying();
    const bool paused = source.isPaused();
    const double position = source.time();

    // A changed clip or a stop ends the channel and clears seen, so the next play counts as a
    // first look. One-shots are left to run on.
    if (track.clip != clip.get() || (!playing && !paused)) {
        halt(track.channel);
        track.clip = clip.get();
        track.paused = false;
        track.seen = false;
    }
    if (playing) {
        if (!track.seen || replayed(track, source, position, now)) {
            // A new play() (or a first look at a playing source): from the start, unless it is well
            // into a clip that does not loop.
            halt(track.channel);
            // A channel starts at the clip's beginning, not at the source's position. A
            // non-looping clip first seen 0.4 s in stays silent, yet its position is recorded
            // below, so the next frame does not take it for a new play.
            if (source.loop() || position < kLateStartSeconds) {
                track.channel = start(clip, source.loop());
            }
        } else if (track.paused && track.channel >= 0) {
            Mix_Resume(track.channel);
        }
        track.paused = false;
    } else if (paused && !track.paused) {
        if (track.channel >= 0) {
            Mix_Pause(track.channel);
        }
        track.paused = true;
    }
    track.seen = playing || paused;
    track.position = position;
    track.seenAt = now;
    if (track.channel >= 0) {
        Mix_Volume(track.channel, mixVolume(volume));
    }

    // One-shots: as many channels per clip as the source has one-shots of it; the surplus (those
    // that should have ended first) are halted.
    std::map<const AudioClip*, std::vector<const AudioVoice*>> wanted;
    for (const AudioVoice& voice : source.oneShots()) {
        wanted[voice.clip().get()].push_back(&voice);
    }
    // Latest end first, so the loop below keeps those with most left to play. With ends 1.9, 1.4
    // and 1.0 and two voices wanted, the one ending at 1.0 is halted.
    std::sort(track.oneShots.begin(), track.oneShots.end(),
              [](const OneShot& a, const OneShot& b) { return a.ends > b.ends; });
    std::map<const AudioClip*, std::size_t> kept;
    for (OneShot& shot : track.oneShots) {
        auto it = wanted.find(shot.clip);
        const std::size_t limit = it != wanted.end() ? it->second.size() : 0;
        // Passing this test means limit is at least 1, so it points to an entry and front()
        // exists. Channels are matched to voices by clip alone.
        if (kept[shot.clip] < limit) {
            ++kept[shot.clip];
            Mix_Volume(shot.channel, mixVolume(volume * it->second.front()->volumeScale()));
        } else {
            halt(shot.channel);
        }
    }
    std::erase_if(track.oneShots, [](const OneShot& s) { return s.channel < 0; });
    for (auto& [clipPtr, voices] : wanted) {
        // kept[clipPtr] is 0 for a clip with no channel yet, so all its voices are started;
        // otherwise only the missing ones are.
        for (std::size_t i = kept[clipPtr]; i < voices.size(); ++i) {
            const int channel = start(voices[i]->clip(), false);
            if (channel >= 0) {
                Mix_Volume(channel, mixVolume(volume * voices[i]->volumeScale()));
                track.oneShots.push_back({clipPtr, channel, now + voices[i]->clip()->length()});
            }
        }
    }
}

void SdlAudio::update() {
    if (!mOpen) {
        return;
    }
    // Channels the mixer finished by itself are free for others from now on.
    for (auto& [key, track] : mTracks) {
        // This runs before anything is started, since start may reuse a finished channel and an
        // old number would then control another source's sound. A paused channel still counts as
        // playing and keeps its number.
        if (track.channel >= 0 && Mix_Playing(track.channel) == 0) {
            track.channel = -1;
        }
        for (OneShot& shot : track.oneShots) {
            if (Mix_Playing(shot.channel) == 0) {
                shot.channel = -1;
            }
        }
        std::erase_if(track.oneShots, [](const OneShot& s) { return s.channel < 0; });
    }
    AudioRegistry* registry = AudioRegistry::find();
    std::vector<AudioSource*> sources =
        registry != nullptr ? registry->sources() : std::vector<AudioSource*>();
    const float master = registry != nullptr ? registry->masterVolume() : 1.0f;
    // Sources gone (disabled, destroyed) fall silent.
    for (auto it = mTracks.begin(); it != mTracks.end();) {
        // The track stays only while its Ref is set and the registry lists the source; comparing
        // addresses does not touch a source that is gone.
        const bool present =
            it->second.source && std::find(sources.begin(), sources.end(), it->first) != sources.end();
        if (!present) {
            halt(it->second.channel);
            for (OneShot& shot : it->second.oneShots) {
                halt(shot.channel);
            }
            it = mTracks.erase(it);
        } else {
            ++it;
        }
    }
    for (AudioSource* source : sources) {
        auto [it, added] = mTracks.try_emplace(source);
        if (added) {
            it->second.source = Ref<AudioSource>(source);
        }
        updateTrack(it->second, *source, master);
    }
    dropUnusedChunks();
}

// Frees the samples of clips that no longer exist, but not while a channel still plays them.
// Mix_GetChunk also returns the last chunk of a finished channel, hence the Mix_Playing test
// beside it.
void SdlAudio::dropUnusedChunks() {
    for (auto it = mChunks.begin(); it != mChunks.end();) {
        if (!it->second.clip.expired()) {
            ++it;
            continue;
        }
        bool used = false;
        for (int c = 0; c < kChannels && !used; ++c) {
            used = Mix_Playing(c) != 0 && Mix_GetChunk(c) == it->second.chunk;
        }
        if (used) {
            ++it;
        } else {
            Mix_FreeChunk(it->second.chunk);
            it = mChunks.erase(it);
        }
    }
}

int SdlAudio::playingVoices() const {
    if (!mOpen) {
        return 0;
    }
    int count = 0;
    for (const auto& [key, track] : mTracks) {
        count += (track.channel >= 0 && Mix_Playing(track.channel) != 0) ? 1 : 0;
        for (const OneShot& shot : track.oneShots) {
            count += Mix_Playing(shot.channel) != 0 ? 1 : 0;
        }
    }
    return count;
}

bool SdlAudio::isSounding(const AudioSource& source) const {
    auto it = mTracks.find(&source);
    return mOpen && it != mTracks.end() && it->second.channel >= 0 && Mix_Playing(it->second.channel) != 0;
}

SdlAudio& startSdlAudio(Runtime& runtime) {
    auto& audio = runtime.emplaceService<SdlAudio>();
    // The hook holds references, so the service and the runtime must outlive it.
    runtime.addFrameHook(FramePoint::EndOfFrame, [&audio, &runtime](float) {
        // Frames run ahead fast are not heard; the sources' state is taken up again after them.
        if (!runtime.isFastForward()) {
            audio.update();
        }
    });
    return audio;
}

}  // namespace engine
