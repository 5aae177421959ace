/*
 * Builds clips whose length is either given outright or worked out from the samples; refused input
 * is logged and still yields a non-null clip.
 */
#include "engine/audio/AudioClip.h"

#include <cmath>

#include "engine/core/Debug.h"

namespace engine {

std::shared_ptr<AudioClip> AudioClip::create(std::string name, float lengthSeconds) {
    std::shared_ptr<AudioClip> clip(new AudioClip());
    clip->mName = std::move(name);
    if (lengthSeconds >= 0.0f && std::isfinite(lengthSeconds)) {
        clip->mLength = lengthSeconds;
    } else {
        Debug::logError("AudioClip.create: refused the length of \"" + clip->mName +
                        "\"; the clip is 0 s long");
    }
    return clip;
}

std::shared_ptr<AudioClip> AudioClip::create(std::string name, std::vector<float> samples, int channels,
                                             int frequency) {
    std::shared_ptr<AudioClip> clip(new AudioClip());
    clip->mName = std::move(name);
    if (channels < 1 || frequency < 1) {
        Debug::logError("AudioClip.create: \"" + clip->mName +
                        "\" needs at least one channel and 1 Hz; the clip is empty");
        return clip;
    }
    clip->mChannels = channels;
    clip->mFrequency = frequency;
    clip->mSamples = std::move(samples);
    // Cuts a trailing incomplete frame, so the count is a multiple of the channels: 7 samples on 2
    // channels make 3 frames, and 6 samples stay. mChannels must be set first, since
    // sampleFrames() divides by it and gives 0 without it.
    clip->mSamples.resize(clip->sampleFrames() * static_cast<std::size_t>(channels));
    clip->mLength = static_cast<float>(static_cast<double>(clip->sampleFrames()) / frequency);
    return clip;
}

}  // namespace engine
