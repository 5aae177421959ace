#pragma once

#include <filesystem>

struct SDL_Renderer;

namespace engine {

// Writes the renderer's whole output as a PNG (read before it is presented). False, with an error
// line, when the pixels cannot be read or the file cannot be written.
bool saveScreenshot(SDL_Renderer* renderer, const std::filesystem::path& path);

// Draws the current runtime's scene with the software renderer into a surface of width x height
// (no window, no video driver needed) and writes it as a PNG: the headless backend's screenshot.
bool renderSceneToPng(const std::filesystem::path& path, int width, int height);

}  // namespace engine
