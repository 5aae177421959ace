#pragma once

#include "engine/math/Color32.h"
#include "engine/sdl/GeometryBatch.h"
#include "engine/sdl/ui/RectFrame.h"

namespace engine {

// Adds the part x0..x1, y0..y1 (fractions of the frame from its lower left) showing the texture
// coordinates u0..u1, v0..v1 (v0 at y0).
inline void addFrameQuad(GeometryBatch& batch, SDL_Texture* texture, const RectFrame& frame, float x0,
                         float y0, float x1, float y1, float u0, float v0, float u1, float v1,
                         const Color32& c) {
    const auto vertex = [&](float fx, float fy, float u, float v) {
        const Vector2 p = frame.at(fx, fy);
        QuadVertex q;
        q.x = p.x;
        q.y = p.y;
        q.r = c.r;
        q.g = c.g;
        q.b = c.b;
        q.a = c.a;
        q.u = u;
        q.v = v;
        return q;
    };
    const QuadVertex q[4] = {vertex(x0, y1, u0, v1), vertex(x1, y1, u1, v1), vertex(x1, y0, u1, v0),
                             vertex(x0, y0, u0, v0)};
    batch.addQuad(texture, q);
}

}  // namespace engine
