/*
 * Plays one main voice and a list of overlapping one-shots by timekeeping alone; no samples are
 * touched here. Voices are asked for their state with the runtime's unscaled time, the rate taken
 * from the pitch and the loop flag. Enabling registers the source with AudioRegistry, and
 * disabling stops its voices and takes it out.
 */
#include "engine/audio/AudioSource.h"

#include <cmath>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioRegistry.h"
#include "engine/core/Debug.h"
#include "engine/core/Runtime.h"

namespace engine {

// Settings are copied but voices and the registry slot are not, so a copy starts silent; the clip
// itself is shared.
AudioSource::AudioSource(const AudioSource& other)
    : Behaviour(other),
      mClip(other.mClip),
      mVolume(other.mVolume),
      mPitch(other.mPitch),
      mMute(other.mMute),
      mLoop(other.mLoop),
      mPlayOnAwake(other.mPlayOnAwake) {}

double AudioSource::now() {
    const Runtime* runtime = Runtime::current();
    return runtime != nullptr ? runtime->clock().unscaledTime() : 0.0;
}

double AudioSource::rate() const {
    // A negative pitch counts by its absolute value: -2 gives rate 2.
    return std::fabs(static_cast<double>(mPitch));
}

void AudioSource::prune() const {
    const double t = now();
    const double r = rate();
    std::erase_if(mOneShots,
                  [&](const AudioVoice& v) { return !v.isStarted() || v.isFinished(t, r, false); });
}

void AudioSource::setClip(std::shared_ptr<AudioClip> clip) {
    if (clip != mClip) {
        mVoice.stop();
    }
    mClip = std::move(clip);
}

void AudioSource::setVolume(float volume) {
    mVolume = std::isfinite(volume) ? Mathf::clamp01(volume) : mVolume;
}

void AudioSource::setPitch(float pitch) {
    if (!std::isfinite(pitch)) {
        Debug::logError("AudioSource.setPitch: refused a pitch that is not finite");
        return;
    }
    const double t = now();
    // Rebased with the old rate before mPitch changes, so the time already played is not recounted
    // at the new pitch.
    mVoice.rebase(t, rate(), mLoop);
    for (auto& v : mOneShots) {
        v.rebase(t, rate(), false);
    }
    mPitch = pitch;
}

void AudioSource::setLoop(bool loop) {
    mVoice.rebase(now(), rate(), mLoop);
    mLoop = loop;
}

void AudioSource::play() {
    if (!mClip) {
        return;
    }
    // Replaces the main voice, so play() during playback restarts the clip from 0; one-shots go
    // on.
    mVoice = AudioVoice(mClip, 1.0f);
    mVoice.start(now(), 0.0);
}

void AudioSource::stop() {
    mVoice.stop();
    mOneShots.clear();
}

void AudioSource::pause() {
    const double t = now();
    mVoice.pause(t, rate(), mLoop);
    prune();
    for (auto& v : mOneShots) {
        v.pause(t, rate(), false);
    }
}

void AudioSource::unPause() {
    const double t = now();
    mVoice.resume(t);
    for (auto& v : mOneShots) {
        v.resume(t);
    }
}

void AudioSource::playOneShot(std::shared_ptr<AudioClip> clip, float volumeScale) {
    if (!clip) {
        Debug::logError("AudioSource.playOneShot: the clip is null");
        return;
    }
    prune();
    AudioVoice voice(std::move(clip), volumeScale);
    voice.start(now(), 0.0);
    mOneShots.push_back(std::move(voice));
}

bool AudioSource::isPlaying() const {
    return mVoice.isPlaying(now(), rate(), mLoop);
}

float AudioSource::time() const {
    return static_cast<float>(mVoice.position(now(), rate(), mLoop));
}

void AudioSource::setTime(float seconds) {
    if (!mVoice.isStarted() || !std::isfinite(seconds)) {
        return;
    }
    const bool paused = mVoice.isPaused();
    mVoice.start(now(), seconds);
    // Seeking starts the voice anew, so a pause held before is put back at the new position.
    if (paused) {
        mVoice.pause(now(), rate(), mLoop);
    }
}

std::size_t AudioSource::oneShotCount() const {
    prune();
    return mOneShots.size();
}

const std::vector<AudioVoice>& AudioSource::oneShots() const {
    prune();
    return mOneShots;
}

void AudioSource::onEnable() {
    if (AudioRegistry* registry = AudioRegistry::instance()) {
        registry->add(*this);
    }
    if (mPlayOnAwake) {
        play();
    }
}

void AudioSource::onDisable() {
    // Clears the one-shots too, so enabling again brings back no old sound. Below, find() avoids
    // creating a registry just to leave it.
    stop();
    if (AudioRegistry* registry = AudioRegistry::find()) {
        registry->remove(*this);
    }
}

}  // namespace engine
