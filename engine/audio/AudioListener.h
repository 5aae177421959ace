#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Cloneable.h"

namespace engine {

// The ears of the scene (usually on the main camera) and the master volume of the current runtime,
// which multiplies every source. The master volume is not stored.
class AudioListener final : public Behaviour {
    ENGINE_CLONEABLE(AudioListener)
public:
    AudioListener() = default;
    AudioListener(const AudioListener& other) = default;

    // 1 at start, and without a runtime.
    static float volume();
    // Kept within 0 to 1; values that are not finite are refused.
    static void setVolume(float volume);
};

}  // namespace engine
