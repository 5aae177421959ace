#pragma once

#include <map>
#include <memory>
#include <string>
#include <tuple>

namespace engine {

class Picture;

// The pictures loaded during a runtime, by (name, width, height); a service of the runtime.
class PictureCache {
public:
    using Key = std::tuple<std::string, int, int>;

    static PictureCache* instance();

    std::shared_ptr<const Picture> find(const Key& key) const;
    void put(const Key& key, std::shared_ptr<const Picture> picture);
    void clear() { mPictures.clear(); }
    std::size_t size() const { return mPictures.size(); }

private:
    std::map<Key, std::shared_ptr<const Picture>> mPictures;
};

}  // namespace engine
