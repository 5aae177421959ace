#pragma once

namespace engine {

// A rectangle of output pixels, origin at the top left.
struct PixelRect {
    int x = 0;
    int y = 0;
    int w = 0;
    int h = 0;
};

// The largest rectangle of the shape gameWidth : gameHeight that fits the output, centred; the rest
// of the output shows bars (left and right for a wide output, top and bottom for a tall one). Sizes
// below 1 give the whole output.
PixelRect letterbox(int outputWidth, int outputHeight, int gameWidth, int gameHeight);

}  // namespace engine
