/*
 * Gathers quads as indexed triangles and hands them to SDL when the texture changes or flush() is
 * called. The last quads stay pending until flush(), so it must run before a change of renderer
 * state they depend on.
 */
#include "engine/sdl/GeometryBatch.h"

#include <SDL.h>

#include <algorithm>
#include <cstddef>

namespace engine {

// flush() reinterprets the vertices as SDL_Vertex, so a differing layout has to stop the build.
static_assert(sizeof(QuadVertex) == sizeof(SDL_Vertex));
static_assert(offsetof(QuadVertex, r) == offsetof(SDL_Vertex, color));
static_assert(offsetof(QuadVertex, u) == offsetof(SDL_Vertex, tex_coord));

void GeometryBatch::addQuad(SDL_Texture* texture, const QuadVertex (&corners)[4]) {
    if (texture != mTexture) {
        // Must come before mTexture changes, since flush() draws the gathered quads with it.
        flush();
        mTexture = texture;
    }
    const int base = static_cast<int>(mVertices.size());
    // SDL refuses a whole batch for one coordinate a rounding step outside 0..1.
    for (const QuadVertex& corner : corners) {
        QuadVertex& v = mVertices.emplace_back(corner);
        v.u = std::clamp(v.u, 0.0f, 1.0f);
        v.v = std::clamp(v.v, 0.0f, 1.0f);
    }
    // Two triangles sharing the diagonal 0-2; a second quad has base 4 and adds 4, 5, 6, 4, 6, 7.
    for (int i : {0, 1, 2, 0, 2, 3}) {
        mIndices.push_back(base + i);
    }
}

void GeometryBatch::flush() {
    if (!mIndices.empty() && mRenderer != nullptr) {
        SDL_RenderGeometry(mRenderer, mTexture, reinterpret_cast<const SDL_Vertex*>(mVertices.data()),
                           static_cast<int>(mVertices.size()), mIndices.data(),
                           static_cast<int>(mIndices.size()));
        ++mDrawCalls;
    }
    mVertices.clear();
    mIndices.clear();
}

}  // namespace engine
