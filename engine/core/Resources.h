#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class Prefab;

// Resources by path. Prefabs come from the prefab registry; texts are the files
// <resources dir>/<path>.txt, the resources dir being the runtime's (RuntimeOptions::resourcesDir,
// by default the Assets/Resources folder next to the executable or in the current folder). A path
// that is absolute or climbs out with ".." finds nothing. Anything missing gives none and an error
// line.
class Resources {
public:
    Resources() = delete;

    static std::shared_ptr<const Prefab> loadPrefab(std::string_view path);
    // The file's text, a leading UTF-8 byte-order mark removed.
    static std::optional<std::string> loadText(std::string_view path);
    // The folder the resources are read from.
    static std::filesystem::path resourcesDir();
    // <resources dir>/<path><extension>, or none for a path that leaves the folder.
    static std::optional<std::filesystem::path> resolve(std::string_view path, std::string_view extension);
};

}  // namespace engine
