/*
 * Allocates and fills the pixel buffer, counts pixels by alpha and makes the checker placeholder.
 */
#include "engine/picture/Picture.h"

#include <algorithm>

namespace engine {

// The buffer size uses the clamped members, which works because they are declared before mPixels.
// Widening before multiplying avoids int overflow.
Picture::Picture(int width, int height)
    : mWidth(std::max(0, width)),
      mHeight(std::max(0, height)),
      mPixels(static_cast<std::size_t>(mWidth) * static_cast<std::size_t>(mHeight) * 4, 0) {}

void Picture::fill(Color32 c) {
    for (std::size_t i = 0; i < mPixels.size(); i += 4) {
        mPixels[i] = c.r;
        mPixels[i + 1] = c.g;
        mPixels[i + 2] = c.b;
        mPixels[i + 3] = c.a;
    }
}

int Picture::countOpaque(int x, int y, int w, int h, std::uint8_t threshold) const {
    int count = 0;
    for (int py = std::max(0, y); py < std::min(mHeight, y + h); ++py) {
        for (int px = std::max(0, x); px < std::min(mWidth, x + w); ++px) {
            // Byte 3 is alpha; the comparison is strict, so a threshold of 255 counts nothing.
            if (mPixels[(static_cast<std::size_t>(py) * mWidth + px) * 4 + 3] > threshold) {
                ++count;
            }
        }
    }
    return count;
}

Picture Picture::missing(int width, int height) {
    Picture picture(width, height);
    constexpr int kCell = 8;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            // Cell indices with an even sum are magenta: (0, 0) and (8, 8) are, (8, 0) is black.
            const bool magenta = ((x / kCell) + (y / kCell)) % 2 == 0;
            picture.setPixel(x, y, magenta ? Color32(255, 0, 255, 255) : Color32(0, 0, 0, 255));
        }
    }
    return picture;
}

}  // namespace engine
