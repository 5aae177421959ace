#pragma once

#include <cstdint>
#include <vector>

#include "engine/math/Color32.h"

namespace engine {

// Pixels in RGBA8 (straight alpha), rows from the top, width x height.
class Picture {
public:
    Picture() = default;
    // Sizes below 0 become 0; all pixels transparent.
    Picture(int width, int height);

    int width() const { return mWidth; }
    int height() const { return mHeight; }
    bool empty() const { return mWidth == 0 || mHeight == 0; }
    // 4 bytes a pixel, row after row from the top.
    const std::vector<std::uint8_t>& pixels() const { return mPixels; }
    std::vector<std::uint8_t>& pixels() { return mPixels; }

    // Outside the picture: transparent black / nothing. Inline: pictures are drawn pixel by pixel.
    Color32 pixel(int x, int y) const {
        if (x < 0 || y < 0 || x >= mWidth || y >= mHeight) {
            return {};
        }
        const std::uint8_t* p = &mPixels[(static_cast<std::size_t>(y) * mWidth + x) * 4];
        return {p[0], p[1], p[2], p[3]};
    }
    void setPixel(int x, int y, Color32 c) {
        if (x < 0 || y < 0 || x >= mWidth || y >= mHeight) {
            return;
        }
        std::uint8_t* p = &mPixels[(static_cast<std::size_t>(y) * mWidth + x) * 4];
        p[0] = c.r;
        p[1] = c.g;
        p[2] = c.b;
        p[3] = c.a;
    }
    void fill(Color32 c);
    // Pixels with alpha above the threshold in the rectangle (clipped to the picture).
    int countOpaque(int x, int y, int w, int h, std::uint8_t threshold = 0) const;

    // The magenta and black checker drawn for a missing picture.
    static Picture missing(int width = 64, int height = 64);

private:
    int mWidth = 0;
    int mHeight = 0;
    std::vector<std::uint8_t> mPixels;
};

}  // namespace engine
