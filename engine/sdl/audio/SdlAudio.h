#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "engine/core/Ref.h"

struct Mix_Chunk;

namespace engine {

class AudioClip;
class AudioSource;
class Runtime;

// Plays the runtime's AudioRegistry through SDL2_mixer: each source's clip and one-shots on mixer
// channels, with looping, volume x master volume, mute, pause and stop following the sources' state
// (the sources keep the time; the mixer only sounds it). Music is a looping source. The device is
// opened as float stereo at Synth::kSampleRate; without a sound device the game runs on silently
// after one warning line. Pitch is not applied (clips play at their own rate).
class SdlAudio {
public:
    static constexpr int kChannels = 32;

    SdlAudio();
    ~SdlAudio();
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

    bool isOpen() const { return mOpen; }
    // Brings the mixer in line with the sources; once a frame.
    void update();
    // Mixer channels sounding for the sources.
    int playingVoices() const;
    // Sounds started on mixer channels since the start.
    std::uint64_t startCount() const { return mStarts; }
    // The source's own clip is sounding on a channel.
    bool isSounding(const AudioSource& source) const;

private:
    struct Chunk {
        std::weak_ptr<AudioClip> clip;
        std::vector<float> samples;
        Mix_Chunk* chunk = nullptr;
    };
    struct OneShot {
        const AudioClip* clip = nullptr;
        int channel = -1;
        double ends = 0.0;
    };
    struct Track {
        Ref<AudioSource> source;
        const AudioClip* clip = nullptr;
        int channel = -1;
        // At the last look: the source was playing or paused, its position, and when.
        bool seen = false;
        double position = 0.0;
        double seenAt = 0.0;
        bool paused = false;
        std::vector<OneShot> oneShots;
    };

    Mix_Chunk* chunkFor(const std::shared_ptr<AudioClip>& clip);
    int start(const std::shared_ptr<AudioClip>& clip, bool loop);
    void halt(int& channel);
    void updateTrack(Track& track, AudioSource& source, float master);
    // The position is not where the last look lets it be: the source was played again (or moved).
    static bool replayed(const Track& track, const AudioSource& source, double position, double now);
    void dropUnusedChunks();

    bool mOpen = false;
    std::uint64_t mStarts = 0;
    std::map<const AudioSource*, Track> mTracks;
    std::map<const AudioClip*, Chunk> mChunks;
};

// Makes the SdlAudio service of the runtime and hooks its update at the end of each frame.
SdlAudio& startSdlAudio(Runtime& runtime);

}  // namespace engine
