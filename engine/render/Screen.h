#pragma once

namespace engine {

// The size of the drawing surface in pixels and its density, for the current runtime. The SDL
// backend sets them from its window; headless runs start at 540 x 960 (a portrait phone) and tests
// set what they need. Without a runtime the defaults are reported.
class Screen {
public:
    static constexpr int kDefaultWidth = 540;
    static constexpr int kDefaultHeight = 960;
    static constexpr float kDefaultDpi = 160.0f;

    Screen() = delete;

    static int width();
    static int height();
    static float dpi();
    // Sizes below 1 pixel are refused (error line, nothing changes).
    static void setResolution(int width, int height);
    // Values that are not positive and finite are refused.
    static void setDpi(float dpi);
};

}  // namespace engine
