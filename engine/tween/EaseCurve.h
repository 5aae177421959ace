#pragma once

#include "engine/tween/Ease.h"

namespace engine {

// The easing curves as pure functions of normalised time. t is clamped to [0, 1]; every curve
// gives exactly 0 at t = 0 and, except the Flash family, exactly 1 at t = 1.
struct EaseCurve {
    static constexpr float kDefaultOvershoot = 1.70158f;
    static constexpr float kDefaultPeriod = 0.0f;

    // overshoot: the Back curves' overshoot, the Elastic curves' amplitude, the Flash curves'
    // number of flashes. period: the Elastic curves' period (0: the curve's own default) and
    // the Flash curves' fading.
    static float evaluate(Ease ease, float t, float overshoot = kDefaultOvershoot,
                          float period = kDefaultPeriod);
};

}  // namespace engine
