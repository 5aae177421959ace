#pragma once

namespace engine {

// The shape of a light's reach.
enum class LightType { Spot = 0, Directional = 1, Point = 2, Area = 3 };

}  // namespace engine
