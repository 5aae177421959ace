#pragma once

#include <vector>

// Helpers for the generated sounds: mixing without clipping, filters and the final touches.
class SoundKit {
public:
    SoundKit() = delete;

    // Adds gain x sound into target from atSeconds on; target grows as needed. No clamping: the
    // sound is normalised once at the end.
    static void add(std::vector<float>& target, const std::vector<float>& sound, float atSeconds,
                    float gain = 1.0f);
    // The same into a loop of fixed length: what runs past the end comes in again at the start.
    static void addWrapped(std::vector<float>& loop, const std::vector<float>& sound, float atSeconds,
                           float gain = 1.0f);
    // One-pole low-pass (alpha 0..1, 1 leaves it alone) and its high-pass complement.
    static void lowPass(std::vector<float>& samples, float alpha);
    // The low-pass of a loop: the filter runs over it twice, so its state at the start is the one
    // the end leaves and the loop joins without a step.
    static void lowPassLoop(std::vector<float>& loop, float alpha);
    static void highPass(std::vector<float>& samples, float alpha);
    // Exactly seconds long, non-finite samples zeroed, scaled so that its peak is peak, with a short
    // fade at the end when fadeOut.
    static void finish(std::vector<float>& samples, float seconds, float peak, bool fadeOut = true);
    static int samplesFor(float seconds);
};
