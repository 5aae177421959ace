/*
 * Fits a shape into an output by keeping one side whole and shrinking the other. The integer
 * overload and fitAspectRange() both end in the overload that takes a ratio, where 0.0 asks for
 * the whole output.
 */
#include "engine/sdl/Letterbox.h"

#include <cmath>

namespace engine {

PixelRect letterbox(int outputWidth, int outputHeight, int gameWidth, int gameHeight) {
    if (gameWidth < 1 || gameHeight < 1) {
        return letterbox(outputWidth, outputHeight, 0.0);
    }
    return letterbox(outputWidth, outputHeight, static_cast<double>(gameWidth) / gameHeight);
}

PixelRect letterbox(int outputWidth, int outputHeight, double game) {
    PixelRect r{0, 0, outputWidth > 0 ? outputWidth : 0, outputHeight > 0 ? outputHeight : 0};
    // Written as a negated comparison so that NaN leaves here too.
    if (outputWidth < 1 || outputHeight < 1 || !(game > 0.0) || !std::isfinite(game)) {
        return r;
    }
    const double output = static_cast<double>(outputWidth) / outputHeight;
    if (output > game) {
        // A 4:3 game on 1920 x 1080 gets a width of 1440 and x = 240.
        r.w = static_cast<int>(std::lround(outputHeight * game));
        r.w = r.w < 1 ? 1 : r.w;
        r.x = (outputWidth - r.w) / 2;
    } else {
        r.h = static_cast<int>(std::lround(outputWidth / game));
        // An extreme ratio may round to 0; one pixel is kept.
        r.h = r.h < 1 ? 1 : r.h;
        r.y = (outputHeight - r.h) / 2;
    }
    return r;
}

PixelRect fitAspectRange(int outputWidth, int outputHeight, double narrowestAspect, double widestAspect) {
    // The negated comparisons also turn away NaN limits.
    if (outputWidth < 1 || outputHeight < 1 || !(narrowestAspect > 0.0) ||
        !(widestAspect >= narrowestAspect)) {
        return letterbox(outputWidth, outputHeight, 0.0);
    }
    const double output = static_cast<double>(outputWidth) / outputHeight;
    if (output > widestAspect) {
        return letterbox(outputWidth, outputHeight, widestAspect);
    }
    if (output < narrowestAspect) {
        return letterbox(outputWidth, outputHeight, narrowestAspect);
    }
    return letterbox(outputWidth, outputHeight, 0.0);
}

}  // namespace engine
