#pragma once

#include <cstdint>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/picture/Paint.h"

namespace engine {
class Canvas2D;
class Picture;
}  // namespace engine

// Small drawing helpers shared by the picture families: colours, shapes the canvas lacks, soft
// glows and tileable noise.
class ArtKit {
public:
    ArtKit() = delete;

    // 0xRRGGBB.
    static engine::Color hex(std::uint32_t rgb, float alpha = 1.0f);
    static engine::Color mix(const engine::Color& a, const engine::Color& b, float t);
    // Scales r, g, b by f (alpha kept).
    static engine::Color shade(const engine::Color& c, float f);
    static engine::Color withAlpha(const engine::Color& c, float alpha);

    // The soft drop shadow every object on the ground casts (light from the top left).
    static void groundShadow(engine::Canvas2D& canvas, float scale = 1.0f);

    // A vertical gradient from top to bottom colour.
    static engine::Paint vertical(float y0, float y1, const engine::Color& top, const engine::Color& bottom);
    // A horizontal gradient edge, centre, edge: the rounded look of a body seen from above.
    static engine::Paint barrel(float x0, float x1, const engine::Color& edge, const engine::Color& centre);
    // A radial gradient: colour at the centre fading to transparent at the radius.
    static engine::Paint glow(engine::Vector2 centre, float radius, const engine::Color& colour,
                              float coreAlpha = 1.0f);

    static void fillRotatedEllipse(engine::Canvas2D& canvas, engine::Vector2 centre, float rx, float ry,
                                   float radians, const engine::Paint& paint);
    // A star of n points between the two radii; the first point straight up.
    static std::vector<engine::Vector2> star(engine::Vector2 centre, float outer, float inner, int points,
                                             float turnRadians = 0.0f);
    // The classic heart, about size wide, centred.
    static std::vector<engine::Vector2> heart(engine::Vector2 centre, float size);
    // Points along an arc about the centre, angles in radians (0 to the right, clockwise as y grows
    // down), steps segments.
    static std::vector<engine::Vector2> arc(engine::Vector2 centre, float radius, float from, float to,
                                            int steps = 16);
    // A regular polygon.
    static std::vector<engine::Vector2> regular(engine::Vector2 centre, float radius, int sides,
                                                float turnRadians = 0.0f);

    // The game's 192 x 80 glossy button (9-slice 28): a rounded top face in a gradient from the
    // light to the dark colour over an edge of the edge colour, a soft shine along its top.
    static engine::Picture glossyButton(std::uint32_t pLight, std::uint32_t pDark, std::uint32_t pEdge);

    // Deterministic hash of a lattice point, 0..1.
    static float hash(int x, int y, std::uint32_t seed);
    // Smooth value noise 0..1 with cells of cellSize pixels, repeating every period cells.
    static float valueNoise(float x, float y, float cellSize, int period, std::uint32_t seed);
    // Value noise 0..1 for every pixel of a size x size square whose side is period cells (so it
    // tiles), row after row; each further octave halves the cells and the amplitude. Much faster
    // than a call per pixel.
    static std::vector<float> noiseMap(int size, int period, std::uint32_t seed, int octaves = 1);

private:
    static void addNoiseOctave(std::vector<float>& out, int size, int period, std::uint32_t seed,
                               float amplitude);
};
