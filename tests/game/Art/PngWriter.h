#pragma once

#include <string>

namespace engine {
class Picture;
}

// Writes a picture as an uncompressed PNG (stored deflate blocks): enough for looking at sheets.
bool writePng(const engine::Picture& picture, const std::string& path);
