/*
 * Works out a sound's position on demand from a stored position and the time since an anchor.
 * Starting and resuming set the anchor, while pausing and rebasing fold the elapsed time into the
 * stored position. A rate change needs a rebase at the old rate first, or the time already played
 * is counted again at the new rate.
 */
#include "engine/audio/AudioVoice.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioClip.h"

namespace engine {

namespace {

// Sums of frame times drift by a few ulps; a sound this close to its end has ended.
constexpr double kEndTolerance = 1e-6;

}  // namespace

double AudioVoice::length() const {
    return mClip ? static_cast<double>(mClip->length()) : 0.0;
}

double AudioVoice::rawPosition(double now, double rate) const {
    if (mPaused) {
        return mPosition;
    }
    // Position 2, anchor 10, now 13 and rate 1.5 give 6.5; a now before the anchor counts as no
    // time.
    return mPosition + std::max(0.0, now - mAnchor) * rate;
}

void AudioVoice::start(double now, double from) {
    mStarted = mClip != nullptr;
    mPaused = false;
    mPosition = std::clamp(from, 0.0, length());
    mAnchor = now;
}

void AudioVoice::stop() {
    mStarted = false;
    mPaused = false;
    mPosition = 0.0;
}

void AudioVoice::pause(double now, double rate, bool loop) {
    if (!mStarted || mPaused) {
        return;
    }
    // Must come before mPaused is set, since rawPosition ignores the elapsed time of a paused
    // voice.
    mPosition = position(now, rate, loop);
    mPaused = true;
}

void AudioVoice::resume(double now) {
    if (!mStarted || !mPaused) {
        return;
    }
    mPaused = false;
    mAnchor = now;
}

void AudioVoice::rebase(double now, double rate, bool loop) {
    if (!mStarted || mPaused) {
        return;
    }
    mPosition = position(now, rate, loop);
    mAnchor = now;
}

bool AudioVoice::isFinished(double now, double rate, bool loop) const {
    if (!mStarted || loop) {
        return false;
    }
    return rawPosition(now, rate) >= length() - kEndTolerance;
}

bool AudioVoice::isPlaying(double now, double rate, bool loop) const {
    if (!mStarted || mPaused) {
        return false;
    }
    if (loop) {
        return length() > 0.0;
    }
    return !isFinished(now, rate, loop);
}

double AudioVoice::position(double now, double rate, bool loop) const {
    if (!mStarted) {
        return 0.0;
    }
    const double raw = rawPosition(now, rate);
    const double len = length();
    // An empty clip would make the fmod below give NaN.
    if (len <= 0.0) {
        return 0.0;
    }
    return loop ? std::fmod(raw, len) : std::min(raw, len);
}

}  // namespace engine
