#pragma once

#include <memory>

namespace engine {

class AudioClip;

// One sound being played by a source: the clip, a volume factor and the playback position, kept as
// the position at an anchor time plus the time since, at a rate (the source's pitch). Times are the
// runtime's unscaled seconds; nothing advances per frame, so the state is exact at any moment.
class AudioVoice {
public:
    AudioVoice() = default;
    AudioVoice(std::shared_ptr<AudioClip> clip, float volumeScale)
        : mClip(std::move(clip)), mVolumeScale(volumeScale) {}

    const std::shared_ptr<AudioClip>& clip() const { return mClip; }
    float volumeScale() const { return mVolumeScale; }

    void start(double now, double from);
    void stop();
    void pause(double now, double rate, bool loop);
    void resume(double now);
    // Keeps the position when the rate is about to change.
    void rebase(double now, double rate, bool loop);

    bool isStarted() const { return mStarted; }
    bool isPaused() const { return mPaused; }
    // Started, not paused, and (unless looping) not past the end of the clip.
    bool isPlaying(double now, double rate, bool loop) const;
    // Started and past the end of a clip that does not loop.
    bool isFinished(double now, double rate, bool loop) const;
    // Seconds into the clip (wrapped when looping, at most the length otherwise).
    double position(double now, double rate, bool loop) const;

private:
    double rawPosition(double now, double rate) const;
    double length() const;

    std::shared_ptr<AudioClip> mClip;
    float mVolumeScale = 1.0f;
    bool mStarted = false;
    bool mPaused = false;
    double mPosition = 0.0;
    double mAnchor = 0.0;
};

}  // namespace engine
