#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class AudioClip;

// Sounds by resource name. A file <resources dir>/<name>.wav or <name>.ogg wins (WAV always; OGG
// only while the mixer is open, as the mixer decodes it); otherwise the generator registered under
// the name makes the samples (mono, Synth::kSampleRate). Neither: none and one error line. Results are
// kept in the current runtime's AudioClipCache. Generators are process-wide, like prefabs, and so are
// the samples they make: each sound is made once per process (again when its generator is
// replaced), on the first load or beforehand on worker threads (prepare).
class AudioClips {
public:
    using Generator = std::function<std::vector<float>()>;

    AudioClips() = delete;

    // Replaces an earlier generator of the name; an empty function removes it.
    static void registerGenerator(std::string name, Generator generator);
    static std::vector<std::string> generatorNames();
    // Starts making the named sounds on worker threads; a load that needs one waits for it. Their
    // generators must use no state of other threads.
    static void prepare(const std::vector<std::string>& names);
    static std::shared_ptr<AudioClip> load(std::string_view name);
    // What load gives, without the cache.
    static std::shared_ptr<AudioClip> make(std::string_view name);
};

}  // namespace engine
