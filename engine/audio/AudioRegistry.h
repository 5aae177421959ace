#pragma once

#include <cstddef>
#include <vector>

#include "engine/core/Ref.h"

namespace engine {

class AudioSource;

// The runtime's audio state for the mixer: the enabled sources and the master volume. Made on first
// use as a service of the current runtime.
class AudioRegistry {
public:
    AudioRegistry() = default;
    AudioRegistry(const AudioRegistry&) = delete;
    AudioRegistry& operator=(const AudioRegistry&) = delete;

    // The current runtime's registry, made when missing; null without a runtime.
    static AudioRegistry* instance();
    // The same, without making one.
    static AudioRegistry* find();

    void add(AudioSource& source);
    void remove(AudioSource& source);
    // Enabled sources on active nodes, in the order they were enabled.
    std::vector<AudioSource*> sources() const;

    float masterVolume() const { return mMasterVolume; }
    void setMasterVolume(float volume) { mMasterVolume = volume; }

private:
    void compact();

    // In the order enabled; a removed source leaves an empty slot until enough have gathered.
    std::vector<Ref<AudioSource>> mSources;
    std::size_t mHoles = 0;
    float mMasterVolume = 1.0f;
};

}  // namespace engine
