#pragma once

#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"

namespace engine {

// What a shape is filled with: one colour, or a linear or radial gradient through colour stops
// (offsets 0..1, in order). Coordinates are the canvas's pixels.
class Paint {
public:
    struct Stop {
        float offset = 0.0f;
        Color color;
    };

    Paint() = default;
    Paint(const Color& color) : mStops{{0.0f, color}} {}  // NOLINT(google-explicit-constructor)

    static Paint linear(Vector2 from, Vector2 to, std::vector<Stop> stops);
    static Paint radial(Vector2 centre, float radius, std::vector<Stop> stops);

    Color at(float x, float y) const;

private:
    enum class Kind { Solid, Linear, Radial };
    Color sample(float t) const;

    Kind mKind = Kind::Solid;
    Vector2 mFrom;
    Vector2 mTo;
    float mRadius = 1.0f;
    std::vector<Stop> mStops{{0.0f, Color::white()}};
};

}  // namespace engine
