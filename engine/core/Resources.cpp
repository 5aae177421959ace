/*
 * Looks up prefabs through Prefab::find and reads text files from the resource folder, logging an
 * error when a load yields nothing. A text load first turns its path into a file path with
 * resolve, which doesn't check that the file exists, then tests, opens and reads that file.
 * Nothing is cached here, so a repeated text load reads the disk again.
 */
#include "engine/core/Resources.h"

#include <fstream>
#include <system_error>

#include "engine/core/Debug.h"
#include "engine/core/Prefab.h"
#include "engine/core/Runtime.h"

namespace engine {

std::shared_ptr<const Prefab> Resources::loadPrefab(std::string_view path) {
    std::shared_ptr<const Prefab> prefab = Prefab::find(path);
    if (prefab == nullptr) {
        Debug::logError("Resources.loadPrefab: no prefab at \"" + std::string(path) + "\"");
    }
    return prefab;
}

std::filesystem::path Resources::resourcesDir() {
    if (Runtime* r = Runtime::current()) {
        return r->resourcesDir();
    }
    // The error_code overload keeps a failed lookup from throwing; the result is then the relative
    // path Assets/Resources.
    std::error_code ec;
    const std::filesystem::path cwd = std::filesystem::current_path(ec);
    return (ec ? std::filesystem::path() : cwd) / "Assets" / "Resources";
}

std::optional<std::filesystem::path> Resources::resolve(std::string_view path, std::string_view extension) {
    // A leading slash would make the join below discard the folder, and an embedded null would cut
    // the name short at the operating system.
    if (path.empty() || path.front() == '/' || path.find('\0') != std::string_view::npos) {
        return std::nullopt;
    }
    const std::filesystem::path relative{std::string(path)};
    if (relative.is_absolute() || relative.has_root_name()) {
        return std::nullopt;
    }
    for (const auto& part : relative) {
        // Parts are compared whole, so "a/../b" is refused while "a..b" passes.
        if (part == "..") {
            return std::nullopt;
        }
    }
    std::filesystem::path full = resourcesDir() / relative;
    // Appending with += adds no separator and replaces no existing extension: "notes.v2" with
    // ".txt" gives notes.v2.txt.
    full += std::string(extension);
    return full;
}

std::optional<std::string> Resources::loadText(std::string_view path) {
    const std::optional<std::filesystem::path> file = resolve(path, ".txt");
    if (!file) {
        Debug::logError("Resources.loadText: \"" + std::string(path) + "\" is not a resource path");
        return std::nullopt;
    }
    std::error_code ec;
    if (!std::filesystem::is_regular_file(*file, ec)) {
        Debug::logError("Resources.loadText: no text at \"" + std::string(path) + "\" (" + file->string() +
                        ")");
        return std::nullopt;
    }
    std::ifstream in(*file, std::ios::binary);
    if (!in) {
        Debug::logError("Resources.loadText: cannot read " + file->string());
        return std::nullopt;
    }
    std::string text;
    const std::uintmax_t size = std::filesystem::file_size(*file, ec);
    if (!ec) {
        text.resize(static_cast<std::size_t>(size));
        in.read(text.data(), static_cast<std::streamsize>(text.size()));
        // Trims to the bytes actually read, in case the file shrank after its size was taken.
        text.resize(static_cast<std::size_t>(in.gcount()));
    }
    if (ec || in.bad()) {
        Debug::logError("Resources.loadText: cannot read " + file->string());
        return std::nullopt;
    }
    if (text.size() >= 3 && text.compare(0, 3, "\xEF\xBB\xBF") == 0) {
        text.erase(0, 3);
    }
    return text;
}

}  // namespace engine
