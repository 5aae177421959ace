#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace engine {

// How the SDL backend opens its window. The game keeps the shape width x height (a phone held
// upright by default), or the window's own shape within a range of shapes: a window of another
// shape shows bars. Offscreen renders with the software
// renderer into a surface of width x height, with no window; it is chosen by itself when the video
// driver is "dummy" or no display is set.
struct SdlOptions {
    std::string title = "Red Light Run";
    // The window's icon, a PNG in the resources folder; empty or missing: SDL's.
    std::filesystem::path icon;
    int width = 540;
    int height = 960;
    // The window's (or the offscreen surface's) size when it differs from the game's shape; 0 for
    // the game's size.
    int windowWidth = 0;
    int windowHeight = 0;
    // The shapes (width / height) the game's screen may take besides width x height: a window of a
    // shape between them is filled whole, a narrower or wider one shows bars beyond the nearest
    // limit. Both 0: width x height only.
    double narrowestAspect = 0.0;
    double widestAspect = 0.0;
    // Full screen at the desktop's resolution, or a window, by request; neither: as the stored
    // settings keep it with rememberWindow, else a window.
    bool fullscreen = false;
    bool windowed = false;
    // The window's size, place and full-screen state are read from the stored settings (when no
    // size is given) and kept there.
    bool rememberWindow = false;
    bool vsync = true;
    bool offscreen = false;
    // Frames of this many seconds when above 0 (tests offscreen, the autoplay bot in a window): the
    // game's time then does not hang on the machine's speed. 0: the clock's.
    double frameTime = 0.0;
    // Files of controller mappings in SDL's text format read besides the resources folder's (those
    // missing are passed over).
    std::vector<std::filesystem::path> controllerMappings;
    // Opens the sound device (SDL2_mixer); off for tests.
    bool audio = true;
    // When set: after screenshotFrame frames the window's pixels are written there as a PNG and
    // the backend asks to quit.
    std::filesystem::path screenshotPath;
    int screenshotFrame = 0;
};

}  // namespace engine
