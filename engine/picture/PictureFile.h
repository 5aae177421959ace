#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/picture/Picture.h"

namespace engine {

// A picture stored in a file under a key: a text naming everything it was made from (the program's
// build, the files and settings it was drawn with). A file holds its key's digest, the size and a
// checksum of the pixels, so that a file made under another key, cut short or damaged is told apart
// and refused. Writing is atomic: a temporary file beside it is renamed over it.
class PictureFile {
public:
    PictureFile() = delete;

    // The picture stored under the key; nullopt when the file is missing (error empty), or when it
    // holds another key's picture or is damaged (error says which).
    static std::optional<Picture> read(const std::filesystem::path& file, std::string_view key,
                                       std::string& error);
    // False, with the reason in error, when the file cannot be written; an older file is then left
    // as it was.
    static bool write(const std::filesystem::path& file, std::string_view key, const Picture& picture,
                      std::string& error);

    // A picture generator that gives the picture stored in the file under the key that key() gives
    // when it runs, and otherwise runs generator and stores its picture there (a stale or damaged
    // file is made again, with a log line). An empty key keeps nothing: generator runs every time.
    static std::function<Picture()> keeping(std::filesystem::path file, std::function<std::string()> key,
                                            std::function<Picture()> generator);
};

}  // namespace engine
