#pragma once

#include <memory>
#include <string>
#include <vector>

namespace engine {

// A sound: a name, a length in seconds and, when loaded or generated, its samples (floats from -1
// to 1, channels interleaved). Clips are shared by pointer and do not change once made.
class AudioClip {
public:
    // A clip known only by its length (headless runs, or samples streamed by the mixer). A length
    // that is not finite and at least 0 is refused with an error line: the clip is 0 s long.
    static std::shared_ptr<AudioClip> create(std::string name, float lengthSeconds);
    // A clip of samples; its length follows from their count. Fewer than one channel, or a
    // frequency below 1 Hz, is refused with an error line: the clip is empty.
    static std::shared_ptr<AudioClip> create(std::string name, std::vector<float> samples, int channels,
                                             int frequency);

    const std::string& name() const { return mName; }
    float length() const { return mLength; }
    bool hasSamples() const { return !mSamples.empty(); }
    const std::vector<float>& samples() const { return mSamples; }
    int channels() const { return mChannels; }
    int frequency() const { return mFrequency; }
    // Samples per channel.
    std::size_t sampleFrames() const {
        return mChannels > 0 ? mSamples.size() / static_cast<std::size_t>(mChannels) : 0;
    }

private:
    AudioClip() = default;

    std::string mName;
    float mLength = 0.0f;
    std::vector<float> mSamples;
    int mChannels = 0;
    int mFrequency = 0;
};

}  // namespace engine
