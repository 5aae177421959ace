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
// The same for a shape given as width / height.
PixelRect letterbox(int outputWidth, int outputHeight, double gameAspect);

// A game whose screen may take any shape from narrowestAspect to widestAspect (width / height):
// an output of such a shape is filled whole; a narrower or wider one is letterboxed to the nearest
// limit. Limits not positive, or the narrowest above the widest, give the whole output.
PixelRect fitAspectRange(int outputWidth, int outputHeight, double narrowestAspect, double widestAspect);

}  // namespace engine
