/*
 * Keeps a runtime's enabled audio sources in a slot list and hands out those still active. A
 * source stores its own slot, so adding and removing need no search. Removal leaves a hole, and
 * compact() later closes the holes and renumbers the sources.
 */
#include "engine/audio/AudioRegistry.h"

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
    const std::size_t slot = source.mRegistrySlot;
    // The stored slot counts only if it still refers to this source; a second add then changes
    // nothing.
    if (slot < mSources.size() && mSources[slot] == &source) {
        return;
    }
    source.mRegistrySlot = mSources.size();
    mSources.emplace_back(&source);
}

void AudioRegistry::remove(AudioSource& source) {
    const std::size_t slot = source.mRegistrySlot;
    if (slot < mSources.size() && mSources[slot] == &source) {
        mSources[slot].reset();
        ++mHoles;
        // Waits until holes are over 16 and over half the list: 17 holes among 33 slots compact,
        // among 34 they do not.
        if (mHoles > 16 && mHoles * 2 > mSources.size()) {
            compact();
        }
    }
    source.mRegistrySlot = static_cast<std::size_t>(-1);
}

// Drops the empty slots (and sources destroyed meanwhile), keeping the order.
void AudioRegistry::compact() {
    std::size_t kept = 0;
    for (const Ref<AudioSource>& ref : mSources) {
        if (AudioSource* source = ref.get()) {
            source->mRegistrySlot = kept;
            // kept never passes the slot being read, so moving entries forward in place overwrites
            // none still unread.
            mSources[kept++] = ref;
        }
    }
    mSources.resize(kept);
    mHoles = 0;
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
