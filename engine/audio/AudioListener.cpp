/*
 * Reads and writes the master volume held by the current runtime's AudioRegistry; the listener
 * itself keeps no volume.
 */
#include "engine/audio/AudioListener.h"

#include <cmath>

#include "engine/audio/AudioRegistry.h"
#include "engine/core/Debug.h"
#include "engine/math/Mathf.h"

namespace engine {

float AudioListener::volume() {
    // find() keeps a plain read from creating a registry; 1 is also the registry's own starting
    // volume.
    const AudioRegistry* registry = AudioRegistry::find();
    return registry != nullptr ? registry->masterVolume() : 1.0f;
}

void AudioListener::setVolume(float volume) {
    if (!std::isfinite(volume)) {
        Debug::logError("AudioListener.setVolume: refused a volume that is not finite");
        return;
    }
    if (AudioRegistry* registry = AudioRegistry::instance()) {
        registry->setMasterVolume(Mathf::clamp01(volume));
    }
}

}  // namespace engine
