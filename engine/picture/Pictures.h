#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/picture/Picture.h"

namespace engine {

// Pictures by resource name. A file <resources dir>/<name>.png or <name>.svg wins (SVG drawn at the
// size asked, keeping its aspect; its gradients must use gradientUnits="userSpaceOnUse", the reader draws
// others flat); otherwise the generator registered under the name draws it. Neither: a magenta checker and
// one error line. Results are kept in the current runtime's PictureCache (without a runtime, nothing is
// kept). Generators are process-wide, like prefabs, and so are the pictures they draw: each is drawn
// once per process (again when its generator is replaced), on the first load or beforehand on
// worker threads (prepare).
class Pictures {
public:
    using Generator = std::function<Picture()>;

    Pictures() = delete;

    // Replaces an earlier generator of the name; an empty function removes it.
    static void registerGenerator(std::string name, Generator generator);
    static bool hasGenerator(std::string_view name);
    static std::vector<std::string> generatorNames();
    // Starts drawing the named pictures on worker threads; a load that needs one waits for it.
    // Their generators must use no state of other threads (no fonts, no runtime services).
    static void prepare(const std::vector<std::string>& names);

    // width and height (0: the drawing's own size) apply to SVG files only.
    static std::shared_ptr<const Picture> load(std::string_view name, int width = 0, int height = 0);
    // What load gives, without the cache.
    static Picture make(std::string_view name, int width = 0, int height = 0);

private:
    static std::shared_ptr<const Picture> makeShared(std::string_view name, int width, int height);
};

}  // namespace engine
