#pragma once

#include <array>

#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector4.h"

namespace engine {

// A piece of an image: where it lies as fractions of the graphic's rectangle (from its lower
// left) and the texture coordinates it shows (0..1, rows from the top).
struct ImagePatch {
    float x0 = 0.0f;
    float y0 = 0.0f;
    float x1 = 1.0f;
    float y1 = 1.0f;
    float u0 = 0.0f;
    float v0 = 0.0f;
    float u1 = 1.0f;
    float v1 = 1.0f;
};

struct ImagePatches {
    std::array<ImagePatch, 9> patches;
    int count = 0;
};

// What an image draws over a rectangle of rectSize canvas units with a sprite of spriteRect
// (texture pixels, origin lower left) in a texture of textureSize pixels. Simple: the sprite over
// the whole rectangle; preserveAspect: fitted and centred. Sliced with a border (left, bottom,
// right, top in sprite pixels, one pixel a canvas unit): nine patches whose corners keep their
// size, shrunk in proportion when the rectangle is smaller than the borders; the edges stretch
// along and the middle both ways. A sprite rect outside the texture shows the whole texture.
ImagePatches imagePatches(Vector2 rectSize, const Rect& spriteRect, Vector2 textureSize,
                          const Vector4& border, bool sliced, bool preserveAspect);

}  // namespace engine
