/*
 * Creates the current runtime's clip cache on first request and looks clips up by name; without a
 * current runtime instance gives null, and callers must do without a cache.
 */
#include "engine/sdl/audio/AudioClipCache.h"

#include "engine/core/Runtime.h"

namespace engine {

AudioClipCache* AudioClipCache::instance() {
    Runtime* runtime = Runtime::current();
    if (runtime == nullptr) {
        return nullptr;
    }
    if (auto* cache = runtime->service<AudioClipCache>()) {
        return cache;
    }
    return &runtime->emplaceService<AudioClipCache>();
}

std::shared_ptr<AudioClip> AudioClipCache::find(const std::string& name) const {
    auto it = mClips.find(name);
    return it != mClips.end() ? it->second : nullptr;
}

}  // namespace engine
