#pragma once

namespace engine {

// Easing curves of the tweens. Tweens default to OutQuad, sequences to Linear.
// The Flash curves go back and forth: their overshoot parameter is the number of flashes (an
// odd whole number ends on the end value, an even one on the start value) and their period the
// fading of the flashes, from -1 to 1 (0: every flash goes all the way back).
enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce,
    Flash,
    InFlash,
    OutFlash,
    InOutFlash,
};

// The ease of a new tween.
inline constexpr Ease kDefaultTweenEase = Ease::OutQuad;

// How a tween with several loops plays them: from the start each time, back and forth, or each
// loop continuing from where the previous one ended.
enum class LoopType { Restart, Yoyo, Incremental };

}  // namespace engine
