#include "engine/audio/AudioRegistry.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/core/Runtime.h"

namespace engine {

AudioRegistry* AudioRegistry::instance() {
    Runtime* runtime = Runtime::current();
    if (runtime == nullptr) {
        return nullptr;
    }
    if (auto* registry = runtime->service<AudioRegistry>()) {
        return registry;
    }
    return &runtime->emplaceService<AudioRegistry>();
}

AudioRegistry* AudioRegistry::find() {
    Runtime* runtime = Runtime::current();
    return runtime != nullptr ? runtime->service<AudioRegistry>() : nullptr;
}

void AudioRegistry::add(AudioSource& source) {
    const Ref<AudioSource> ref(&source);
    if (std::find(mSources.begin(), mSources.end(), ref) == mSources.end()) {
        mSources.push_back(ref);
    }
}

void AudioRegistry::remove(AudioSource& source) {
    const Ref<AudioSource> ref(&source);
    std::erase_if(mSources, [&](const Ref<AudioSource>& s) { return s == ref || !s; });
}

std::vector<AudioSource*> AudioRegistry::sources() const {
    std::vector<AudioSource*> out;
    out.reserve(mSources.size());
    for (const auto& ref : mSources) {
        AudioSource* source = ref.get();
        if (source != nullptr && source->isActiveAndEnabled()) {
            out.push_back(source);
        }
    }
    return out;
}

}  // namespace engine
