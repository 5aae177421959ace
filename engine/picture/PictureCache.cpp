/*
 * Shares pictures through a map owned by the current runtime, which gets the map as a service on
 * the first request.
 */
#include "engine/picture/PictureCache.h"

#include "engine/core/Runtime.h"

namespace engine {

PictureCache* PictureCache::instance() {
    Runtime* runtime = Runtime::current();
    if (runtime == nullptr) {
        return nullptr;
    }
    if (auto* cache = runtime->service<PictureCache>()) {
        return cache;
    }
    return &runtime->emplaceService<PictureCache>();
}

std::shared_ptr<const Picture> PictureCache::find(const Key& key) const {
    auto it = mPictures.find(key);
    return it != mPictures.end() ? it->second : nullptr;
}

// A second put under one key drops the cache's hold on the earlier picture.
void PictureCache::put(const Key& key, std::shared_ptr<const Picture> picture) {
    mPictures[key] = std::move(picture);
}

}  // namespace engine
