#pragma once

#include <string>
#include <vector>

namespace engine {
class Picture;
}

// Writes a picture as an uncompressed PNG (stored deflate blocks): enough for looking at sheets.
bool writePng(const engine::Picture& picture, const std::string& path);

// Writes float samples (-1..1, interleaved channels) as a 16-bit PCM WAV file.
bool writeWav(const std::vector<float>& samples, int channels, int frequency, const std::string& path);
