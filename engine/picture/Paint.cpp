/*
 * Computes a paint's colour at a canvas point. The gradient factories store geometry and sorted
 * stops; at reduces a point to a position t along the gradient, and sample blends the two stops
 * around it. Sampling relies on the stops being ordered and not empty.
 */
#include "engine/picture/Paint.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

std::vector<Paint::Stop> sorted(std::vector<Paint::Stop> stops) {
    if (stops.empty()) {
        stops.push_back({0.0f, Color::white()});
    }
    // Stability keeps stops with equal offsets in the given order, so a pair at 0.5 makes a hard
    // edge from the first colour to the second.
    std::stable_sort(stops.begin(), stops.end(),
                     [](const Paint::Stop& a, const Paint::Stop& b) { return a.offset < b.offset; });
    return stops;
}

}  // namespace

Paint Paint::linear(Vector2 from, Vector2 to, std::vector<Stop> stops) {
    Paint p;
    p.mKind = Kind::Linear;
    p.mFrom = from;
    p.mTo = to;
    p.mStops = sorted(std::move(stops));
    return p;
}

Paint Paint::radial(Vector2 centre, float radius, std::vector<Stop> stops) {
    Paint p;
    p.mKind = Kind::Radial;
    p.mFrom = centre;
    // Replaces a radius that at could not divide by.
    p.mRadius = radius > 0.0f ? radius : 1.0f;
    p.mStops = sorted(std::move(stops));
    return p;
}

Color Paint::sample(float t) const {
    if (!std::isfinite(t) || t <= mStops.front().offset) {
        return mStops.front().color;
    }
    for (std::size_t i = 1; i < mStops.size(); ++i) {
        if (t <= mStops[i].offset) {
            const float span = mStops[i].offset - mStops[i - 1].offset;
            // Stops at 0.2 and 0.6 with t = 0.3 give f = 0.25.
            const float f = span > 0.0f ? (t - mStops[i - 1].offset) / span : 1.0f;
            return Color::lerp(mStops[i - 1].color, mStops[i].color, f);
        }
    }
    return mStops.back().color;
}

Color Paint::at(float x, float y) const {
    switch (mKind) {
        case Kind::Solid:
            return mStops.front().color;
        case Kind::Linear: {
            const Vector2 d = mTo - mFrom;
            const float len2 = d.sqrMagnitude();
            // Projects the point onto the gradient line: 0 at the start, 1 at the end.
            const float t = len2 > 0.0f ? ((x - mFrom.x) * d.x + (y - mFrom.y) * d.y) / len2 : 0.0f;
            return sample(t);
        }
        case Kind::Radial: {
            const float dx = x - mFrom.x;
            const float dy = y - mFrom.y;
            return sample(std::sqrt(dx * dx + dy * dy) / mRadius);
        }
    }
    return mStops.front().color;
}

}  // namespace engine
