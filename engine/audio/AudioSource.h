#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "engine/audio/AudioVoice.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Cloneable.h"

namespace engine {

class AudioClip;

// Plays clips on its node. Headless this is state only; the SDL mixer reads the same state.
//
// Timing: a sound plays in the runtime's unscaled time (the time scale, a pause of the game
// included, does not stretch it) at the rate |pitch|; a clip that does not loop stops playing once
// its length has passed, a looping one plays until stopped. Disabling the source (or deactivating
// its node) stops it; enabling it plays the clip when playOnAwake is set.
class AudioSource final : public Behaviour {
    ENGINE_CLONEABLE(AudioSource)
public:
    AudioSource() = default;
    // The copy has the settings, not the sounds playing.
    AudioSource(const AudioSource& other);

    const std::shared_ptr<AudioClip>& clip() const { return mClip; }
    // Changing the clip stops the one playing.
    void setClip(std::shared_ptr<AudioClip> clip);
    // 0 to 1.
    float volume() const { return mVolume; }
    void setVolume(float volume);
    float pitch() const { return mPitch; }
    // Values that are not finite are refused.
    void setPitch(float pitch);
    bool mute() const { return mMute; }
    void setMute(bool mute) { mMute = mute; }
    bool loop() const { return mLoop; }
    void setLoop(bool loop);
    bool playOnAwake() const { return mPlayOnAwake; }
    void setPlayOnAwake(bool play) { mPlayOnAwake = play; }

    // Plays the clip from its start (nothing without a clip); a paused clip starts over.
    void play();
    // Stops the clip and every one-shot.
    void stop();
    // Holds the clip and the one-shots where they are; unPause goes on from there.
    void pause();
    void unPause();
    // Plays a clip once over whatever plays, at volume x volumeScale; the source's clip and
    // isPlaying are not touched. A null clip is refused with an error line.
    void playOneShot(std::shared_ptr<AudioClip> clip, float volumeScale = 1.0f);

    // The clip is playing (not paused, not at its end).
    bool isPlaying() const;
    bool isPaused() const { return mVoice.isPaused(); }
    // Seconds into the clip.
    float time() const;
    // Moves the playback position (kept within the clip).
    void setTime(float seconds);
    // One-shots still sounding.
    std::size_t oneShotCount() const;
    // Volume as heard: 0 when muted, else volume; the master volume comes on top.
    float effectiveVolume() const { return mMute ? 0.0f : mVolume; }

    // The sounds of this source for the mixer: the clip's voice first (when started), then the
    // one-shots; finished one-shots are dropped.
    const AudioVoice& voice() const { return mVoice; }
    const std::vector<AudioVoice>& oneShots() const;

protected:
    void onEnable() override;
    void onDisable() override;

private:
    static double now();
    double rate() const;
    void prune() const;

    std::shared_ptr<AudioClip> mClip;
    float mVolume = 1.0f;
    float mPitch = 1.0f;
    bool mMute = false;
    bool mLoop = false;
    bool mPlayOnAwake = true;
    AudioVoice mVoice;
    mutable std::vector<AudioVoice> mOneShots;
    // Where the runtime's registry keeps this source (kept by the registry).
    std::size_t mRegistrySlot = static_cast<std::size_t>(-1);
    friend class AudioRegistry;
};

}  // namespace engine
