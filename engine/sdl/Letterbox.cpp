#include "engine/sdl/Letterbox.h"

#include <cmath>

namespace engine {

PixelRect letterbox(int outputWidth, int outputHeight, int gameWidth, int gameHeight) {
    PixelRect r{0, 0, outputWidth > 0 ? outputWidth : 0, outputHeight > 0 ? outputHeight : 0};
    if (outputWidth < 1 || outputHeight < 1 || gameWidth < 1 || gameHeight < 1) {
        return r;
    }
    const double game = static_cast<double>(gameWidth) / gameHeight;
    const double output = static_cast<double>(outputWidth) / outputHeight;
    if (output > game) {
        r.w = static_cast<int>(std::lround(outputHeight * game));
        r.w = r.w < 1 ? 1 : r.w;
        r.x = (outputWidth - r.w) / 2;
    } else {
        r.h = static_cast<int>(std::lround(outputWidth / game));
        r.h = r.h < 1 ? 1 : r.h;
        r.y = (outputHeight - r.h) / 2;
    }
    return r;
}

}  // namespace engine
