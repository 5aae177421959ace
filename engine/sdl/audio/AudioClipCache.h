#pragma once

#include <map>
#include <memory>
#include <string>

namespace engine {

class AudioClip;

// The clips loaded during a runtime, by name (missing ones too, as null); a service of the runtime.
class AudioClipCache {
public:
    static AudioClipCache* instance();
    bool contains(const std::string& name) const { return mClips.count(name) != 0; }
    std::shared_ptr<AudioClip> find(const std::string& name) const;
    void put(const std::string& name, std::shared_ptr<AudioClip> clip) { mClips[name] = std::move(clip); }

private:
    std::map<std::string, std::shared_ptr<AudioClip>> mClips;
};

}  // namespace engine
